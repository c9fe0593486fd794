/*
 * Takes the player from a table to the lobby room, or out of the seat. Leaving an ordinary table
 * sends the join request at once. Leaving a shootout table takes two steps: the player's state is
 * requested, and the answer decides between this server's lobby and another server. The shootout
 * configuration and user kept in pControl are updated on the way.
 */
#include "poker/client/duties/TableLeaving.h"

#include "poker/core/ServerDirectory.h"
#include "poker/protocol/Message.h"
#include "poker/protocol/PokerConnectionManager.h"
#include "poker/protocol/Request.h"

namespace holdem {

void TableLeaving::onMessage(const Message& message)
{
    message.deliver(this, &TableLeaving::onGoToLobby, &TableLeaving::onShootoutConfig,
                    &TableLeaving::onUserShootoutState);
}

void TableLeaving::onLeaveTable()
{
    hideForms();
    if (pgData.dispMode != DisplayMode::Shootout)
        return joinLobby();

    // Set before the request and cleared when the answer is handled, so it marks the time in
    // between.
    pgData.joinShootoutLobby = true;
    screens.lobby->setShootoutMode();
    send(SGetUserShootoutState{});
}

void TableLeaving::onStandUp() const
{
    hideForms();
    send(SStandUp{pgData.jt});
}

void TableLeaving::onToLobby()
{
    pgData.joiningShootout = false;
    pgData.EnsurePHPPopupsAreClosed();
    joinLobby();
}

void TableLeaving::hideForms() const
{
    screens.popups->removeBuyin();
}

void TableLeaving::joinLobby() const
{
    raiseInterstitial(u"Joining Lobby..."_s);
    send(SSuperJoinRoom{.nRoomId = pgData.lobbyRoomId, .jt = pgData.jt});
}

void TableLeaving::onShootoutConfig(const RShootoutConfig& config)
{
    // A message without a configuration keeps the old one, but a message without a user resets the
    // user to the defaults.
    if (config.shootoutObj)
        pControl.soConfig.updateConfig(*config.shootoutObj);
    pControl.soUser.updateUser(config.userObj.value_or(ShootoutUser()));
    screens.lobby->updateShootoutConfig(pControl.soConfig, pControl.soUser);
}

void TableLeaving::onUserShootoutState(const RUserShootoutState& state)
{
    pControl.soUser.updateUser(state.userObj.value_or(ShootoutUser()));
    pgData.soRound = pControl.soUser.nRound;
    if (!pControl.loadBalancer)
        return;

    pgData.joinShootoutLobby = false;
    const QString serverType = pControl.loadBalancer->getServerType(pgData.serverId);
    // The stage is the part of the server type after "shootout": "shootout2" splits into an empty
    // text and "2", which matches round 2. A type without that word yields an empty text and
    // matches no round.
    if (serverType.split(u"shootout"_s).value(1) == numberText(pgData.soRound))
        return joinLobby();

    // The player's stage is played on another server, which the load balancer connects to.
    pgData.bVipNav = true;
    send(SSuperJoinRoom{.nRoomId = pgData.lobbyRoomId, .jt = pgData.jt});
    pcmConnect.disconnect();
}

} // namespace holdem
