#pragma once

#include "poker/commonUI/notifs/Notices.h"

namespace holdem {

/// The stack of notices: three at a time, invitations first, each for ten seconds from when it is first displayed.
class Notifications : public Node {
    Q_OBJECT

public:
    enum class Place { Lobby, Table };

    void addInviteNotif(const FriendEntryPtr& entry);
    /// Does nothing while the stack holds such a notice for that friend.
    void addJoinedNotif(const FriendEntryPtr& entry);
    /// Invitation notices have their Invite button only at a table.
    void updateNotifButtons(Place place);

signals:
    /// An invitation notice leaves, by hand or by time. Comes once for each.
    void closeInvite(holdem::InviteNotif* notif);

private:
    void admit(BaseNotif* notif);
    void redrawNotifs();
    void display(BaseNotif* notif);
    void depart(BaseNotif* notif);

    QList<InviteNotif*> invites_;
    QList<BaseNotif*> joined_;
    bool inLobby_ = true;
};

} // namespace holdem
