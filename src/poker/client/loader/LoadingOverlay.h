#pragma once

#include "platform/scene/Node.h"

namespace holdem {

class Langs;

/// Dims the stage, and takes its input, while the client is on its way into a casino's lobby.
class LoadingOverlay : public Node {
public:
    explicit LoadingOverlay(const Langs& langs);
};

} // namespace holdem
