#pragma once

#include "poker/core/DisplayMode.h"
#include "poker/core/PopupEvent.h"
#include "poker/records/Shootout.h"

namespace holdem {

/// The lobby controller as the main controller sees it.
class LobbyControl : public PopupEventSource {
    Q_OBJECT

public:
    /// Starts hearing the server's messages, each after the main controller.
    virtual void startLobbyController() = 0;
    /// Puts the view beneath everything else. The answer to `viewInit`.
    virtual void displayLobby() = 0;

    // Both do nothing before there is a view.
    virtual void hideLobby() = 0;
    virtual void showLobby() = 0;

    /// Sets the model's `sLobbyMode`, and nothing else.
    virtual void setLobbyMode(DisplayMode mode) = 0;
    virtual void setShootoutMode() = 0;
    virtual void updateShootoutConfig(const ShootoutConfig& config, const ShootoutUser& user) = 0;

signals:
    /// The view has been built from the first room list.
    void viewInit();
    void joinTable(int nId);
    void findSeat();
    /// A load balancer has written its choice of server into the shared state.
    void connectToNewServer();
    void showFriendSelector();
    void hideFriendSelector();
};

} // namespace holdem
