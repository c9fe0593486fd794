#include "login/screens/DepositScreen.h"

#include "login/Format.h"

namespace holdem::login {

DepositScreen::DepositScreen(Cashier& cashier, const Account& account)
    : FormScreen(u"Deposit"_s, kFullSheet), destinations_(cashier.destinations())
{
    // A deposit that waits for the maximum goes nowhere once its form has closed. The menu may end before its
    // screens do, and the connection ends with whichever goes first.
    connect(this, &QObject::destroyed, &cashier, &Cashier::dropWaitingDeposit);
    Column transfer{24, 236};
    Column from{286, 196};
    addHeading(u"Your transfer"_s, transfer);
    addHeading(u"From"_s, from);

    TextInput* amount = addField(u"val_amount"_s, u"Amount"_s, transfer.next(), TextField::kDigits);
    const DateFields date(*this, u"d"_s, u"Date"_s, transfer.next());
    TextInput* time = addField(u"val_time"_s, u"Time"_s, transfer.next());
    time->setHint(u"14:30"_s);
    TextInput* remark = addField(u"val_remark"_s, u"Remark"_s, transfer.next());

    Text* ownBank = addReadout(u"val_bnf"_s, u"Bank"_s, from.next(), account.bankName);
    addReadout(u"val_accf"_s, u"Account holder"_s, from.next(), maskedText(account.bankAccName));
    addReadout(u"val_rekf"_s, u"Account number"_s, from.next(), maskedAccountNumber(account.bankName, account.bankRek));

    addDestination({508, 220});
    addFooter(u"btn_transfer"_s, u"Send"_s, SendButton::WhileWaiting::Hidden, [=, this, &cashier] {
        return cashier.deposit(
            {amount->text(), date.text(), time->text(), ownBank->text(), chosenDestination(), remark->text()});
    });
    connect(&cashier, &Cashier::depositRefused, this, &DepositScreen::showFailure);
    cashier.sendDeposit();
}

void DepositScreen::addDestination(Column column)
{
    constexpr int kPrompt = 99;
    addHeading(u"To"_s, column);
    val_bnt_x = addChoice(u"val_bnt_x"_s, u"Bank"_s, column.next(), {}, Surface::Paper);
    val_bnt_x->addItem(u"Choose a bank"_s, kPrompt);
    for (qsizetype i = 0; i < destinations_.size(); ++i) {
        if (!isBlank(destinations_[i].bank))
            val_bnt_x->addItem(destinations_[i].bank, i);
    }
    val_acct_x = addReadout(u"val_acct_x"_s, u"Account holder"_s, column.next());
    val_rekt_x = addReadout(u"val_rekt_x"_s, u"Account number"_s, column.next());
    val_rekt_x->setSelectable(true);
    addParagraph(u"Make the transfer first. Your coins arrive once the operator has seen it."_s,
                 column.next().adjusted(0, -12, 0, 16));

    showDestination(destinations_.value(0));
    connect(val_bnt_x, &ComboBox::changed, this,
            [this] { showDestination(chosenDestination().value_or(Destination())); });
}

std::optional<Destination> DepositScreen::chosenDestination() const
{
    if (val_bnt_x->selectedIndex() <= 0)
        return std::nullopt;
    return destinations_[val_bnt_x->selectedData().toWhole()];
}

void DepositScreen::showDestination(const Destination& destination)
{
    val_acct_x->setText(destination.holder);
    val_rekt_x->setText(destination.number);
}

} // namespace holdem::login
