/*
 * Lays out the withdrawal form in two columns, account readouts on the left and the request on the
 * right. Sending hands the typed amount and password to the cashier, and the answer comes back
 * through the cashier's signal. The balance follows the account data while the screen exists.
 */
#include "login/screens/WithdrawalScreen.h"

#include "login/Format.h"
#include "login/account/Cashier.h"

namespace holdem::login {

WithdrawalScreen::WithdrawalScreen(Cashier& cashier, const AccountData& data)
    : FormScreen(u"Withdraw"_s, centredSheet(600, 346))
{
    const Account& account = data.account();
    Column own{24, 264};
    Column request{312, 264};
    addHeading(u"Your account"_s, own);
    addHeading(u"Your request"_s, request);

    addReadout(u"user"_s, u"User name"_s, own.next(), account.login);
    addReadout(u"norek"_s, u"Account number"_s, own.next(), maskedAccountNumber(account.bankName, account.bankRek));
    Text* balance = addReadout(u"txt_saldo"_s, u"Balance"_s, own.next(), Comma(account.balance));
    balance->setStyle(theme::kAmount);
    // With `this` as context the connection ends with the screen, so the captured label is not
    // written to afterwards.
    connect(&data, &AccountData::changed, this, [balance, &account] { balance->setText(Comma(account.balance)); });

    TextInput* amount = addField(u"val_wamount"_s, u"Amount"_s, request.next(), TextField::kDigits);
    TextInput* password = addPassword(u"val_wpass"_s, u"Password"_s, request.next());
    addParagraph(u"The operator pays the amount to the bank account that you registered."_s,
                 request.next().adjusted(0, -12, 0, 0));

    // The field pointers are copied because these locals are gone when the button is pressed; the
    // cashier is held by reference and must outlive the form.
    addFooter(u"btn_transfer2"_s, u"Send"_s, SendButton::WhileWaiting::Hidden,
              [=, &cashier] { return cashier.withdraw(amount->text(), password->text()); });
    connect(&cashier, &Cashier::withdrawalAnswered, this, &WithdrawalScreen::showAnswer);
}

} // namespace holdem::login
