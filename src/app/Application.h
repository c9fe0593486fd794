#pragma once

#include "platform/scene/Stage.h"

namespace holdem {

/// The whole program above the services: the window, with the account front-end and the poker client on its stage.
class Application {
public:
    Application();

    Stage& stage() { return stage_; }

private:
    Stage stage_;
};

} // namespace holdem
