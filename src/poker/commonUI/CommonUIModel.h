#pragma once

#include "poker/commonUI/FriendEntry.h"
#include "poker/records/UserPresence.h"

#include <QSet>
#include <QStringList>

namespace holdem {

/// Turns the friends store into the rows of the friends panel, and remembers who was invited and who was seen joining.
class CommonUIModel {
public:
    /// The friends who are playing now, in the store's order.
    const FriendEntries& pNowDP() const { return playingNowDP_; }
    /// The friends with an outstanding invite, who are not in `pNowDP`.
    const FriendEntries& fInvDP() const { return friendsInviteDP_; }

    /// Builds the rows anew. Fills in a record's missing picture, and the stakes of a friend who is elsewhere.
    void quadrinUpdateFriends(QList<UserPresence>& friends);
    /// Whether rows built from this list would use up an invite or its mark. When not, a later build leaves no trace
    /// of this one, and it may be skipped.
    bool settlesInvites(const QList<UserPresence>& friends) const;

    /// Gives the rows their statuses as seen from a table. Returns the friends who are newly at that table.
    FriendEntries checkSameTable(double tableNumber, const QString& serverId);
    /// Gives the rows their statuses as seen from the lobby.
    void removeSameTables();
    void resetJoins() { joinIssued_.clear(); }

    void addInviteIssued(const QString& qid);
    /// The friend's rows go on showing `invited` until the next build.
    void removeInviteIssued(const QString& qid) { inviteIssued_.remove(qid); }
    void addInvite(const FriendEntryPtr& invite);
    void removeInvite(const FriendEntryPtr& invite);
    bool checkOutstandingInvite(const QString& qid) const;

    /// Counts the uids of the feed that are not playing now. Without a feed the last one is counted again.
    void updateFOnline(const std::optional<QStringList>& feed = {});
    void updateFOffline(const QStringList& uids) { nOffline = int(uids.size()); }

    FriendEntries getSameTableIds(double tableNumber) const;
    int getTableBuddyCount(double tableNumber) const { return int(getSameTableIds(tableNumber).size()); }
    /// Null when that friend is not playing now.
    FriendEntryPtr getOnlineUser(const QString& qid) const;

    void setServerTypeList(const QStringList& types, const QStringList& ids);
    QString getServerType(const QString& serverId) const { return serverTypeList_.value(idList_.indexOf(serverId)); }

    bool inLobby = true;
    bool isTwoAtTable = false; ///< Two friends were once seen in the same room of the same server.
    int nOnline = 0;
    int nOffline = 0;

private:
    FriendEntryPtr entryOf(UserPresence& presence) const;
    void seatAtOwnTable(const FriendEntryPtr& entry, FriendEntries& newlySeated);
    void checkInvited();
    void checkInvites();

    FriendEntries playingNowDP_;
    FriendEntries friendsInviteDP_;
    FriendEntries outstandingInvites_;
    QSet<QString> playingNowQids_;
    QSet<QString> inviteIssued_;
    QSet<QString> joinIssued_;
    QStringList onlineFeed_;
    QStringList serverTypeList_;
    QStringList idList_;
};

} // namespace holdem
