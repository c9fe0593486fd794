/*
 * Takes a chosen, picked, invited or newly created table to the join request. Most routes meet in
 * joinTableCheck, which finds the room in the shared list, and join then decides between a direct
 * request and the private-table path. A new private table skips that check, since its password
 * comes with the server's answer. The state that spans several messages, such as the awaited
 * private room and the display mode, lives in pgData, so it must be written before the request or
 * popup that relies on it.
 */
#include "poker/client/duties/TableJoining.h"

#include "poker/core/ServerDirectory.h"
#include "poker/protocol/Message.h"
#include "poker/protocol/PokerConnectionManager.h"
#include "poker/protocol/Request.h"

namespace holdem {

void TableJoining::onMessage(const Message& message)
{
    message.deliver(this, &TableJoining::handleCreateRoomRes, &TableJoining::handleRoomPicked,
                    &TableJoining::onDisplayRoom);
    message.match([this](const RJoinRoomError&) { handleJoinRoomError(); },
                  [this](const RSetMod& mod) { pgData.iAmMod = mod.isMod; },
                  [this](const RRoomPass& pass) {
                      // This answers the request that joinPrivate sends for a moderator, and
                      // completes the join without a password popup.
                      send(SSuperJoinRoom{toWhole(pass.roomId), pass.password});
                  });
}

void TableJoining::onJoinTable(int roomId)
{
    pControl.record(pgData.GetSignedTrackingUrl(u"o:Lobby:TableListJoin:2009-03-20"_s));
    joinTableCheck(roomId);
}

// An id that is not in the room list leads to the error popup and no request. While firstRoomList
// is set the list is not consulted at all, so the same popup appears.
void TableJoining::joinTableCheck(int roomId)
{
    // An invitation may still be open while a casino is being chosen. Its table went with the old connection.
    if (const RoomItemPtr room = pgData.firstRoomList ? nullptr : pgData.getRoomById(roomId))
        join(*room, roomId);
    else
        raiseError(u"Hold'em Message"_s, u"Please select a table."_s);
    // Left set, it would silence a lost connection and have the next room list join this table unasked.
    pgData.joiningContact = false;
}

void TableJoining::submitPassword(const QString& password) const
{
    // The room id is the one that joinPrivate stored before it opened the password popup.
    send(SSuperJoinRoom{pgData.nPrivateRoomId, password});
}

void TableJoining::updateLobbyTabs(const QString& serverType)
{
    static const QHash<QString, DisplayMode> kModes{
        {u"sitngo"_s, DisplayMode::Tournament},
        {u"shootout"_s, DisplayMode::Shootout},
        {u"vip"_s, DisplayMode::Vip},
        {u"fast"_s, DisplayMode::Fast},
    };
    // A normal server does not push the player out of the private tab, because private tables are
    // listed under that type too. An unknown type leaves the mode alone.
    if (kModes.contains(serverType))
        setMode(kModes[serverType]);
    else if (serverType == u"normal" && pgData.dispMode != DisplayMode::Private)
        setMode(DisplayMode::Challenge);
}

void TableJoining::onFindSeat()
{
    findGame();
    pControl.TrackingHit({.name = u"TableJoinFindMeASeat"_s,
                          .month = 5,
                          .day = 14,
                          .year = 2010,
                          .text = u"Table Other TableJoinFindMeASeat o:LiveJoin:2009-05-14"_s});
}

void TableJoining::findGame()
{
    // Cleared first, so that an earlier search cannot carry over. It is set again below just for
    // the change of server.
    pgData.bAutoFindSeat = false;
    if (pgData.dispMode != DisplayMode::Tournament && pgData.dispMode != DisplayMode::Shootout) {
        pgData.bAutoSitMe = true;
        // The server answers with a room id, which handleRoomPicked takes up.
        send(SPickRoom{});
    } else if (pControl.loadBalancer) {
        // These servers have no ordinary tables, and only a load balancer knows the way back to one that has.
        setMode(DisplayMode::Challenge);
        // The flags and the target server are stored before the disconnect, so whatever reacts to
        // the lost connection finds them in place.
        pgData.bAutoFindSeat = pgData.bVipNav = pgData.joinPrevServ = true;
        pgData.newServerId = pControl.loadBalancer->getPrevServerOfType(u"normal"_s);
        pcmConnect.disconnect();
    }
}

void TableJoining::join(const RoomItem& room, int roomId)
{
    pgData.gameRoomId = roomId;
    // Returning to a shootout table comes before the private-table branch and leaves gamePubId as
    // it was.
    if (pgData.dispMode == DisplayMode::Shootout && pgData.rejoinRoom > -1) {
        send(SSuperJoinRoom{.nRoomId = roomId, .jt = pgData.jt});
        screens.lobby->hideLobby();
        raiseInterstitial(u"Joining table."_s);
        return;
    }
    if (roomId == -1)
        return;
    if (room.tableType == u"Private")
        return joinPrivate(room, roomId);

    pgData.gamePubId = toWhole(room.pubId);
    emit pControl.hideFriendSelector();
    // The lobby is hidden before the server has agreed, which is why handleJoinRoomError has to
    // show it again.
    screens.lobby->hideLobby();
    send(SSuperJoinRoom{.nRoomId = roomId, .jt = pgData.jt});
}

void TableJoining::joinPrivate(const RoomItem& room, int roomId)
{
    // A moderator is not asked for the password: the server is, and its answer triggers the join
    // in onMessage.
    if (pgData.iAmMod)
        return send(SGetRoomPass{roomId});
    pgData.nPrivateRoomId = roomId;
    // A free private table is first to be set up by the player, while one in use needs its
    // password.
    if (room.isFree())
        pControl.regPopup(CreateTableRequest{room.id, room.roomName, room.smallBlind, room.bigBlind});
    else
        pControl.regPopup(EnterPasswordRequest{});
}

void TableJoining::setMode(DisplayMode mode)
{
    pgData.dispMode = mode;
    screens.lobby->setLobbyMode(mode);
}

void TableJoining::handleCreateRoomRes(const RCreateRoomRes& created)
{
    // As a rule the table is listed already, with the blinds and the name it had before it was rented.
    if (const RoomItemPtr room = created.rooms.value(0)) {
        // Overwriting the listed object, rather than replacing the pointer, lets everyone who
        // shares it see the new name and blinds.
        if (const RoomItemPtr listed = pgData.getRoomById(toWhole(room->id)))
            *listed = *room;
        else
            pgData.aGameRooms.append(room);
    }
    send(SSuperJoinRoom{created.roomId, created.password});
}

void TableJoining::handleRoomPicked(const RRoomPicked& picked)
{
    // An id of -1 means that no table was found, so one is requested in the bucket the server
    // named.
    if (picked.roomId == -1)
        send(SCreateBucketRoom{picked.bucket});
    else
        joinTableCheck(picked.roomId);
}

void TableJoining::onDisplayRoom(const RDisplayRoom& shown)
{
    // An empty list gives a null pointer and is ignored. A room already listed keeps its present
    // data, unlike in handleCreateRoomRes.
    if (const RoomItemPtr room = shown.rooms.value(0); room && !pgData.getRoomById(toWhole(room->id)))
        pgData.aGameRooms.append(room);
}

void TableJoining::handleJoinRoomError() const
{
    pControl.regErrorPopup({u"Error Join Room"_s, u"Cannot Join Room, Please Try Again"_s});
    screens.lobby->showLobby();
}

} // namespace holdem
