#include "login/entry/Applications.h"

namespace holdem::login {
namespace {

const QString kThreeDigits = u"Nomor Rekening Bank harus 3 digit"_s;

QString missing(const char* what)
{
    return u"Pendaftaran Gagal \n Harap isi "_s + QString::fromUtf8(what);
}

/// The tests of the three boxes; `prefix` heads the texts about an empty one.
Refusal checkNumber(const BankDetails& bank, const QString& prefix, const QString& tooShort)
{
    const auto& [first, second, third] = bank.number;
    return firstFailure({
        {bank.holder.isEmpty(), prefix + u"Nama Rekening"_s},
        {first.isEmpty(), prefix + u"Nomor Rekening"_s},
        {first.size() < 3, tooShort},
        {second.isEmpty() || third.isEmpty(), prefix + u"Nomor Rekening dengan benar"_s},
        {second.size() < 3, tooShort},
    });
}

/// The tests that every new account passes.
Refusal checkPerson(const RegistrationForm& form, const QString& tooShort)
{
    if (auto refusal = firstFailure({
            {form.userName.isEmpty(), missing("Username")},
            {form.password.isEmpty(), missing("Password")},
            {form.confirmation.isEmpty(), missing("Confirm Password")},
            {form.fullName.isEmpty(), missing("Nama Lengkap")},
            {form.email.isEmpty(), missing("Email")},
            {form.phone.isEmpty(), missing("Telepon")},
        }))
        return refusal;
    if (auto refusal = checkNumber(form.bank, missing(""), tooShort))
        return refusal;
    return firstFailure({{form.password != form.confirmation, "Password tidak cocok"}});
}

} // namespace

Refusal RegistrationForm::check() const
{
    if (auto refusal = firstFailure({
            {userName.size() > 8, "Max. Username length is 8 character"},
            {!userName.isEmpty() && userName.size() <= 3, "Minimun Karakter Username 3 Huruf"},
        }))
        return refusal;
    if (auto refusal = checkPerson(*this, u"kolom pertama atau kedua nomor rekening bank harus 3 digit"_s))
        return refusal;
    return firstFailure({{answer.isEmpty(), missing("Jawaban.")}});
}

Refusal RegistrationForm::checkAsReferral() const
{
    return checkPerson(*this, kThreeDigits);
}

Refusal RecoveryForm::check() const
{
    if (auto refusal = firstFailure({{userName.isEmpty(), "Harap isi Username"}, {email.isEmpty(), "Harap isi Email"}}))
        return refusal;
    if (auto refusal = checkNumber(bank, u"Harap isi "_s, kThreeDigits))
        return refusal;
    return firstFailure({{secondStep && answer.isEmpty(), "Harap isi Jawaban"}});
}

} // namespace holdem::login
