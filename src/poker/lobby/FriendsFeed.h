#pragma once

#include "platform/core/Timer.h"
#include "poker/records/UserPresence.h"

#include <QList>
#include <QObject>

namespace holdem {

class FriendsBox;
struct HttpReply;
struct LobbyContext;

/// Keeps the lobby's friends box current: from the friends store, or from the presence page when the store is not used.
/// The lobby never shows the box.
class FriendsFeed : public QObject {
public:
    FriendsFeed(LobbyContext& context, FriendsBox& box) : context_(context), box_(box) {}

    /// Starts hearing the main controller's current store, unless it is heard already.
    void addQuadrinModelListeners();
    void removeQuadrinModelListeners();

    /// Lets the join button follow the selection: nobody can be joined in the lobby.
    void onSelectFriend();
    void refreshFriends();
    void refreshNetwork();

    /// Rebuilds the contacts from the store.
    void onQuadrinModelNetworkUpdate();
    /// Rebuilds the friends and the contacts from the store.
    void onQuadrinUpdate();

    /// The players of a presence reply who can be joined: one to a line, with "|" between the values.
    QList<UserPresence> onUpdateUserPresence(const QString& reply) const;

private:
    void onQuadrinModelFriendsUpdate();
    void rebuildFriends();
    void onNetworkReply(const HttpReply& reply);
    void showContacts(QList<UserPresence>& contacts);
    void setToggles();

    LobbyContext& context_;
    FriendsBox& box_;
    Timer rebuild_;
    bool bJoinUserInit_ = false;
};

} // namespace holdem
