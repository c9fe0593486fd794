#include "login/entry/Registrar.h"

#include "login/Format.h"
#include "platform/net/Http.h"

namespace holdem::login {
namespace {

Form withBank(Form form, const BankDetails& bank)
{
    form.insert(form.end(), {{"BName", bank.bank},
                             {"BAName", bank.holder},
                             {"BAno", bank.number[0]},
                             {"BAno1", bank.number[1]},
                             {"BAno2", bank.number[2]},
                             {"Curr", "IDR"}});
    return form;
}

QString textOf(const HttpReply& reply)
{
    return reply.body.isEmpty() ? kConnectionFailed : reply.text();
}

} // namespace

void Registrar::koneksiDaftar(const RegistrationForm& form)
{
    const Form variables{{"FName", form.fullName},
                         {"UName", form.userName},
                         {"Pass", form.password},
                         {"CPass", form.confirmation},
                         {"Email", form.email},
                         {"Phone", form.phone},
                         {"tanya", form.question},
                         {"jawab", form.answer},
                         {"Prov", form.province},
                         {"City", form.city},
                         {"pref", ""},
                         {"rffrl", ""}};
    Http::current().post(site_.apath + u"/flash_daftar.php"_s, withBank(variables, form.bank), this,
                         [this, userName = form.userName](const HttpReply& reply) {
                             const QStringList fields = textOf(reply).split(u'#');
                             const bool created = fields.value(1) == u"ok";
                             emit registrationAnswered(fields[0], created);
                             if (created)
                                 emit accountCreated(userName);
                         });
}

void Registrar::koneksiLupaPass(const RecoveryForm& form)
{
    const Form variables{{"UName", form.userName},
                         {"Email", form.email},
                         {"answer", form.answer},
                         {"_step", form.secondStep ? "true" : "false"}};
    Http::current().post(site_.apath + u"/flash_lupapass.php"_s, withBank(variables, form.bank), this,
                         [this](const HttpReply& reply) { onLupaPassLoadedx(textOf(reply)); });
}

void Registrar::onLupaPassLoadedx(const QString& reply)
{
    if (!reply.contains(u"step2#")) {
        emit recoveryAnswered(reply);
        return;
    }

    const QStringList fields = reply.split(u'#');
    if (fields[1] == u"**") {
        emit questionMissing();
        emit recoveryAnswered({});
        return;
    }
    const QStringList parts = fields[1].split(u"**"_s);
    emit questionAsked(parts[0], maskedText(parts.value(1)));
    emit recoveryAnswered(fields.value(2));
}

} // namespace holdem::login
