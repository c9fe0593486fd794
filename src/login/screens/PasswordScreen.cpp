/*
 * Sets the old and new passwords in the left column and the proof of identity in the right one.
 * Send hands the five typed texts to PasswordChange, whose return value serves as the form's
 * refusal; the answer to a request arrives later by signal.
 */
#include "login/screens/PasswordScreen.h"

#include "login/Format.h"
#include "login/account/PasswordChange.h"

namespace holdem::login {

PasswordScreen::PasswordScreen(PasswordChange& change, const Account& account)
    : FormScreen(u"Change password"_s, centredSheet(600, 394))
{
    Column passwords{24, 264};
    Column proof{312, 264};
    addHeading(u"Password"_s, passwords);
    addHeading(u"Security"_s, proof);

    TextInput* old = addPassword(u"txt_passlama"_s, u"Old password"_s, passwords.next());
    TextInput* fresh = addPassword(u"txt_passbaru"_s, u"New password"_s, passwords.next());
    TextInput* again = addPassword(u"txt_confirmpass"_s, u"New password again"_s, passwords.next());
    // Both new fields get the same restriction, and the old one is left without it here.
    fresh->setRestrict(TextField::kLettersAndDigits);
    again->setRestrict(TextField::kLettersAndDigits);
    addParagraph(u"Use at least 5 letters or digits."_s, passwords.next().translated(0, -16));

    addReadout(u"txt_pertanyaan"_s, u"Security question"_s, proof.next(), account.question.value_or(QString()));
    addReadout(u"txt_jawabx"_s, u"Hint"_s, proof.next(), maskedText(account.answer));
    TextInput* answer = addField(u"txt_jawab"_s, u"Answer"_s, proof.next());
    TextInput* number = addField(u"txt_rek"_s, u"Bank account number"_s, proof.next());

    // The fields are captured as pointers and read at each press. The texts are passed by
    // position, so their order must match what chpass() takes.
    addFooter(u"btn_ganti"_s, u"Change"_s, SendButton::WhileWaiting::Hidden, [=, &change] {
        return change.chpass({old->text(), fresh->text(), again->text(), answer->text(), number->text()});
    });
    connect(&change, &PasswordChange::answered, this, &PasswordScreen::showAnswer);
}

} // namespace holdem::login
