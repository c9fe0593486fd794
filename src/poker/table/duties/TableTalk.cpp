/*
 * Handles chat in both directions, the lists of users in the room, player cards and friend
 * notices. The mute list and the search for a followed friend share one request for the room's
 * users: each raises its own flag, and onGetUsersInRoom serves whichever flags are up once the
 * list is stored. Chat goes through the same word test when it is sent and when it is received.
 */
#include "poker/table/duties/TableTalk.h"

#include "platform/core/Convert.h"
#include "poker/core/PokerControl.h"
#include "poker/core/PokerGlobalData.h"
#include "poker/protocol/Message.h"
#include "poker/protocol/Request.h"
#include "poker/table/HandWording.h"
#include "poker/table/TableController.h"
#include "poker/table/view/TableView.h"
#include "toolkit/format/StringUtility.h"

#include <algorithm>

namespace holdem {
namespace {

constexpr int kChatOff = 0;
constexpr int kChatForSeated = 2;

QStringList qidsOf(const QList<ListedUser>& users)
{
    QStringList qids;
    for (const ListedUser& user : users)
        qids.append(user.qid);
    return qids;
}

} // namespace

bool TableTalk::handle(const Message& message)
{
    return message.deliver(this, &TableTalk::onReceiveChat, &TableTalk::onGetUsersInRoom, &TableTalk::onGetUsersWaiting,
                           &TableTalk::onCardOptions, &TableTalk::onNewBuddy);
}

bool TableTalk::hasBadWord(const QString& line) const
{
    // Case is ignored and a word also counts inside a longer one: with "ham" in the list,
    // "Hamburg" matches. Empty parts have to be skipped, because any text contains the empty
    // string and a trailing comma would then block all chat.
    const QString lowered = lowerCase(line);
    return std::ranges::any_of(lowerCase(pgData.badWords).split(u',', Qt::SkipEmptyParts),
                               [&lowered](const QString& word) { return lowered.contains(word); });
}

void TableTalk::onSendChat(const QString& line)
{
    // Values other than these two let spectators talk as well.
    if (pgData.gamechat == kChatOff || (pgData.gamechat == kChatForSeated && !model().viewerUser()))
        return;
    if (hasBadWord(line)) {
        const QString& qid = model().viewer.qid;
        // The notice is shown to the viewer alone and nothing is sent. It passes the word test in
        // onReceiveChat too, so it must not contain a listed word itself.
        onReceiveChat({.sQid = qid, .sMessage = u"*** %1 ***"_s.arg(model().langs["l_badword"]), .sUserName = qid});
    } else if (std::exchange(lastChat_, line) != line) {
        // Only a direct repeat is held back: "hi", "hi", "ok", "hi" sends three lines. A line
        // stopped for a bad word does not replace the remembered one.
        send(SSendChat{line});
    }
}

void TableTalk::onReceiveChat(const RReceiveChat& chat)
{
    if (!hasBadWord(chat.sMessage))
        view().newChatMessage(chat.sUserName, chat.sMessage, chat.sQid);
}

void TableTalk::onMutePressed()
{
    isMutePressed_ = true;
    askForUsers();
}

void TableTalk::checkFriendStatus()
{
    if (static_cast<double>(model().getTotalPlayers()) == model().room->maxUsers)
        reportFriendStep(u"FriendsTableFull"_s);
    // A friend in a seat settles the question at once. Otherwise the room's user list is needed,
    // and tellWhereFriendIs finishes the check when it arrives.
    if (model().getUserByQid(pgData.joinFriendId)) {
        reportFriendStep(u"FriendsTableSuccess"_s);
        return;
    }
    isCheckSpectator_ = true;
    askForUsers();
}

void TableTalk::askForUsers()
{
    send(SGetUsersInRoom{.userId = pgData.qid, .roomId = pgData.gameRoomId});
}

void TableTalk::onGetUsersInRoom(const RGetUsersInRoom& users)
{
    // The list is stored before the flags are served, since the search for the friend reads it
    // from the model. Each flag is lowered as it is served, so a later list does not open the mute
    // list or repeat the search.
    model().aUsersInRoom = qidsOf(users.userList);
    if (std::exchange(isMutePressed_, false))
        view().showMuteList();
    if (std::exchange(isCheckSpectator_, false))
        tellWhereFriendIs();
}

void TableTalk::tellWhereFriendIs()
{
    if (model().checkUserInRoom(pgData.joinFriendId)) {
        reportFriendStep(u"FriendsTableSuccessTargetWatching"_s);
        reportFriendStep(u"FriendsTableSuccess"_s);
        pgData.callPage(u"QY.App.f.showFriendNotPlaying"_s, {""});
    } else {
        reportFriendStep(u"FriendsTableNotSuccess"_s);
        pgData.callPage(u"QY.App.f.showFriendNotAtTable"_s, {""});
    }
}

void TableTalk::onGetUsersWaiting(const RGetUsersWaiting& users)
{
    model().aUsersWaiting = qidsOf(users.userList);
}

void TableTalk::onCardOptions(const RCardOptions& options)
{
    const auto player = table.getUserByQid(options.qid);
    if (!player)
        return;
    const PokerUser* viewer = model().viewerUser();
    // The test that viewer is not null matters: a spectator's null pointer differs from every
    // player and would pass the comparison alone.
    const bool mayAddBuddy =
        options.msgType == u"addBuddy" && viewer && viewer != player.get() && !pgData.aFriendQids.contains(options.qid);
    pControl.regPopup(BaseballCardRequest{.pokus = player, .popev = mayAddBuddy});
}

void TableTalk::onBuddyRequest(const RBuddyRequest& request)
{
    // handle does not pass this request on, so it has to be called directly.
    view().incomingBI(request.qid);
    const auto requester = table.getUserByQid(request.qid);
    // The requester need not be at the table; the invitation is then kept without a picture. It is
    // added before updateInbox, which is given no arguments.
    pgData.addBuddyInvite({request.shoutId, request.qid, request.name, requester ? requester->sPicURL : QString()});
    view().updateInbox();
}

void TableTalk::onNewBuddy(const RNewBuddy& buddy)
{
    emit table.newDealerMessage(StringUtility::FormatString(
        u"%userName% is now your Friend"_s, {{u"%userName%"_s, wrapChatQidLink(buddy.qid, buddy.name)}}));
}

} // namespace holdem
