#pragma once

#include "login/kit/Screen.h"

namespace holdem::login {

/// The four steps from a new account to a withdrawal.
class HowToScreen : public Screen {
public:
    HowToScreen();
};

} // namespace holdem::login
