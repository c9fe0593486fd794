#pragma once

#include "toolkit/Broadcast.h"

namespace holdem {

class DialogBox;

/// What boxes tell the layers. They hold no references to each other beyond a layer's stack.
struct DialogEvent {
    enum Type {
        ACTIVE,  ///< The box was clicked.
        OPEN,    ///< It was shown.
        ALONE,   ///< It wants all other boxes hidden.
        CLOSED,  ///< It was hidden.
        CLOSE,   ///< Someone wants it hidden.
        ISOLATE, ///< It wants the other boxes of its layer disabled.
        RELEASE, ///< It wants them enabled again.
    };

    Type type;
    DialogBox* data = nullptr;
};

using DialogBus = Broadcast<DialogEvent>;

} // namespace holdem
