/*
 * Divides the friends store's records into two lists of rows, those playing now and those with an
 * outstanding invite. A build makes fresh records, so what must outlast it, the issued invites and
 * the joins already reported, is kept in sets by qid. Fresh rows carry the statuses of the lobby
 * view; at a table checkSameTable has to follow each build, and removeSameTables turns the rows
 * back.
 */
#include "poker/commonUI/CommonUIModel.h"

#include "platform/core/UrlEscape.h"
#include "toolkit/SafeImageLoader.h"
#include "toolkit/format/StringUtility.h"

#include <algorithm>

namespace holdem {
namespace {

using namespace PlayStatus;

constexpr int kLongestLabel = 14;
// Marks a row at a table. The mark stays when the status changes, so removeSameTables can tell
// from it which rows go back to join.
const QString kPoints = u"Points"_s;
/// What the qids of the one network that takes invitations begin with. Its online feed leaves it out.
const QString kNetworkPrefix = u"1:"_s;

qsizetype indexOf(const FriendEntries& entries, const QString& uid)
{
    const auto found = std::ranges::find(entries, uid, &FriendEntry::uid);
    return found == entries.end() ? -1 : found - entries.begin();
}

/// Turns a status into the one that offers an invitation. False when it has no such form.
bool offerInvite(FriendEntry& entry)
{
    if (entry.playStatus == kJoin)
        entry.playStatus = kLiveInvite;
    else if (entry.playStatus == kLobby)
        entry.playStatus = kLobbyInvite;
    else if (entry.playStatus == kOther)
        entry.playStatus = kOtherInvite;
    else
        return false;
    return true;
}

} // namespace

void CommonUIModel::quadrinUpdateFriends(QList<UserPresence>& friends)
{
    playingNowDP_.clear();
    playingNowQids_.clear();
    QSet<QString> places;
    for (UserPresence& presence : friends) {
        playingNowQids_.insert(presence.sQid);
        // Not reset by a build: once two friends share a place the flag stays up and the search
        // stops. Server s1 with room 7 gives a key such as s1_7, and a second friend with that key
        // sets the flag.
        if (!isTwoAtTable && !presence.nServerId.isEmpty()) {
            const QString place = presence.nServerId + u'_' + numberText(presence.nRoomId);
            isTwoAtTable = places.contains(place);
            places.insert(place);
        }
        playingNowDP_.append(entryOf(presence));
    }
    checkInvites();
}

FriendEntryPtr CommonUIModel::entryOf(UserPresence& presence) const
{
    if (presence.sPicURL.isEmpty())
        presence.sPicURL = SafeImageLoader::DEFAULT_PROFILE_IMAGE_URL;

    QString status = kJoin;
    QString tableType = kPoints;
    if (presence.nRoomId == UserPresence::kInLobby) {
        status = kLobby;
        tableType = u"Lobby"_s;
    } else if (presence.nRoomId == UserPresence::kElsewhere) {
        status = kOtherInvite;
        tableType = presence.tableStakes = presence.nServerId;
    }
    return std::make_shared<FriendEntry>(FriendEntry{
        .invited = inviteIssued_.contains(presence.sQid),
        .label = StringUtility::LimitString(kLongestLabel, presence.sFirstName + u' ' + presence.sLastName, u"..."_s),
        .source = urlUnescape(presence.sPicURL),
        .playStatus = status,
        .tableStakes = presence.tableStakes,
        .tableType = tableType,
        .uid = presence.sQid,
        .game_id = presence.nGameId,
        .server_id = presence.nServerId,
        .room_id = presence.nRoomId,
        .first_name = presence.sFirstName,
        .last_name = presence.sLastName,
        .relationship = presence.sRelationship,
    });
}

bool CommonUIModel::settlesInvites(const QList<UserPresence>& friends) const
{
    const auto isListed = [&friends](const QString& qid) {
        return std::ranges::find(friends, qid, &UserPresence::sQid) != friends.end();
    };
    // A build drops an outstanding invite whose friend is not in the list. checkSameTable clears
    // the issued mark of a friend who is, and that matters only away from the lobby.
    return !outstandingInvites_.isEmpty() || (!inLobby && std::ranges::any_of(inviteIssued_, isListed));
}

FriendEntries CommonUIModel::checkSameTable(double tableNumber, const QString& serverId)
{
    // Comes first because the loops below clear issued marks; the rows keep their invited flag for
    // this build.
    checkInvited();
    FriendEntries newlySeated;
    const bool serverTakesGuests = !serverId.isEmpty() && !serverId.startsWith(u"shootout");
    // A copy, since removeInvite at the end rebuilds friendsInviteDP_ while these rows are still
    // being walked.
    const FriendEntries invitees = friendsInviteDP_;
    for (const FriendEntryPtr& entry : invitees) {
        if (entry->room_id == tableNumber) {
            seatAtOwnTable(entry, newlySeated);
            removeInviteIssued(entry->uid);
        }
        if (entry->playStatus == kJoin)
            joinIssued_.remove(entry->uid);
        if (entry->playStatus == kOther || (serverTakesGuests && entry->uid.startsWith(kNetworkPrefix)))
            offerInvite(*entry);
    }
    for (const FriendEntryPtr& entry : std::as_const(playingNowDP_)) {
        removeInviteIssued(entry->uid);
        if (entry->room_id == tableNumber)
            seatAtOwnTable(entry, newlySeated);
        else if (offerInvite(*entry))
            joinIssued_.remove(entry->uid);
    }
    // Waits for the loop above: removeInvite appends to playingNowDP_, and that loop would then go
    // over the seated invitees a second time.
    for (const FriendEntryPtr& entry : invitees) {
        if (entry->room_id == tableNumber)
            removeInvite(entry);
    }
    return newlySeated;
}

void CommonUIModel::seatAtOwnTable(const FriendEntryPtr& entry, FriendEntries& newlySeated)
{
    // A friend first seen in room 7 is reported once; later calls find the mark and only set the
    // status. In checkSameTable a row that turns from join to liveinvite loses the mark, so a
    // return is reported again.
    if (!joinIssued_.contains(entry->uid))
        newlySeated.append(entry);
    joinIssued_.insert(entry->uid);
    entry->playStatus = kTable;
}

void CommonUIModel::removeSameTables()
{
    for (const FriendEntryPtr& entry : playingNowDP_ + friendsInviteDP_) {
        if (entry->tableType == kPoints) {
            entry->playStatus = kJoin;
            entry->serverType = kPoints;
        } else if (entry->playStatus == kLobbyInvite) {
            entry->playStatus = kLobby;
        }
    }
}

void CommonUIModel::addInviteIssued(const QString& qid)
{
    inviteIssued_.insert(qid);
    checkInvited();
}

void CommonUIModel::checkInvited()
{
    for (const FriendEntryPtr& entry : friendsInviteDP_ + playingNowDP_) {
        if (inviteIssued_.contains(entry->uid))
            entry->invited = true;
    }
}

void CommonUIModel::addInvite(const FriendEntryPtr& invite)
{
    outstandingInvites_.append(invite);
    checkInvites();
}

void CommonUIModel::removeInvite(const FriendEntryPtr& invite)
{
    if (const qsizetype index = indexOf(outstandingInvites_, invite->uid); index >= 0) {
        playingNowDP_.append(invite);
        // Must go before checkInvites, which would otherwise move the friend straight back to the
        // invitees. The row stands at the end of the list until a build restores the store's
        // order.
        outstandingInvites_.removeAt(index);
    }
    checkInvites();
}

bool CommonUIModel::checkOutstandingInvite(const QString& qid) const
{
    return indexOf(outstandingInvites_, qid) >= 0;
}

void CommonUIModel::checkInvites()
{
    const auto isInvitee = [this](const FriendEntryPtr& entry) { return checkOutstandingInvite(entry->uid); };
    friendsInviteDP_.clear();
    std::ranges::copy_if(playingNowDP_, std::back_inserter(friendsInviteDP_), isInvitee);
    playingNowDP_.removeIf(isInvitee);

    // An invite whose friend has stopped playing ends here. The loop below then adds rows for the
    // remaining invites that playingNowDP_ did not supply.
    outstandingInvites_.removeIf(
        [this](const FriendEntryPtr& invite) { return !playingNowQids_.contains(invite->uid); });
    for (const FriendEntryPtr& invite : std::as_const(outstandingInvites_)) {
        if (indexOf(friendsInviteDP_, invite->uid) < 0)
            friendsInviteDP_.append(invite);
    }
}

void CommonUIModel::updateFOnline(const std::optional<QStringList>& feed)
{
    // An empty feed still replaces the last one and gives zero. With 1:42 playing now, a feed of
    // 42 and 43 counts one.
    if (feed)
        onlineFeed_ = *feed;
    nOnline = int(std::ranges::count_if(
        onlineFeed_, [this](const QString& uid) { return !playingNowQids_.contains(kNetworkPrefix + uid); }));
}

FriendEntries CommonUIModel::getSameTableIds(double tableNumber) const
{
    FriendEntries entries = friendsInviteDP_ + playingNowDP_;
    entries.removeIf([tableNumber](const FriendEntryPtr& entry) { return entry->room_id != tableNumber; });
    return entries;
}

FriendEntryPtr CommonUIModel::getOnlineUser(const QString& qid) const
{
    // A missing uid gives index -1, for which value returns a null pointer. A friend with an
    // outstanding invite is in the other list and gives null too.
    return playingNowDP_.value(indexOf(playingNowDP_, qid));
}

void CommonUIModel::setServerTypeList(const QStringList& types, const QStringList& ids)
{
    serverTypeList_ = types;
    idList_ = ids;
}

} // namespace holdem
