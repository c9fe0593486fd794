#pragma once

#include "platform/scene/Node.h"

namespace holdem {

/// A speech bubble that hangs from its origin, and fades and disposes of itself after four seconds.
class ChatLabel : public Node {
public:
    explicit ChatLabel(const QString& line);
};

} // namespace holdem
