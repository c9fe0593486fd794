#pragma once

#include "login/kit/Screen.h"

namespace holdem::login {

/// A screen that only tells something: an emblem, a message, and a fixed word of advice.
class Notice : public Screen {
protected:
    Notice(const QString& title, const QString& emblem, const QString& message, const QString& advice);
};

} // namespace holdem::login
