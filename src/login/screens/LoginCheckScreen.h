#pragma once

#include "login/kit/Screen.h"

namespace holdem::login {

class Login;

/// Asks one of two questions about the player's bank account before the login counts.
class LoginCheckScreen : public FormScreen {
public:
    explicit LoginCheckScreen(Login& login);
};

} // namespace holdem::login
