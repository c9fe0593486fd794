#pragma once

#include "poker/client/duties/Duty.h"

namespace holdem {

struct RJoinRoom;

/// What follows once the server has moved the player into a room, the lobby's or a table's.
class RoomEntry : Duty {
public:
    using Duty::Duty;

    void onMessage(const Message& message);
    /// The lobby has built its view.
    void onLobbyInit();

private:
    void handleJoinRoom(const RJoinRoom& room);
    void enterLobby(const RJoinRoom& room);
    void enterTable(const RJoinRoom& room);
    void initTable();
    void chooseEntryPopup();

    bool bTableInitialized_ = false;
    bool inTableRoom_ = false;
};

} // namespace holdem
