#pragma once

#include "poker/client/duties/Duty.h"

namespace holdem {

struct RCreateRoomRes;
struct RDisplayRoom;
struct RRoomPicked;

/// From the choice of a table to the request that the server move the player there.
/// A public table is joined with the login's join value, a private one with its password instead.
class TableJoining : Duty {
public:
    using Duty::Duty;

    void onMessage(const Message& message);

    void onJoinTable(int roomId);
    void joinTableCheck(int roomId);
    void submitPassword(const QString& password) const;
    void updateLobbyTabs(const QString& serverType);
    void onFindSeat();
    void findGame();

private:
    void join(const RoomItem& room, int roomId);
    void joinPrivate(const RoomItem& room, int roomId);
    void setMode(DisplayMode mode);

    void handleCreateRoomRes(const RCreateRoomRes& created);
    void handleRoomPicked(const RRoomPicked& picked);
    void onDisplayRoom(const RDisplayRoom& shown);
    void handleJoinRoomError() const;
};

} // namespace holdem
