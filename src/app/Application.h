#pragma once

#include "login/LoginRoot.h"
#include "platform/scene/Stage.h"

namespace holdem {

/// The whole program above the services: the window, with the account front-end and the poker client on its stage.
class Application {
public:
    /// Opens the window.
    Application();
    /// With something else in the place of the poker client.
    explicit Application(login::LoginRoot::ClientFactory makeClient);

    Stage& stage() { return stage_; }
    login::LoginRoot& frontEnd() { return *frontEnd_; }

private:
    Stage stage_;
    login::LoginRoot* frontEnd_;
};

} // namespace holdem
