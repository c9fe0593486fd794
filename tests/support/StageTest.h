#pragma once

#include "platform/scene/Stage.h"
#include "support/Driver.h"
#include "support/Environment.h"

#include <gmock/gmock.h>

namespace holdem {

/// The fixture for anything on a screen: the services, an empty stage, and the driver at its window.
struct StageTest : testing::Test, Environment {
    Stage stage;
    Node& root = stage.root();
    Driver driver{stage};
};

} // namespace holdem
