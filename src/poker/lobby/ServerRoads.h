#pragma once

#include "poker/core/DisplayMode.h"

#include <QString>

namespace holdem {

struct FriendTile;
struct LobbyContext;
struct ShootoutUser;

/// The moves between the servers of a service that has several kinds: standard, VIP, sit-and-go and shootout.
///
/// A move marks where it is going and closes the connection; a load balancer finds the way from there. The client sets
/// up none, and without one no move starts, so the player is never left without a connection.
class ServerRoads {
public:
    explicit ServerRoads(LobbyContext& context) : context_(context) {}

    /// Whether the player is in a tournament or shootout lobby, which lie on servers of their own.
    bool isAway() const;

    void goToStandardLobby();
    /// Likewise, but only from a VIP server.
    void onGoToStandardLobby();
    void onGoToVipLobby();
    void onSitNGoClick();

    // The shootout.
    void onTourneyTabClick();
    void onShootoutClick();
    void onBuyInClick();
    void setShootoutMode();
    /// Enters the shootout that was named at launch, once its configuration is there.
    void enterLaunchShootout();
    void updateShootoutUser(const ShootoutUser& user);
    void gotoShootoutServer();

    /// Goes to the server of that friend, and from there to the friend's table.
    void followFriend(const FriendTile& target, bool fromFriendsList);

    // For a load balancer to call when it has chosen the server.
    void onFollowUser();
    void onJoinVip();
    void joinUserTable();

private:
    bool canTravel() const;
    void enter(DisplayMode mode);
    void returnToServerOfType(const QString& type);
    void countNetworkHit(const QString& name) const;

    LobbyContext& context_;
    int friendRoomId_ = -1;
};

} // namespace holdem
