#pragma once

#include "platform/scene/Node.h"
#include "poker/lobby/LobbyEntries.h"
#include "poker/lobby/LobbyEvents.h"

namespace holdem {

class Button;
class List;
class TileList;
struct LobbyModel;

/// The player's friends or network contacts, and a button that joins the selected one.
class FriendsBox : public Node {
    Q_OBJECT

public:
    enum class Toggle { Friends, Networks };

    explicit FriendsBox(LobbyModel& model);

    /// Replaces the tiles, and selects none.
    void showFriends(const QList<FriendTile>& friends);
    void setContacts(const QList<FriendTile>& contacts);
    /// Shows the contacts as tiles, in place of the friends.
    void updateNetworkGrid();

    std::optional<FriendTile> selectedFriend() const;
    /// The selected friend or contact, whichever the model says is on show.
    std::optional<FriendTile> selectedPlayer() const;
    /// Selects that friend's tile. False when there is none, or the friend is in the lobby.
    bool selectPlayingFriend(const QString& uid);

    void setToggle(Toggle toggle, bool withRefresh);
    bool isFriendsToggleOn() const { return friendsOn_->isVisibleTo(this); }
    void hideJoinButton(bool hidden);

    // No control leads to these.
    void switchToFriends();
    void switchToNetworks();
    void requestRefresh();

signals:
    void raised(holdem::LVEvent event);

private:
    Node* addFace(const QString& name, const QString& label, double x, bool on);

    LobbyModel& model_;
    QList<FriendTile> tiles_;
    QList<FriendTile> contacts_;
    Node* friendsOn_;
    Node* networksOn_;
    TileList* budList_;
    List* networkList_;
    Button* refresh_;
    Button* joinUser_;
};

} // namespace holdem
