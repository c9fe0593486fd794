#pragma once

#include "login/screens/ReferralScreen.h"

namespace holdem::login {

/// The commission that the referred players earned between two dates.
class CommissionScreen : public ReferralScreen {
public:
    explicit CommissionScreen(AccountMenu& menu);
};

} // namespace holdem::login
