#pragma once

#include "login/kit/Screen.h"

namespace holdem::login {

class PasswordChange;
struct Account;

/// Changes the password, for which the player proves who they are in three ways.
class PasswordScreen : public FormScreen {
public:
    PasswordScreen(PasswordChange& change, const Account& account);
};

} // namespace holdem::login
