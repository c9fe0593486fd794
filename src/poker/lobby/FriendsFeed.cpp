/*
 * Carries friends and contacts from their source through the lobby model into the friends box.
 * Friends come from the friends store; contacts come from the store or, unless both flags for it
 * are 1, from a page fetched over HTTP. In both cases the model is updated first, since the box is
 * filled from the model's `friendsObj` and `networkObj`. Signals from the store lead to a delayed
 * rebuild that keeps the player's selection, while the refresh methods work at once.
 */
#include "poker/lobby/FriendsFeed.h"

#include "platform/net/Http.h"
#include "poker/core/PokerControl.h"
#include "poker/core/PokerGlobalData.h"
#include "poker/core/PresencePage.h"
#include "poker/core/ServerDirectory.h"
#include "poker/friends/QshimModel.h"
#include "poker/lobby/LobbyContext.h"
#include "poker/lobby/view/FriendsBox.h"

namespace holdem {

void FriendsFeed::addQuadrinModelListeners()
{
    // May be called for every room list: the unique connection prevents a second one to the same
    // store. It needs a member function as its target, as Qt cannot compare lambdas.
    connect(&context_.pControl.quadrinModel(), &QshimModel::friendsUpdated, this,
            &FriendsFeed::onQuadrinModelFriendsUpdate, Qt::UniqueConnection);
}

void FriendsFeed::removeQuadrinModelListeners()
{
    // Cuts all connections from the store to this object.
    if (context_.pgData.connectToQuadrin == 1)
        context_.pControl.quadrinModel().disconnect(this);
}

void FriendsFeed::onQuadrinModelFriendsUpdate()
{
    // An account refresh signals once for each friend. One rebuild afterwards serves them all.
    if (context_.pgData.useQuadrinForFriends == 1 && !rebuild_.isRunning())
        rebuild_.startOnce(0ms, [this] { rebuildFriends(); });
}

void FriendsFeed::rebuildFriends()
{
    // Read before `showFriends` replaces the tiles, so that the same friend can be selected again
    // by uid below.
    const std::optional<FriendTile> selected = box_.selectedFriend();
    context_.plModel.quadrinUpdateFriends(context_.pControl.quadrinModel().friendsList);
    // The model is up to date by now even if the box shows something else.
    if (!box_.isFriendsToggleOn())
        return;

    box_.showFriends(context_.plModel.friendsObj);
    box_.setToggle(FriendsBox::Toggle::Friends, context_.pgData.useQuadrinForFriends != 1);
    // The join button stays only if a friend was selected and can be selected again as playing; in
    // all other cases it is hidden.
    const bool stillAtTable = selected && box_.selectPlayingFriend(selected->uid);
    box_.hideJoinButton(!stillAtTable);
}

void FriendsFeed::onSelectFriend()
{
    const std::optional<FriendTile> selected = box_.selectedFriend();
    // The button is hidden only in the friend list, when no friend is selected or the selected one
    // is in the lobby. While the contacts are shown it stays visible.
    box_.hideJoinButton(context_.plModel.BshowFriendList && (!selected || selected->isInLobby()));
}

// Unlike `rebuildFriends`, it does not put the selection back, so the join button is hidden in any
// case. Without the store it does nothing.
void FriendsFeed::refreshFriends()
{
    if (context_.pgData.connectToQuadrin != 1)
        return;
    context_.plModel.quadrinUpdateFriends(context_.pControl.quadrinModel().friendsList);
    box_.showFriends(context_.plModel.friendsObj);
    box_.setToggle(FriendsBox::Toggle::Friends, context_.pgData.useQuadrinForFriends != 1);
    box_.hideJoinButton(true);
}

void FriendsFeed::refreshNetwork()
{
    const PokerGlobalData& pgData = context_.pgData;
    if (pgData.connectToQuadrin == 1 && pgData.useQuadrinForNetwork == 1) {
        showContacts(context_.pControl.quadrinModel().networkList);
        setToggles();
        return;
    }
    Http::current().post(pgData.presence_url + u"get_networks_presence.php"_s,
                         {{u"uid"_s, u"1:%1"_s.arg(context_.plModel.fb_sig_user)}}, this,
                         [this](const HttpReply& reply) { onNetworkReply(reply); });
}

void FriendsFeed::onNetworkReply(const HttpReply& reply)
{
    // After a failed request the box keeps the contacts it had.
    if (!reply.ok)
        return;
    QList<UserPresence> contacts = onUpdateUserPresence(reply.text());
    // There may be no directory yet; the contacts are then shown without their server types. The
    // two lists run in parallel, one type and one id for each contact, in the same order.
    if (const ServerDirectory* servers = context_.pControl.loadBalancer) {
        QStringList types;
        QStringList ids;
        for (const UserPresence& contact : contacts) {
            types.append(servers->getServerType(contact.nServerId));
            ids.append(contact.nServerId);
        }
        context_.plModel.setServerTypeList(types, ids);
    }
    showContacts(contacts);
    setToggles();
}

QList<UserPresence> FriendsFeed::onUpdateUserPresence(const QString& reply) const
{
    return readPresencePage(reply, context_.pControl.loadBalancer, context_.pgData.qid);
}

void FriendsFeed::onQuadrinModelNetworkUpdate()
{
    QList<UserPresence>& contacts = context_.pControl.quadrinModel().networkList;
    // Writes the relationship into the store's own records, without a signal. It has to be there
    // before the contacts are handed to the model.
    for (UserPresence& contact : contacts)
        contact.sRelationship = context_.pControl.getNetworkName(contact.sNetworkIds);
    showContacts(contacts);
}

void FriendsFeed::onQuadrinUpdate()
{
    rebuildFriends();
    onQuadrinModelNetworkUpdate();
}

void FriendsFeed::showContacts(QList<UserPresence>& contacts)
{
    context_.plModel.quadrinUpdateNetwork(contacts);
    box_.setContacts(context_.plModel.networkObj);
}

void FriendsFeed::setToggles()
{
    const PokerGlobalData& pgData = context_.pgData;
    LobbyModel& model = context_.plModel;
    // `exchange` returns false on the first call only. That call shows the friend list if there
    // are friends; later calls always turn to the contacts.
    model.BshowFriendList = !std::exchange(bJoinUserInit_, true) && !model.friendsObj.isEmpty();

    // The network toggle is for Facebook contacts; on other networks the friends toggle is set
    // even while contacts are shown.
    const bool networks = !model.BshowFriendList && model.sn_id == SN_FACEBOOK;
    // The flag asked is the one for the toggle being set, so friends and contacts may come from
    // different sources.
    const bool fedByStore = (networks ? pgData.useQuadrinForNetwork : pgData.useQuadrinForFriends) == 1;
    box_.setToggle(networks ? FriendsBox::Toggle::Networks : FriendsBox::Toggle::Friends,
                   pgData.connectToQuadrin != 1 || !fedByStore);
}

} // namespace holdem
