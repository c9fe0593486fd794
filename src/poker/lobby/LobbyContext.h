#pragma once

#include "poker/core/ClientContext.h"
#include "poker/lobby/LobbyModel.h"

namespace holdem {

class LobbyControl;
class LobbyView;

/// What the lobby controller shares with those it hands its duties to.
struct LobbyContext : ClientContext {
    LobbyContext(const ClientContext& client, LobbyControl& controller) : ClientContext(client), lobby(controller) {}

    /// Sets the model's mode and the shared one.
    void setMode(DisplayMode mode);
    /// Counts one use of something in the lobby.
    void countHit(const QString& name) const;

    LobbyControl& lobby;
    LobbyModel plModel;
    LobbyView* plView = nullptr; ///< Null until the first room list.
};

} // namespace holdem
