#pragma once

#include "toolkit/Broadcast.h"

namespace holdem {

/// A notice for every scroller of the program.
struct ScrollEvent {
    enum Type { DEFOCUS, GRAB, DROP };

    Type type;
    QObject* data = nullptr;
};

using ScrollBus = Broadcast<ScrollEvent>;

} // namespace holdem
