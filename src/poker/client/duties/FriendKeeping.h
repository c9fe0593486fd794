#pragma once

#include "poker/client/duties/Duty.h"
#include "poker/friends/QshimController.h"
#include "poker/friends/QshimModel.h"
#include "poker/records/FriendRecord.h"

#include <QPointer>

namespace holdem {

struct RNewBuddy;

/// Owns the friends store and keeps it, and the count of friends in the shared state, as the server reports them.
class FriendKeeping : Duty {
public:
    using Duty::Duty;

    QshimModel& store() const { return *store_; }

    void onMessage(const Message& message);
    /// Replaces the store with one of the login answer's friends.
    void onInitQuadrin(const QList<FriendRecord>& friends);
    /// Empties the store and fills it with the friends of an account refresh.
    void refill(const QList<FriendRecord>& friends);
    /// Has the store's readers look at it again, with the viewer's whereabouts up to date.
    void updateViewer() const { store_->updatePlayer(viewerPresence()); }
    /// The table's friends button.
    void toggleFriendSelector();

    /// The presence bridge. The client starts none: its friends come from the game server.
    QPointer<QshimController> quadrinControl;
    /// Applies the bridge's updates, removals and loss to the store.
    void onInitQuadrinListeners();
    /// Keeps the stakes of the viewer's table, and reports the viewer as being there.
    void quadrinUpdateStakes(const QString& stakes) const;
    /// Reports the viewer as being in the lobby, unless a table still seats them.
    void quadrinUpdateUser() const;

    // For the bridge's reports.
    void onQuadrinAddFriend(const UserPresence& presence);
    void onQuadrinUpdate(UserPresence presence) const;
    void onQuadrinRemoveFriend(const UserPresence& presence);
    void onQuadrinClear();

    /// Lists the viewer among the friends, to try the friends panel out with.
    void testing() { onQuadrinAddFriend(viewerPresence()); }

    UserPresence viewerPresence() const;
    QString getNetworkName(const QString& networkIds) const;
    QString getUserStatus(const QString& serverId, int roomId) const;
    int countFriendsAtServer(const QString& serverType) const;

private:
    void addAll(const QList<FriendRecord>& friends, const QString& roomText);
    UserPresence presenceOf(const FriendRecord& entry, const QString& roomText) const;
    void onNewBuddy(const RNewBuddy& buddy);

    std::unique_ptr<QshimModel> store_ = std::make_unique<QshimModel>();
};

} // namespace holdem
