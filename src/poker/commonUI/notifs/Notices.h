#pragma once

#include "platform/scene/Node.h"
#include "poker/commonUI/FriendEntry.h"

namespace holdem {

/// A small framed message about a friend. It starts transparent; `Notifications` fades it in and takes it away.
class BaseNotif : public Node {
    Q_OBJECT

public:
    QString qid() const { return pObj->uid; }

    const FriendEntryPtr pObj;
    bool displayed = false; ///< Its time on the screen has begun.

signals:
    /// The player is done with it.
    void closeNotif();
    /// Its frame or its ground was clicked.
    void frontRequested();

protected:
    BaseNotif(FriendEntryPtr entry, const QString& defaultPicture);

    /// Shows the entry's label, and under it what the friend has done.
    void addHeadline(const QString& news);
    void addLine(const QString& name, const QString& text, int size, double y);
};

/// "invites you to a table!", with the blinds and the buttons Join and Invite.
class InviteNotif : public BaseNotif {
    Q_OBJECT

public:
    /// In the lobby there is no table to invite the friend to, so that button is hidden.
    InviteNotif(FriendEntryPtr entry, bool inLobby);

    void showInvite() const { inviteButton_->show(); }
    void hideInvite() const { inviteButton_->hide(); }

signals:
    // `closeNotif` follows each.
    void joinUser(holdem::FriendEntryPtr entry);
    void inviteUser(holdem::FriendEntryPtr entry);

private:
    Node* inviteButton_;
};

/// "joined your table!". Shortens a long label in the entry itself.
class JoinedTableNotif : public BaseNotif {
public:
    explicit JoinedTableNotif(FriendEntryPtr entry);
};

} // namespace holdem
