#include "poker/table/duties/JoinLists.h"

#include "platform/net/Http.h"
#include "poker/core/PokerControl.h"
#include "poker/core/PokerGlobalData.h"
#include "poker/core/ServerDirectory.h"
#include "poker/friends/QshimModel.h"
#include "poker/table/view/TableView.h"

#include <cmath>

namespace holdem {

void JoinLists::start()
{
    following_ = std::make_unique<QObject>();
    refillQueued_ = false;
    // An account refresh signals once for each friend; one refill after the last of them is enough.
    QObject::connect(&pControl.quadrinModel(), &QshimModel::friendsUpdated, following_.get(), [this] {
        if (pgData.useQuadrinForFriends != 1 || std::exchange(refillQueued_, true))
            return;
        const auto refill = [this] {
            refillQueued_ = false;
            fill(JoinList::Friends, pControl.quadrinModel().friendsList);
        };
        QMetaObject::invokeMethod(following_.get(), refill, Qt::QueuedConnection);
    });
    for (const JoinList list : {JoinList::Friends, JoinList::Networks})
        view().showJoinRefresh(list, !comesFromStore(list));
}

bool JoinLists::comesFromStore(JoinList list) const
{
    return pgData.connectToQuadrin == 1 &&
           (list == JoinList::Friends ? pgData.useQuadrinForFriends : pgData.useQuadrinForNetwork) == 1;
}

void JoinLists::onRefreshJoinUserPressed(JoinList list)
{
    const QshimModel& store = pControl.quadrinModel();
    if (comesFromStore(list))
        fill(list, list == JoinList::Friends ? store.friendsList : store.networkList);
    else
        loadPage(list);
}

void JoinLists::fill(JoinList list, const QList<UserPresence>& players)
{
    (list == JoinList::Friends ? model().aJoinFriends : model().aJoinNetworks) = players;
    view().refreshJoinUser(list);
}

void JoinLists::loadPage(JoinList list)
{
    const bool friends = list == JoinList::Friends;
    const Form form = friends ? Form{{u"friend_ids"_s, pgData.aFriendQids.join(u',')}} : Form{{u"uid"_s, pgData.qid}};
    const QString page = friends ? u"get_friends_presence.php"_s : u"get_networks_presence.php"_s;
    Http::current().post(pgData.presence_url + page, form, following_.get(), [this, list](const HttpReply& reply) {
        if (reply.ok)
            fill(list, readPage(reply.text()));
    });
}

/// Each line but the last is "qid|game|server|room|first name|last name|relationship".
QList<UserPresence> JoinLists::readPage(const QString& text) const
{
    const auto name = [](const QString& field) { return field == u"undefined" ? QString() : field; };
    QStringList lines = text.split(u'\n');
    lines.removeLast();
    QList<UserPresence> players;
    for (const QString& line : std::as_const(lines)) {
        const QStringList fields = line.split(u'|');
        const QString server = fields.value(2);
        const QString type = pControl.loadBalancer ? pControl.loadBalancer->getServerType(server) : QString();
        if (type.isEmpty() || type == u"tourney" || std::isnan(toNumber(server)) || fields.first() == pgData.qid)
            continue;
        const double room = toNumber(fields.value(3));
        players.append({.sQid = fields.first(),
                        .nGameId = toNumber(fields.value(1)),
                        .nServerId = server,
                        .nRoomId = room,
                        .sRoomDesc = room == UserPresence::kInLobby ? u"Lobby"_s : u"Table "_s + numberText(room),
                        .sFirstName = name(fields.value(4)),
                        .sLastName = name(fields.value(5)),
                        .sRelationship = fields.value(6)});
    }
    return players;
}

} // namespace holdem
