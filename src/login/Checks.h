#pragma once

// A form tests its fields in a fixed order, and the first failing test is the one the player reads.

#include "platform/core/Literals.h"

#include <initializer_list>
#include <optional>

namespace holdem::login {

/// What the player reads whenever a page or the game server gives no usable answer.
inline const QString kConnectionFailed = u"Connection failed."_s;

/// Why a form is not sent; nothing when it may go.
using Refusal = std::optional<QString>;

struct Check {
    bool fails;
    QString text;
};

inline Refusal firstFailure(std::initializer_list<Check> checks)
{
    for (const Check& check : checks) {
        if (check.fails)
            return check.text;
    }
    return std::nullopt;
}

/// The back end writes a single blank where it has no value.
inline bool isBlank(const QString& text)
{
    return text.isEmpty() || text == u" ";
}

} // namespace holdem::login
