#pragma once

#include "poker/protocol/messages/SocialMessages.h"
#include "poker/protocol/messages/TableMessages.h"
#include "poker/table/duties/TableDuty.h"

namespace holdem {

struct Message;

/// What passes between the players: chat and its filter, the room's user lists, player cards and buddy requests.
class TableTalk : public TableDuty {
public:
    using TableDuty::TableDuty;

    /// False when the message is none of this duty's.
    bool handle(const Message& message);

    /// Sends a line unless chat is off for the viewer, the line holds a bad word, or it repeats the last one.
    void onSendChat(const QString& line);
    /// Asks for the room's users, to list them for muting.
    void onMutePressed();
    /// The viewer came to this table after a friend: finds out whether that friend is here.
    void checkFriendStatus();
    /// Keeps the request for the inbox, and flies it in while both players sit here. Also called once the viewer has
    /// left the table: then there is a view but no model.
    void onBuddyRequest(const RBuddyRequest& request);

private:
    void onReceiveChat(const RReceiveChat& chat);
    void onGetUsersInRoom(const RGetUsersInRoom& users);
    void onGetUsersWaiting(const RGetUsersWaiting& users);
    void onCardOptions(const RCardOptions& options);
    void onNewBuddy(const RNewBuddy& buddy);

    bool hasBadWord(const QString& line) const;
    void askForUsers();
    void tellWhereFriendIs();

    QString lastChat_;
    bool isMutePressed_ = false;
    bool isCheckSpectator_ = false;
};

} // namespace holdem
