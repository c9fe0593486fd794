/*
 * Takes the player from one casino to another in steps that are driven by the view and the server.
 * `begin` asks for the server list, `onServerList` closes the connection and fills the picker, and
 * `connectToChoice` copies the chosen server into the shared data and connects. `bUserDisconnect`
 * in the shared data marks a disconnection that the player wanted.
 */
#include "poker/lobby/CasinoSwitch.h"

#include "poker/core/LobbyControl.h"
#include "poker/core/PokerControl.h"
#include "poker/core/PokerGlobalData.h"
#include "poker/lobby/LobbyContext.h"
#include "poker/lobby/ServerNotices.h"
#include "poker/lobby/view/CasinoPicker.h"
#include "poker/lobby/view/LobbyView.h"
#include "poker/protocol/PokerConnectionManager.h"
#include "poker/protocol/Request.h"

namespace holdem {
namespace {

// A type that is not in the table, an empty one included, gives the Challenge mode.
DisplayMode modeOnServer(const QString& type)
{
    static const QHash<QString, DisplayMode> modes{{u"vip"_s, DisplayMode::Vip},
                                                   {u"sitngo"_s, DisplayMode::Tournament},
                                                   {u"shootout"_s, DisplayMode::Shootout},
                                                   {u"fast"_s, DisplayMode::Fast}};
    return modes.value(type, DisplayMode::Challenge);
}

} // namespace

// Needs a view, as `openPicker` uses it unchecked. The picker opens before the list has arrived
// and is opened again with the new entries by `onServerList`.
void CasinoSwitch::begin()
{
    context_.pgData.bUserDisconnect = true;
    context_.pcmConnect.sendMessage(SServerList{});
    openPicker();
    emit context_.lobby.hideFriendSelector();
}

void CasinoSwitch::onServerList(const RServerList& servers)
{
    PokerGlobalData& pgData = context_.pgData;
    LobbyView* view = context_.plView;

    // A room list that came in since `begin` has cleared the mark and put the picker away.
    pgData.bUserDisconnect = true;
    context_.pcmConnect.disconnect();
    // The mark has to stand while the connection closes, and is lowered only afterwards.
    pgData.bUserDisconnect = false;
    pgData.firstRoomList = true;
    pgData.gameRoomId = 0;

    // Someone on the way to a contact does not choose a casino, so the list is not stored and no
    // picker opens.
    if (!pgData.joiningContact) {
        context_.plModel.updateCasinoList2(servers);
        if (view) {
            openPicker();
            view->updateCasinoList();
        }
    }
    context_.plModel.playersOnline = pgData.usersOnline;
    if (view)
        view->refreshUserInfo();
}

void CasinoSwitch::listInUserBox(const RServerList& servers)
{
    context_.plModel.updateCasinoList2(servers);
    if (context_.plView)
        context_.plView->addCasinoList(servers);
}

void CasinoSwitch::connectToChoice()
{
    PokerGlobalData& pgData = context_.pgData;
    // Without a choice the shared server data stays untouched, and the player gets a notice only
    // if one is configured.
    if (!context_.plView->casinoInfo->hasChoice()) {
        if (const auto notice = configuredNotice(pgData, u"servererror"_s, u"message2"_s))
            emit context_.lobby.popupEvent(*notice);
        return;
    }

    const LobbyModel& model = context_.plModel;
    // All the server's values must be in the shared data before `connectToServer` is called, and
    // the type before the mode is derived from it.
    pgData.serverName = model.sSelServerName;
    pgData.ip = model.sSelServerIp;
    pgData.serverId = model.sSelServerId;
    pgData.server_type = model.sSelServerType;
    context_.setMode(modeOnServer(pgData.server_type));
    // Makes the new casino's first room list count as a reconnection in `LobbyController`, which
    // then sets the lobby display anew.
    if (pgData.dispMode == DisplayMode::Vip)
        pgData.bVipNav = true;
    context_.pControl.connectToServer();
}

// Hides everything first, so that the casino list is the one part shown again.
void CasinoSwitch::openPicker()
{
    context_.plView->hideAll();
    context_.plView->showCasinoList();
    context_.plView->show();
}

} // namespace holdem
