#include "login/account/PasswordChange.h"

#include "login/Digest.h"
#include "login/site/HandOver.h"
#include "platform/net/Http.h"

namespace holdem::login {

PasswordChange::PasswordChange(const Site& site, MenuSession& session, const Account& account)
    : site_(site), session_(session), account_(account)
{
    session.route(u"getChangePass"_s, this, &PasswordChange::getChangePass2);
}

Refusal PasswordChange::chpass(const PasswordForm& form)
{
    if (auto refusal = firstFailure({
            {form.newPassword != form.confirmation, "Password tidak sama, ganti password ditolak"},
            {form.newPassword.size() < 5, "Password Mininum 5 karakter"},
            {form.oldPassword.isEmpty(), "Password lama harus diisi"},
            {form.answer.isEmpty(), "Jawaban harus diisi"},
            {form.accountNumber.isEmpty(), "Nomor rekening salah"},
        }))
        return refusal;

    const Form variables{{"old", hex_md5(form.oldPassword)},
                         {"new1", hex_md5(form.newPassword)},
                         {"new2", hex_md5(form.confirmation)},
                         {"jdate", account_.joindate},
                         {"answer", form.answer},
                         {"rek", form.accountNumber}};
    Http::current().get(site_.apath + u"/flash_changepass.php"_s, variables, this,
                        [this, login = account_.login](const HttpReply& reply) {
                            // After a log-out the reply's credential must not replace that of the next player.
                            if (login == account_.login)
                                onFlashChangePass(reply);
                        });
    return std::nullopt;
}

void PasswordChange::onFlashChangePass(const HttpReply& reply)
{
    const QStringList fields = reply.text().split(u'#');
    if (reply.ok && fields[0] != u"Pass") {
        emit answered({}, false);
        emit message(u"Connection Timeout"_s);
        return;
    }

    const bool changed = fields.value(2) == u"1";
    if (changed && !fields.value(3).isEmpty())
        handover::savecookiepass(fields[3]);
    emit answered(fields.value(1, kConnectionFailed), changed);
}

Refusal PasswordChange::chpass2(const PasswordForm& form)
{
    if (auto refusal = firstFailure({
            {form.newPassword != form.confirmation, "Change password failed, Password not match"},
            {form.oldPassword.isEmpty(), "Isi password Lama"},
            {form.newPassword.isEmpty(), "Isi password Baru"},
        }))
        return refusal;

    const auto coded = [](const QString& password) { return b64_encode(hex_md5(password)); };
    session_.send(u"getChangePass"_s, Value::object({{"newpass", coded(form.newPassword)},
                                                     {"oldpass", coded(form.oldPassword)},
                                                     {"conpass", coded(form.confirmation)},
                                                     {"joindate", account_.joindate}}));
    return std::nullopt;
}

void PasswordChange::getChangePass2(const Value& reply)
{
    static const QStringList errors{"Change password failed", "Old password wrong", "Please check old password",
                                    "Password confirmation wrong", "Change password rejected"};
    if (isTrue(reply["_ada"]))
        emit answered(u"Change password successful"_s, true);
    else
        emit answered(errors.value(reply["_error"].toWhole(), errors.first()), false);
}

} // namespace holdem::login
