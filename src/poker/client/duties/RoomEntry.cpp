#include "poker/client/duties/RoomEntry.h"

#include "poker/protocol/Message.h"
#include "poker/protocol/PokerConnectionManager.h"
#include "poker/protocol/Request.h"

namespace holdem {

void RoomEntry::onMessage(const Message& message)
{
    message.deliver(this, &RoomEntry::handleJoinRoom);
}

void RoomEntry::onLobbyInit()
{
    screens.lobby->displayLobby();
    emit pControl.displayCommonUI();
    chooseEntryPopup();
    FlashCookie(PokerGlobalData::kRetryStore).ClearAllValues();
    pControl.record(pgData.GetSignedTrackingUrl(u"o:Lobby:Display:Retry%1:2009-04-10"_s.arg(pgData.nRetries)));
}

void RoomEntry::handleJoinRoom(const RJoinRoom& room)
{
    pControl.updateLobbyTabs(u"normal"_s);
    if (pgData.gameRoomId == 0)
        send(ScekxLogin{pgData.pathz});
    else
        send(ScekxLogin2{});

    if (room.roomName == u"Texas room" || room.roomName == u"Private")
        enterLobby(room);
    else
        enterTable(room);
}

void RoomEntry::enterLobby(const RJoinRoom& room)
{
    // Not every way back takes the table down first, and a form left open could buy in at a table that is gone.
    if (std::exchange(inTableRoom_, false)) {
        screens.table->cleanupTable();
        screens.popups->removeBuyin();
    }

    pgData.lobbyRoomId = room.roomId;
    pControl.bInLobbyRoom = true;
    emit pControl.lobbyJoined();
    emit pControl.showFriendSelector();
    initTable();
    // On a connection's first join it is the login answer that asks for the tables.
    if (pgData.gameRoomId != 0)
        pcmConnect.getLobbyRooms();
}

void RoomEntry::enterTable(const RJoinRoom& room)
{
    pControl.getGiftPrices2(-1, pgData.viewer.qid);
    pControl.getEmoPrices(-1);

    inTableRoom_ = true;
    pControl.bInLobbyRoom = false;
    // A private table is joined with the lobby still up, and a click on it would pull the player from the seat.
    screens.lobby->hideLobby();
    pgData.gameRoomId = room.roomNo;
    pgData.gameRoomNo = room.roomId;
    pgData.gameRoomName = pgData.tourneyId > -1 ? u"Weekly Tourney"_s : room.roomName;

    initTable();
    send(SReplayState{});
    pControl.record(pgData.GetSignedTrackingUrl(u"o:Table:DisplayTable:2009-03-20"_s));
    emit pControl.tableJoined();
}

void RoomEntry::initTable()
{
    if (std::exchange(bTableInitialized_, true))
        screens.table->enableProtocol();
    else
        screens.table->startTableController();
}

void RoomEntry::chooseEntryPopup()
{
    if (pgData.hide_daily_bonus > 0)
        return;
    if (pgData.firstTimePlaying == 1) {
        emit pControl.popupEvent({u"showWelcomeMessage"_s});
        pgData.firstTimePlaying = 0;
    } else if (pgData.tourneyId <= -1 && pgData.bonus > 0) {
        const bool daily = pgData.sn_id == SN_FACEBOOK && pgData.newbie == 0;
        emit pControl.popupEvent({daily ? u"showDailyBonus"_s : u"showOutOfChips"_s});
    }
}

} // namespace holdem
