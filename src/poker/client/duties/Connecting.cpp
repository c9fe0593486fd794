/*
 * Opens the connection to the chosen casino, logs in, joins the lobby room on the first room list
 * and lifts the loading overlay when the rooms are displayed. The flags addload_ and firstRoomList
 * make the later steps run once per request, however many lists arrive.
 */
#include "poker/client/duties/Connecting.h"

#include "poker/client/PokerLoader.h"
#include "poker/protocol/Message.h"
#include "poker/protocol/PokerConnectionManager.h"
#include "poker/protocol/Request.h"

namespace holdem {

void Connecting::onMessage(const Message& message)
{
    message.match([this](const RRoomListUpdate&) { handleRoomListUpdate(); },
                  [this](const RDisplayRoomList&) { handleDisplayRoomList(); },
                  [this](const RConnectionLost&) { handleConnectionLost(); },
                  [this](const RLogKO& result) { onLogKO(result); });
}

void Connecting::onConnectionHandler() const
{
    pcmConnect.login({.userId = pgData.qid, .pass = pgData.sPass, .zone = pgData.sZone});
}

void Connecting::awaitRoomList()
{
    addload_ = true;
    main_.addLoading();
}

void Connecting::connectToServer()
{
    connectToChosenServer();
    awaitRoomList();
}

void Connecting::onServerChosen()
{
    connectToChosenServer();
    raiseInterstitial(u"Connecting to '%1'"_s.arg(pgData.serverName));
}

void Connecting::cleanupAndReconnect()
{
    if (!pControl.bInLobbyRoom)
        screens.table->cleanupTable();
    pgData.joinPrevServ = true;
    pgData.newServerId = pgData.serverId;
}

void Connecting::connectToChosenServer()
{
    const QStringList address = pgData.ip.split(u':');
    pcmConnect.setHost(address.first());
    // An address such as "host:9339" sets both parts; one without a colon leaves the earlier port
    // in force.
    if (address.size() > 1) {
        pgData.port = toPort(address[1]);
        pcmConnect.setPort(pgData.port);
    }
    screens.table->resetJackpotBet();
    pcmConnect.connect();
}

void Connecting::handleRoomListUpdate()
{
    // Clearing the flag while reading it keeps later list updates from sending the join again.
    if (std::exchange(pgData.firstRoomList, false))
        send(SJoinRoom{u"Texas room"_s});
}

void Connecting::handleDisplayRoomList()
{
    if (!std::exchange(addload_, false))
        return;
    // The lists are handed over once in this object's life, not at each casino switch.
    if (!std::exchange(emoInfoAsked_, true))
        pcmConnect.onEmoInfo(main_.emoXML, main_.animXML);
    main_.removeLoading();
}

void Connecting::handleConnectionLost()
{
    // With any of these flags set the loss counts as expected, and no popup is raised.
    if (pgData.bUserDisconnect || pgData.joiningContact || pgData.bVipNav) {
        if (pgData.dispMode == DisplayMode::Shootout)
            pgData.bVipNav = false;
        return;
    }
    pgData.isJoinFriend = pgData.isJoinFriendSit = false;
    giveUp(u"Disconnect"_s, u"You were unexpectedly disconnected from the server"_s);
}

void Connecting::onLogKO(const RLogKO& result)
{
    const QString title = u"Failed to Connect"_s;
    if (result.success)
        return;
    // A cancelable refusal shows the server's own message and leaves the overlay alone; any other
    // ends at the menu.
    if (result.cancelable)
        raiseError(title, result.message);
    else
        giveUp(title, u"You were unable to connect to the server. Please refresh your page and try again."_s);
}

void Connecting::giveUp(const QString& title, const QString& message)
{
    main_.removeLoading();
    pControl.regErrorPopup({title, message, ErrorPopupRequest::Goto::Menu});
}

} // namespace holdem
