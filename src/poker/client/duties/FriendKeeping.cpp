/*
 * Keeps the friends store and the friend count in step with the server's friend lists and, where a
 * presence bridge is set, with its reports. Lists go through addAll(), which turns records into
 * presences and adds them one at a time, so that the count grows with the store. The viewer's own
 * whereabouts go the other way, to the bridge.
 */
#include "poker/client/duties/FriendKeeping.h"

#include "poker/core/ServerDirectory.h"
#include "poker/protocol/Message.h"

#include <algorithm>

namespace holdem {
namespace {

constexpr double kPokerGame = 1;
const QString kUnknown = u"n/a"_s;
const QString kLobbyText = u"Lobby"_s;

} // namespace

void FriendKeeping::onMessage(const Message& message)
{
    message.deliver(this, &FriendKeeping::onNewBuddy);
}

void FriendKeeping::onInitQuadrin(const QList<FriendRecord>& friends)
{
    // The old store lives until this function returns, so its readers can move to the new one
    // during quadrinModelReplaced.
    const auto earlier = std::exchange(store_, std::make_unique<QshimModel>());
    pgData.nQuadrinFriends = 0;
    addAll(friends, u"NAMA TABLE"_s);
    emit pControl.quadrinModelReplaced();
}

void FriendKeeping::refill(const QList<FriendRecord>& friends)
{
    onQuadrinClear();
    addAll(friends, kLobbyText);
}

void FriendKeeping::toggleFriendSelector()
{
    // The state is in the sign, so the value must not be zero: 1 becomes -1 and hides the
    // selector, -1 becomes 1 and shows it.
    pgData.QLiveToggle = -pgData.QLiveToggle;
    if (pgData.QLiveToggle > 0)
        emit pControl.showFriendSelector();
    else
        emit pControl.hideFriendSelector();
}

void FriendKeeping::onInitQuadrinListeners()
{
    if (!quadrinControl)
        return;
    // The bridge's invitation stays unheard: it names neither game nor table, and Ok on such a one ends the program.
    QObject::connect(quadrinControl, &QshimController::updated, &pControl,
                     [this](const UserPresence& presence) { onQuadrinUpdate(presence); });
    QObject::connect(quadrinControl, &QshimController::friendRemoved, &pControl,
                     [this](const UserPresence& presence) { onQuadrinRemoveFriend(presence); });
    QObject::connect(quadrinControl, &QshimController::cleared, &pControl, [this] { onQuadrinClear(); });
}

void FriendKeeping::quadrinUpdateStakes(const QString& stakes) const
{
    pgData.gameRoomStakes = stakes;
    if (quadrinControl)
        quadrinControl->updateGameInfo(toNumber(pgData.serverId), pgData.gameRoomId, kUnknown, stakes);
}

void FriendKeeping::quadrinUpdateUser() const
{
    // A rejoinRoom of -1 means that no table holds a seat for the viewer.
    if (quadrinControl && pgData.connectToQuadrin == 1 && pgData.rejoinRoom == -1 && pControl.bInLobbyRoom)
        quadrinControl->updateGameInfo(toNumber(pgData.serverId), UserPresence::kInLobby, kUnknown);
}

void FriendKeeping::onQuadrinAddFriend(const UserPresence& presence)
{
    ++pgData.nQuadrinFriends;
    store_->addPlayer(presence);
}

void FriendKeeping::onQuadrinUpdate(UserPresence presence) const
{
    presence.sRoomDesc.clear(); // the client has no wording for a place on another server
    store_->updatePlayer(presence);
    store_->updatePlayer(presence, QshimModel::List::Network);
}

void FriendKeeping::onQuadrinRemoveFriend(const UserPresence& presence)
{
    // Checked before the deletion, while the friend can still be found. A presence that is not in
    // the list leaves the count alone.
    if (QshimModel::isPlayerExist(presence, store_->friendsList))
        --pgData.nQuadrinFriends;
    store_->deletePlayer(presence);
}

void FriendKeeping::onQuadrinClear()
{
    pgData.nQuadrinFriends = 0;
    store_->clearPlayer();
}

UserPresence FriendKeeping::viewerPresence() const
{
    return {.sQid = pgData.qid,
            .nGameId = kPokerGame,
            .nServerId = pgData.serverId,
            .nRoomId = double(pgData.rejoinRoom),
            .sRelationship = kUnknown,
            .sPicURL = pgData.pic_url,
            .sFriendIds = pgData.aFriendQids.mid(0, pgData.quadrinFriendsLimit).join(u',')};
}

QString FriendKeeping::getNetworkName(const QString& networkIds) const
{
    // The two lists match by position. With nids "3,7" and nnames "A,B", a request for "9,7" skips
    // 9, whose index of -1 yields an empty name, and returns "B".
    const QStringList ids = pgData.nids.split(u',');
    const QStringList names = pgData.nnames.split(u',');
    for (const QString& id : networkIds.split(u',')) {
        if (const QString name = names.value(ids.indexOf(id)); !name.isEmpty())
            return name;
    }
    return kUnknown;
}

QString FriendKeeping::getUserStatus(const QString& serverId, int roomId) const
{
    if (roomId == -1)
        return u"Lobby - Can't Join"_s;
    // A room number alone does not identify a table, so the server has to match too.
    const bool here = !pControl.bInLobbyRoom && roomId == pgData.gameRoomId && serverId == pgData.serverId;
    return here ? u"At This Table"_s : u"Playing"_s;
}

int FriendKeeping::countFriendsAtServer(const QString& serverType) const
{
    if (pgData.connectToQuadrin != 1 || !pControl.loadBalancer)
        return 0;
    return int(std::ranges::count(store_->friendsList, serverType, [this](const UserPresence& one) {
        return pControl.loadBalancer->getServerType(one.nServerId);
    }));
}

void FriendKeeping::addAll(const QList<FriendRecord>& friends, const QString& roomText)
{
    // Only the id list is emptied here; callers must have emptied the store and zeroed the count,
    // or friends would be added on top of the old ones.
    pgData.aFriendQids.clear();
    for (const FriendRecord& entry : friends) {
        pgData.aFriendQids.append(entry.qid);
        onQuadrinAddFriend(presenceOf(entry, roomText));
    }
}

UserPresence FriendKeeping::presenceOf(const FriendRecord& entry, const QString& roomText) const
{
    // Only the first two words are used: "Ann Mary Lee" gives Ann and Mary, and a single word
    // leaves the last name empty.
    const QStringList words = entry.qname.split(u' ');
    return {.sQid = entry.qid,
            .nGameId = kPokerGame,
            .nServerId = entry.qserver,
            .nRoomId = entry.qtabid,
            .sRoomDesc = roomText,
            .sFirstName = words.value(0),
            .sLastName = words.value(1),
            .sRelationship = kUnknown,
            .sPicURL = pgData.pictureAddress(u"/avatar/", entry.qid),
            .tableStakes = entry.qserver};
}

void FriendKeeping::onNewBuddy(const RNewBuddy& buddy)
{
    // The message brings only an id and a name, so the viewer's server is filled in. The id is not
    // added to aFriendQids, so viewerPresence() leaves it out until a server list names it.
    UserPresence presence = presenceOf({.qid = buddy.qid, .qname = buddy.name}, kLobbyText);
    presence.nServerId = pgData.serverId;
    onQuadrinAddFriend(presence);
}

} // namespace holdem
