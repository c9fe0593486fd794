#pragma once

#include "login/kit/Screen.h"

namespace holdem::login {

class AccountMenu;

/// The player's picture, name and join date.
class ProfileScreen : public Screen {
public:
    explicit ProfileScreen(AccountMenu& menu);
};

} // namespace holdem::login
