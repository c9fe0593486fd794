#pragma once

#include "login/screens/ReferralScreen.h"

namespace holdem::login {

/// The players whom this one has brought in.
class ReferralListScreen : public ReferralScreen {
public:
    explicit ReferralListScreen(AccountMenu& menu);
};

} // namespace holdem::login
