#include "poker/lobby/ServerRoads.h"

#include "poker/core/LobbyControl.h"
#include "poker/core/PokerControl.h"
#include "poker/core/PokerGlobalData.h"
#include "poker/core/PokerStatsManager.h"
#include "poker/core/ServerDirectory.h"
#include "poker/lobby/LobbyContext.h"
#include "poker/lobby/ServerNotices.h"
#include "poker/lobby/view/LobbyView.h"
#include "poker/protocol/PokerConnectionManager.h"
#include "poker/protocol/Request.h"

namespace holdem {

bool ServerRoads::isAway() const
{
    return context_.pgData.dispMode == DisplayMode::Tournament || context_.pgData.dispMode == DisplayMode::Shootout;
}

void ServerRoads::goToStandardLobby()
{
    if (!canTravel())
        return;
    enter(DisplayMode::Challenge);
    context_.pgData.joinPrevServ = true;
    returnToServerOfType(u"normal"_s);
}

void ServerRoads::onGoToStandardLobby()
{
    if (context_.pgData.server_type == u"vip")
        goToStandardLobby();
}

void ServerRoads::onGoToVipLobby()
{
    PokerGlobalData& pgData = context_.pgData;
    if (pgData.server_type == u"vip") {
        context_.pControl.findGame();
    } else if (canTravel()) {
        enter(DisplayMode::Vip);
        pgData.tourneyId = -1;
        pgData.findVipSeat = true;
        pgData.joiningContact = false;
        returnToServerOfType(u"vip"_s);
    }
}

void ServerRoads::onSitNGoClick()
{
    if (!canTravel() || context_.pgData.dispMode == DisplayMode::Tournament)
        return;
    countNetworkHit(u"LobbyClickSitNGoTab"_s);
    enter(DisplayMode::Tournament);
    context_.pgData.joinPrevServ = true;
    returnToServerOfType(u"sitngo"_s);
}

void ServerRoads::onTourneyTabClick()
{
    if (!canTravel() || isAway())
        return;
    setShootoutMode();
    context_.pcmConnect.sendMessage(SGetUserShootoutState{});
}

void ServerRoads::onShootoutClick()
{
    if (!canTravel() || context_.pgData.dispMode == DisplayMode::Shootout)
        return;
    countNetworkHit(u"LobbyClickShootoutTab"_s);
    enter(DisplayMode::Shootout);
    context_.pcmConnect.sendMessage(SGetUserShootoutState{});
}

void ServerRoads::onBuyInClick()
{
    if (context_.pgData.dispMode != DisplayMode::Shootout)
        return;
    countNetworkHit(u"LobbyClickShootoutBuyinTab"_s);
    context_.pgData.joiningShootout = false;

    const ShootoutConfig& config = context_.pControl.soConfig;
    if (context_.pgData.points < config.nBuyin)
        emit context_.lobby.popupEvent(
            noticeEvent(u"Buy-in Error"_s, u"You don't have enough chips to play the game."_s));
    else
        context_.pcmConnect.sendMessage(SPickRoomShootout{config.nId, config.nIdVersion});
}

void ServerRoads::setShootoutMode()
{
    if (!canTravel())
        return;
    enter(DisplayMode::Shootout);
    if (context_.plView)
        context_.plView->setDefaultSubtab(u"shootout"_s);
}

void ServerRoads::enterLaunchShootout()
{
    if (!canTravel() || context_.pgData.shootoutId <= -1)
        return;
    context_.setMode(DisplayMode::Shootout);
    context_.pgData.shootoutId = -1;
    context_.pcmConnect.sendMessage(SGetUserShootoutState{});
}

void ServerRoads::updateShootoutUser(const ShootoutUser& user)
{
    context_.pgData.shootoutRound = user.nRound;
    if (!canTravel() || context_.pgData.dispMode == DisplayMode::Shootout)
        return;
    enter(DisplayMode::Shootout);
    context_.pgData.joinPrevServ = false;
    context_.pcmConnect.disconnect();
}

void ServerRoads::gotoShootoutServer()
{
    if (canTravel())
        context_.pcmConnect.disconnect();
}

void ServerRoads::followFriend(const FriendTile& target, bool fromFriendsList)
{
    PokerGlobalData& pgData = context_.pgData;
    PokerControl& pControl = context_.pControl;
    const bool atTable = target.room_id > -1;
    if (target.server_id.isEmpty() || target.server_id == u"null" || !canTravel() || (atTable && !pControl.pStats))
        return;

    if (fromFriendsList)
        countNetworkHit(u"joinuserfriendslobby"_s);
    if (atTable) {
        pControl.pStats->rec(u"lobby"_s, u"onJoinUserClicked"_s);
        pControl.record(pgData.GetSignedTrackingUrl(u"o:Lobby:FNOnlineJoinUserClicks:2009-03-20"_s));
    }
    const QString type = pControl.loadBalancer->getServerType(target.server_id);
    if (type == u"vip" && !pgData.isVip)
        return;

    pControl.updateLobbyTabs(type);
    friendRoomId_ = target.room_id;
    pgData.nNewRoomId = target.room_id;
    pgData.newServerId = target.server_id;
    pgData.joiningContact = true;
    pgData.joiningShootout = true;
    context_.pcmConnect.disconnect();
}

void ServerRoads::onFollowUser()
{
    context_.pgData.bUserDisconnect = true;
    context_.pcmConnect.disconnect();
    emit context_.lobby.connectToNewServer();
}

void ServerRoads::onJoinVip()
{
    context_.plModel.seatedPlayersGridData.clear();
    onFollowUser();
}

void ServerRoads::joinUserTable()
{
    context_.plModel.nSelectedTable = friendRoomId_;
    emit context_.lobby.joinTable(friendRoomId_);
}

bool ServerRoads::canTravel() const
{
    return context_.pControl.loadBalancer != nullptr;
}

void ServerRoads::enter(DisplayMode mode)
{
    context_.plModel.nSelectedTable = -1;
    context_.setMode(mode);
    context_.pgData.bVipNav = true;
    context_.pControl.loadBalancer->addPrevServerId(context_.pgData.serverId);
}

void ServerRoads::returnToServerOfType(const QString& type)
{
    context_.pgData.newServerId = context_.pControl.loadBalancer->getPrevServerOfType(type);
    context_.pcmConnect.disconnect();
}

void ServerRoads::countNetworkHit(const QString& name) const
{
    if (context_.pgData.sn_id == SN_FACEBOOK)
        context_.countHit(name);
}

} // namespace holdem
