#pragma once

#include "login/kit/Screen.h"

namespace holdem::login {

class AccountData;
class Cashier;

/// Asks the operator to pay coins out to the player's own bank account.
class WithdrawalScreen : public FormScreen {
public:
    WithdrawalScreen(Cashier& cashier, const AccountData& data);
};

} // namespace holdem::login
