#pragma once

#include "poker/client/duties/Duty.h"

namespace holdem {

class PokerLoader;
struct RLogKO;

/// Gets the client from a closed connection into the lobby room, at the start and at a casino switch, and tells the
/// player when that fails or the connection is lost. Nothing reconnects by itself.
class Connecting : Duty {
public:
    Connecting(const ClientContext& context, const Screens& screens, PokerLoader& main)
        : Duty(context, screens), main_(main)
    {
    }

    void onMessage(const Message& message);
    /// The zone login, after every connect.
    void onConnectionHandler() const;

    /// Covers the screen until the next room list.
    void awaitRoomList();
    void connectToServer();
    void onServerChosen();
    void cleanupAndReconnect();

private:
    void connectToChosenServer();
    void handleRoomListUpdate();
    void handleDisplayRoomList();
    void handleConnectionLost();
    void onLogKO(const RLogKO& result);
    void giveUp(const QString& title, const QString& message);

    PokerLoader& main_;
    bool addload_ = false;
    bool emoInfoAsked_ = false;
};

} // namespace holdem
