/*
 * Connects the friend selector to the game: it listens to pControl for the view's life cycle and
 * room changes, and to the friends model for presence. Model updates go into uiModel, which works
 * out the lists and counts that uiView is then given. Updates that arrive close together are
 * merged into one deferred rebuild, so code that depends on a current list calls catchUp first.
 * Clicks in the panel travel the other way, to pControl, pgData or the hosting page.
 */
#include "poker/commonUI/CommonUIController.h"

#include "poker/commonUI/CommonUIView.h"
#include "poker/core/PokerControl.h"
#include "poker/core/PokerGlobalData.h"
#include "poker/friends/QshimModel.h"

namespace holdem {
namespace {

constexpr int kOneClientInHundred = 100;

} // namespace

CommonUIController::CommonUIController(const ClientContext& context)
    : mainDisp_(context.mainDisp), pgData_(context.pgData), pControl_(context.pControl)
{
}

void CommonUIController::startCommonUIController()
{
    // initCommonUI has to come before the other signals that reach the view, since initView is
    // what creates it.
    connect(&pControl_, &PokerControl::initCommonUI, this, &CommonUIController::initView);
    connect(&pControl_, &PokerControl::displayCommonUI, this, &CommonUIController::onDisplayUI);
    connect(&pControl_, &PokerControl::hideCommonUI, this, [this] { uiView->hide(); });
    connect(&pControl_, &PokerControl::lobbyJoined, this, &CommonUIController::onLobbyJoined);
    connect(&pControl_, &PokerControl::tableJoined, this, &CommonUIController::onTableJoined);
    connect(&pControl_, &PokerControl::showFriendSelector, this, &CommonUIControl::showFriendSelector);
    connect(&pControl_, &PokerControl::hideFriendSelector, this, &CommonUIControl::hideFriendSelector);
    // Before onDisplayUI has connected to a model there is nothing to move over. Afterwards the
    // connection is switched to the new model and its list is taken in at once.
    connect(&pControl_, &PokerControl::quadrinModelReplaced, this, [this] {
        if (!following_)
            return;
        initQuadrinModelListeners();
        onQuadrinModelFriendsUpdate();
    });
}

void CommonUIController::updateOnlineFriends(const QStringList& uids)
{
    // An empty list changes no count, so the view is left alone.
    if (uids.isEmpty())
        return;
    uiModel.updateFOnline(uids);
    uiView->updateOnline(uiModel.nOnline);
}

void CommonUIController::updateOfflineFriends(const QStringList& uids)
{
    if (uids.isEmpty())
        return;
    uiModel.updateFOffline(uids);
    uiView->updateOffline(uiModel.nOffline);
}

void CommonUIController::initView()
{
    auto view = std::make_unique<CommonUIView>(*this);
    view->setObjectName(u"uiView"_s);
    view->setY(40);
    view->hide();
    // The index places the view just beneath the topmost child: among 5 children it goes in at 4,
    // and the last one stays in front.
    uiView = mainDisp_.addChild(std::move(view), mainDisp_.childCount() - 1);

    FriendSelector* panel = uiView->panel;
    panel->init();
    connect(panel, &FriendSelector::joinUser, this, &CommonUIController::onJoinUserClicked);
    connect(panel, &FriendSelector::inviteUser, this, &CommonUIController::onInviteUserClicked);
    connect(panel, &FriendSelector::qLiveInvite, this, [this] { callPage(u"openQLiveInvite"_s); });
    connect(panel, &FriendSelector::qLivePost, this, [this] { callPage(u"postQLivePlay"_s); });
    connect(panel, &FriendSelector::qLiveHide, this, &CommonUIController::onQLiveHide);
    connect(panel, &FriendSelector::seeMoreUsers, this, [this] { track(u"FriendsSeeMore"_s, UsageHit::kEveryTime); });
    uiView->showPlayingNow();
}

void CommonUIController::onDisplayUI()
{
    // The counts start from zero and stay there until the model reports friends.
    uiView->updateOnline(0);
    uiView->updateOffline(0);
    initQuadrinModelListeners();
}

void CommonUIController::onLobbyJoined()
{
    // A pending rebuild is finished while inLobby still has its old value, and the lobby's own
    // filtering then works on the current list.
    catchUp();
    uiModel.inLobby = true;
    uiView->QLiveHideClose(true);
    uiModel.removeSameTables();
    uiView->updatePlayingNowDP(uiModel.pNowDP());
    uiView->QLiveScrollToTop();
    emit showFriendSelector();
}

void CommonUIController::onTableJoined()
{
    catchUp();
    // Joins recorded before belong to the room just left. The check below marks friends at this
    // very table, for which it needs both room and server.
    uiModel.resetJoins();
    uiModel.inLobby = false;
    uiView->QLiveHideClose(false);
    emit hideFriendSelector();
    uiModel.checkSameTable(pgData_.gameRoomId, pgData_.serverId);
    uiView->updatePlayingNowDP(uiModel.pNowDP());
    pgData_.QLiveToggle = -1;
}

void CommonUIController::initQuadrinModelListeners()
{
    // Dropping the old connection first keeps a second onDisplayUI from handling every update
    // twice.
    disconnect(following_);
    following_ = connect(&pControl_.quadrinModel(), &QshimModel::friendsUpdated, this,
                         &CommonUIController::onQuadrinModelFriendsUpdate);
}

void CommonUIController::onQuadrinModelFriendsUpdate()
{
    const QList<UserPresence>& friends = pControl_.quadrinModel().friendsList;
    // The first update is shown at once and is the one that gets tracked. Later ones are immediate
    // if they settle an invitation, and otherwise wait for the timer, where a burst of updates
    // costs one rebuild.
    if (std::exchange(isFirstQuadrinUpdate_, false)) {
        rebuild();
        track(u"FriendsPlayingNow"_s, kOneClientInHundred, u"%1:"_s.arg(friends.size()));
        if (uiModel.isTwoAtTable)
            track(u"FriendsAggregated"_s, kOneClientInHundred);
    } else if (uiModel.settlesInvites(friends)) {
        rebuild();
    } else if (!rebuild_.isRunning()) {
        rebuild_.startOnce(0ms, [this] { rebuild(); });
    }
}

void CommonUIController::rebuild()
{
    // This rebuild covers whatever the pending one would have done, so the timer is stopped.
    rebuild_.stop();
    uiModel.quadrinUpdateFriends(pControl_.quadrinModel().friendsList);
    // Filtering follows the new friends list, as that list still contains friends at the player's
    // own table.
    if (uiModel.inLobby)
        uiModel.removeSameTables();
    else
        uiModel.checkSameTable(pgData_.gameRoomId, pgData_.serverId);
    uiModel.updateFOnline();
    uiView->updatePlayingNowDP(uiModel.pNowDP());
    uiView->updateOnline(uiModel.nOnline);
    uiView->updateOffline(uiModel.nOffline);
}

void CommonUIController::catchUp()
{
    if (rebuild_.isRunning())
        rebuild();
}

void CommonUIController::onJoinUserClicked(const FriendEntryPtr& entry)
{
    // Cleared before the checks, so that a click on a friend without a server leaves no earlier
    // friend to follow.
    pgData_.isJoinFriend = false;
    pgData_.isJoinFriendSit = false;
    if (!entry || entry->server_id.isEmpty() || entry->server_id == u"null")
        return;

    const JoinTarget target{entry->uid, entry->server_id, toWhole(entry->room_id)};
    // A friend who is merely in a lobby is not followed to a seat, though the server change still
    // goes ahead.
    if (entry->room_id > UserPresence::kInLobby) {
        pgData_.isJoinFriend = true;
        pgData_.joinFriendId = target.uid;
    }
    // From a table, pControl handles the whole move. The steps below are for a player already in
    // the lobby.
    if (!uiModel.inLobby) {
        pControl_.tableJoin(target);
        return;
    }
    pControl_.updateLobbyTabs(u"normal"_s);
    // The target is stored before the join check, which may fail to find the room in this server's
    // list.
    pgData_.nNewRoomId = target.room_id;
    pgData_.newServerId = target.server_id;
    pgData_.joiningContact = true; // the join check clears it again
    pControl_.joinTableCheck(target.room_id);
}

void CommonUIController::onInviteUserClicked(const FriendEntryPtr& entry)
{
    if (!entry)
        return;
    // The id is copied before catchUp, because a rebuild may replace the entries that the click
    // came from.
    const QString qid = entry->uid;
    catchUp();
    pControl_.onSentInvitePopup(qid);
    // Recorded after any pending rebuild, so the invitation is entered against the current friends
    // list.
    uiModel.addInviteIssued(qid);
}

void CommonUIController::onQLiveHide()
{
    emit hideFriendSelector();
    // The toggle switches between 1 and -1. Joining a table sets it to -1, so the next hide makes
    // it 1.
    pgData_.QLiveToggle = -pgData_.QLiveToggle;
}

void CommonUIController::callPage(const QString& function) const
{
    // The bridge is used when the page was reached through it, and a direct call otherwise. Both
    // pass one empty argument.
    if (pgData_.jsCallType == u"fbbridge")
        pgData_.callFBJS(function, {""});
    else
        pgData_.page.call(function, {""});
}

void CommonUIController::track(const QString& name, int frequency, const QString& detail) const
{
    // The detail brings its own closing colon: 12 friends give "o:LiveJoin:12:" before the fixed
    // ending, and no detail gives "o:LiveJoin:".
    pControl_.TrackingHit({.name = name,
                           .month = 5,
                           .day = 14,
                           .year = 2010,
                           .frequency = frequency,
                           .text = u"Table Other %1 o:LiveJoin:%2"_s.arg(name, detail) + u"2009-05-14"_s});
}

} // namespace holdem
