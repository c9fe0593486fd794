#pragma once

#include "toolkit/RunningText.h"

namespace holdem::login {

/// The strip at the foot of the account screens, in which the operator's announcement runs from right to left.
class NewsStrip : public RunningText {
public:
    explicit NewsStrip(Course course);
};

} // namespace holdem::login
