#pragma once

#include "login/kit/Screen.h"

namespace holdem::login {

class AccountMenu;

/// The player's referral link, and a form for a friend's account. The form is tested but goes nowhere: the back end
/// takes registrations only before a login.
class ReferralRegistrationScreen : public FormScreen {
public:
    explicit ReferralRegistrationScreen(AccountMenu& menu);

    int thisH() const override { return 744; }
};

} // namespace holdem::login
