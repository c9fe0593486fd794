#include "login/entry/Login.h"

#include "login/Checks.h"
#include "login/Digest.h"
#include "login/site/HandOver.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/net/Http.h"

namespace holdem::login {
namespace {

const QString kCheckNameOrPassword = u"Please Check User Name or Password"_s;

QString makeKey()
{
    const auto digit = [] { return 1 + Random::current().below(9); };
    QString text;
    for (int i = 0; i < 5; ++i)
        text += QString::number(digit());
    return enkripsi(text, Scramble::Hexadecimal, Settings::current().multiplier, digit());
}

} // namespace

Login::Login(const Site& site) : site_(site), key_(makeKey()) {}

void Login::dologin(const QString& name, const QString& password)
{
    if (name.isEmpty() || password.isEmpty()) {
        emit refused(kCheckNameOrPassword);
        return;
    }
    const Form form{{"sessionId", QString::number(Clock::current().dateTime().toMSecsSinceEpoch())},
                    {"login", name},
                    {"pass", hex_md5(password)},
                    {"www", "51"},
                    {"websrv", "51"},
                    {"key", key_}};
    Http::current().get(site_.apath + u"/koneksi_login.php"_s, form, this,
                        [this, name](const HttpReply& reply) { onLoginLoaded(name, reply); });
}

void Login::onLoginLoaded(const QString& name, const HttpReply& reply)
{
    // The reply to a second click must not empty the credential of the first.
    if (loggedIn_)
        return;
    if (!reply.ok) {
        emit refused(kConnectionFailed);
        return;
    }

    handover::savecookie(name, site_);
    const QString text = reply.text();
    if (reply.body.isEmpty())
        admit();
    else if (text == u"verify")
        emit checkAsked();
    else
        emit refused(text.contains(u"##") ? text.section(u"##"_s, 0, 0) : kCheckNameOrPassword);
}

void Login::koneksiVerify(const QString& answer, CheckQuestion ran)
{
    const Form form{{"val", answer}, {"ran", QString::number(static_cast<int>(ran))}};
    Http::current().post(site_.apath + u"/koneksi_verify.php"_s, form, this,
                         [this](const HttpReply& reply) { onVerifyLoadedx(reply); });
}

void Login::onVerifyLoadedx(const HttpReply& reply)
{
    if (loggedIn_)
        return;
    if (!reply.ok) {
        emit checkUndelivered();
        return;
    }

    emit checkJudged();
    if (reply.body.isEmpty())
        admit();
    else
        emit refused(u"Jawaban anda salah, \n  Login tidak berhasil"_s);
}

void Login::admit()
{
    loggedIn_ = true;
    emit loggedIn();
}

} // namespace holdem::login
