/*
 * Fills the model's two join lists and has the view redraw them. A refresh press copies the list
 * from the friends store if comesFromStore says so, and otherwise loads a presence page over HTTP.
 * The object in following_ is the context for the signal connection, the queued refill and the
 * page loads, so start has to run before a refresh.
 */
#include "poker/table/duties/JoinLists.h"

#include "platform/net/Http.h"
#include "poker/core/PokerControl.h"
#include "poker/core/PokerGlobalData.h"
#include "poker/core/PresencePage.h"
#include "poker/friends/QshimModel.h"
#include "poker/table/view/TableView.h"
#include "toolkit/format/MoneyText.h"

namespace holdem {

void JoinLists::start()
{
    // Replacing the object also drops the connection of an earlier start. A refill queued on the
    // old object never runs, so its flag is lowered here; left up, it would block later refills.
    following_ = std::make_unique<QObject>();
    refillQueued_ = false;
    // An account refresh signals once for each friend; one refill after the last of them is enough.
    QObject::connect(&pControl.quadrinModel(), &QshimModel::friendsUpdated, following_.get(), [this] {
        // Of five signals in a row, the first raises the flag and queues a refill, and the other
        // four return here.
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
    // A failed load leaves the list as it was.
    Http::current().post(pgData.presence_url + page, form, following_.get(), [this, list](const HttpReply& reply) {
        if (reply.ok)
            fill(list, readPage(reply.text()));
    });
}

QList<UserPresence> JoinLists::readPage(const QString& text) const
{
    QList<UserPresence> players = readPresencePage(text, pControl.loadBalancer, pgData.qid);
    for (UserPresence& player : players)
        player.sRoomDesc =
            player.nRoomId == UserPresence::kInLobby ? u"Lobby"_s : u"Table "_s + shownNumber(player.nRoomId);
    return players;
}

} // namespace holdem
