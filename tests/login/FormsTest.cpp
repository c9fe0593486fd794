// The tests that a form must pass, and their order.

#include "login/account/PasswordChange.h"
#include "login/entry/Applications.h"
#include "support/Environment.h"

#include <gtest/gtest.h>

namespace holdem::login {
namespace {

// One correction in a walk. The pointer leads into the form under test, so that form must outlive
// the walk.
struct Step {
    QString refusal; ///< what the form says before the step
    QString* field;
    QString value;
};

/// Fills a form one field at a time, as a player who follows its messages would.
void walk(const std::function<Refusal()>& check, std::initializer_list<Step> steps)
{
    // The check runs before the assignment, so a step proves the message left by the step before
    // it. "ninechars" in the first registration step ends the missing-name message and brings on
    // the length message that the second step expects.
    for (const Step& step : steps) {
        EXPECT_EQ(check(), step.refusal);
        *step.field = step.value;
    }
    // No value means that the form is accepted, so the last step must have mended the last fault.
    EXPECT_EQ(check(), std::nullopt);
}

TEST(Forms, Registration)
{
    // The comparison is exact, including the spaces around the line break.
    const QString missing = "Pendaftaran Gagal \n Harap isi ";
    const QString three = "kolom pertama atau kedua nomor rekening bank harus 3 digit";
    RegistrationForm form;
    auto& number = form.bank.number;
    // The account parts show the order of the checks. "12" fails on length, "123" passes, and "45"
    // is not yet measured because the third part is still empty. Once that holds "7", the two
    // digits of "45" are refused, while the single digit of the third part is accepted. Differing
    // passwords are reported only after the whole bank account.
    walk([&] { return form.check(); }, {{missing + "Username", &form.userName, "ninechars"},
                                        {"Max. Username length is 8 character", &form.userName, "abc"},
                                        {"Minimun Karakter Username 3 Huruf", &form.userName, "abcd"},
                                        {missing + "Password", &form.password, "a"},
                                        {missing + "Confirm Password", &form.confirmation, "b"},
                                        {missing + "Nama Lengkap", &form.fullName, "x"},
                                        {missing + "Email", &form.email, "x"},
                                        {missing + "Telepon", &form.phone, "1"},
                                        {missing + "Nama Rekening", &form.bank.holder, "x"},
                                        {missing + "Nomor Rekening", &number[0], "12"},
                                        {three, &number[0], "123"},
                                        {missing + "Nomor Rekening dengan benar", &number[1], "45"},
                                        {missing + "Nomor Rekening dengan benar", &number[2], "7"},
                                        {three, &number[1], "456"},
                                        {"Password tidak cocok", &form.confirmation, "a"},
                                        {missing + "Jawaban.", &form.answer, "x"}});

    // The form is otherwise still complete from the walk, so these two values alone show what a
    // referral may have: a name of nine characters and no answer, both of which check() refuses.
    form.userName = "ninechars";
    form.answer = "";
    EXPECT_EQ(form.checkAsReferral(), std::nullopt);
}

TEST(Forms, Recovery)
{
    // The first part of the number is wrong from the start, yet its message must wait until the
    // three empty fields are filled.
    RecoveryForm form{.bank = {.number = {"12", "456", "7"}}};
    walk([&] { return form.check(); }, {{"Harap isi Username", &form.userName, "x"},
                                        {"Harap isi Email", &form.email, "x"},
                                        {"Harap isi Nama Rekening", &form.bank.holder, "x"},
                                        {"Nomor Rekening Bank harus 3 digit", &form.bank.number[0], "123"}});
}

TEST(Forms, PasswordChange)
{
    const Environment environment;
    const Site site{.apath = "nowhere:"};
    const Account account;
    MenuSession session;
    PasswordChange change(site, session, account);
    // Equality is tested before length: "abcd" must first be confirmed before its four characters
    // are refused. Lengthening it to "abcde" then brings the mismatch back, because the
    // confirmation still holds "abcd".
    PasswordForm form{.newPassword = "abcd"};
    walk([&] { return change.chpass(form); },
         {{"Password tidak sama, ganti password ditolak", &form.confirmation, "abcd"},
          {"Password Mininum 5 karakter", &form.newPassword, "abcde"},
          {"Password tidak sama, ganti password ditolak", &form.confirmation, "abcde"},
          {"Password lama harus diisi", &form.oldPassword, "x"},
          {"Jawaban harus diisi", &form.answer, "x"},
          {"Nomor rekening salah", &form.accountNumber, "1"}});
}

} // namespace
} // namespace holdem::login
