/*
 * Sets the referral link, the person's fields and the bank's fields in a single column. Send reads
 * the fields into one form and shows the outcome of its check.
 */
#include "login/screens/ReferralRegistrationScreen.h"

#include "login/AccountMenu.h"
#include "login/kit/FieldGroups.h"

namespace holdem::login {

ReferralRegistrationScreen::ReferralRegistrationScreen(AccountMenu& menu)
    : FormScreen(u"New referral"_s, {160, 14, 480, 680})
{
    QStringList banks;
    for (const Destination& destination : menu.cashier.destinations()) {
        // A destination without a bank name would add a blank choice.
        if (!isBlank(destination.bank))
            banks.append(destination.bank);
    }

    Column column{.width = 432, .y = 78, .pitch = 56};
    addReadout(u"tiRef"_s, u"Your referral link"_s, column.next(), menu.referrals.link())->setSelectable(true);
    // One column serves for both parts, so that they run on below each other.
    const PersonFields person(*this, column, column);
    const BankFields bank(*this, column, banks);

    addFooter(u"btn_send"_s, u"Send"_s, SendButton::WhileWaiting::Disabled, [person, bank]() -> Refusal {
        RegistrationForm form = person.read();
        form.bank = bank.read();
        // A form that passes also returns a text, so the handler never reports success with an
        // empty refusal.
        return form.checkAsReferral().value_or(u"Give your friend the link above to register."_s);
    });
}

} // namespace holdem::login
