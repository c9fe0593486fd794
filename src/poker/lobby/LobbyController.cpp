/*
 * Runs the lobby between the server's messages, the shared data in `pgData_`, the lobby model and
 * the view. A message updates the shared data and the model first, and the view afterwards if
 * there is one. The first room list builds the view and the friends feed; later lists reload the
 * rooms or finish a reconnection, depending on the shared flags. The view's events arrive in
 * `onViewEvent`, which handles them here or passes them to the casino switch, the friends feed or
 * `roads_`. Joining a table or finding a seat is left to the receivers of the signals.
 */
#include "poker/lobby/LobbyController.h"

#include "assetlib/Library.h"
#include "platform/core/Settings.h"
#include "platform/net/Http.h"
#include "poker/core/PokerControl.h"
#include "poker/core/PokerGlobalData.h"
#include "poker/core/ServerDirectory.h"
#include "poker/lobby/FriendsFeed.h"
#include "poker/lobby/ServerNotices.h"
#include "poker/lobby/view/FriendsBox.h"
#include "poker/lobby/view/LobbyView.h"
#include "poker/lobby/view/RoomGrid.h"
#include "poker/protocol/Message.h"
#include "poker/protocol/PokerConnectionManager.h"
#include "poker/protocol/Request.h"

namespace holdem {

LobbyController::LobbyController(const ClientContext& client) : context_(client, *this), pgData_(client.pgData) {}

LobbyController::~LobbyController() = default;

void LobbyController::startLobbyController()
{
    plModel().langs = pgData_.langs;
    // Starting twice must not connect twice, or each message would be handled two times.
    connect(&context_.pcmConnect, &PokerConnectionManager::onMessage, this, &LobbyController::onProtocolMessage,
            Qt::UniqueConnection);
}

void LobbyController::displayLobby()
{
    context_.mainDisp.insertChild(plView(), 0);
    context_.pControl.bInLobbyRoom = true;
}

void LobbyController::hideLobby()
{
    // Noted even without a view: `onRoomList` lowers the mark, emits its signals and then looks
    // whether one of their receivers has hidden the lobby.
    hiddenByJoin_ = true;
    if (plView())
        plView()->hide();
}

void LobbyController::showLobby()
{
    if (!plView())
        return;
    plView()->show();
    plView()->resetSelection();
}

// The server's messages. Any of them may come before there is a view.

void LobbyController::onProtocolMessage(const Message& message)
{
    message.deliver(this, &LobbyController::onRoomList, &LobbyController::onRoomInfo, &LobbyController::onPointsUpdate,
                    &LobbyController::onGetChat);
    // No step returns early, so every message is offered to the lobby, the casino switch and the
    // notices in turn.
    message.deliver(&casinoSwitch_, &CasinoSwitch::onServerList);
    if (message.as<RShootoutConfigChanged>())
        context_.pcmConnect.sendMessage(SGetShootoutConfig{});
    if (const auto notice = noticeFor(message, pgData_))
        emit popupEvent(*notice);
}

void LobbyController::onPointsUpdate(const RPointsUpdate& update)
{
    // The shared data and the model get the same figure, so a later copy from one to the other
    // changes nothing.
    plModel().totalChips = pgData_.points = update.points;
    plModel().totalDeposit = pgData_.deposit = update.deposit;
    if (plView())
        plView()->refreshUserInfo();
}

void LobbyController::onGetChat(const RGetChat& chat)
{
    plModel().chatPop = pgData_.chatPop = QString::number(chat.pop);
    if (plView())
        plView()->refreshChatButton();
    // The chat page opens by itself only for a positive `resp`; otherwise just the button is
    // refreshed.
    if (chat.resp > 0)
        viewPopup();
}

void LobbyController::onRoomInfo(const RRoomInfo2& info)
{
    plModel().updatePlayerList(info);
    if (plView())
        plView()->updateSeatedPlayersGrid();
}

void LobbyController::onRoomPicked(const RRoomPicked& picked)
{
    plModel().nSelectedTable = picked.roomId;
    emit joinTable(picked.roomId);
}

// A room list. The main controller answers each signal inside it, and may change the shared flags as it does.

void LobbyController::onRoomList(const RDisplayRoomList& list)
{
    // Repeated for each list, so that a store which has taken the place of an earlier one is heard
    // too.
    if (friendsFeed_)
        friendsFeed_->addQuadrinModelListeners();
    // The first list is always taken. Later ones are ignored while a tournament is set, that is
    // while `tourneyId` is 0 or more.
    if (pgData_.bRoomListInit && pgData_.tourneyId > -1)
        return;

    // `exchange` lets the load be reported once, with the first list; an empty link sends nothing.
    if (!std::exchange(pgData_.bRoomListInit, true)) {
        if (const QString link = pgData_.GetSignedTrackingUrl(u"o:LoadComplete:2009-02-11"_s); !link.isEmpty())
            Http::current().get(link, {}, this, {});
    }
    pgData_.tableCost = list.cost;
    pgData_.aGameRooms = list.rooms;
    // Lowered before the first signal below, so that an earlier hiding does not count.
    hiddenByJoin_ = false;

    const bool isFirst = !plView();
    if (isFirst)
        buildView();
    // The flags are asked anew after this step, since `finishReconnection` lowers two of them.
    // After a change of casino the rooms are therefore reloaded as well, while `joiningContact` is
    // still up and skips the reload.
    if (isReconnecting())
        finishReconnection();
    if (!isFirst && !isReconnecting())
        reloadRooms();

    if (pgData_.joiningContact) {
        const ServerDirectory* servers = context_.pControl.loadBalancer;
        // Has to be worked out before `joiningContact` is lowered. Without a directory the answer
        // is false.
        pgData_.joiningShootout = servers && servers->getServerType(pgData_.serverId) == u"shootout";
    }
    pgData_.bUserDisconnect = false;
    pgData_.joiningContact = false;

    // The shootout mark is tested first, so it is used up by this list even if the lobby stays
    // hidden for the other reason.
    if (!std::exchange(pgData_.joinShootoutLobby, false) && !hiddenByJoin_)
        showLobby();
    filterTables();
    // `reloadRooms` does not copy these figures, so they are brought up to date here for every
    // path before the view shows them.
    copyFiguresIntoModel();
    plView()->refreshUserInfo();
    context_.pControl.hideInterstitial();
    // Comes last, when rooms, view and flags are settled, as its signals may lead straight to a
    // table.
    rejoinOrFindSeat();
}

bool LobbyController::isReconnecting() const
{
    return pgData_.bUserDisconnect || pgData_.bVipNav || pgData_.joiningContact;
}

void LobbyController::finishReconnection()
{
    copyPlayerIntoModel();
    plModel().updateRoomList(pgData_.aGameRooms);
    // Each mark is lowered as it is read, so its step runs once for each reconnection.
    if (std::exchange(pgData_.bUserDisconnect, false))
        plView()->loadNewServerLobby();
    if (std::exchange(pgData_.bVipNav, false))
        plView()->setLobbyDisplay();

    // Without a contact to follow, leftover marks of an earlier join are cleared. With one, the
    // player goes straight to the contact's room, or to the new server's lobby if the room is -1,
    // meaning not known.
    if (!pgData_.joiningContact) {
        pgData_.isJoinFriend = false;
        pgData_.isJoinFriendSit = false;
    } else if (pgData_.nNewRoomId != -1) {
        emit joinTable(pgData_.nNewRoomId);
    } else {
        plView()->loadNewServerLobby();
    }
}

void LobbyController::reloadRooms()
{
    // The old rows go first; `filterTables` fills the grid again at the end of `onRoomList`.
    plView()->lobbyGrid->setRooms({});
    plModel().updateRoomList(pgData_.aGameRooms);
    plView()->loadNewServerLobby();
}

void LobbyController::copyPlayerIntoModel()
{
    LobbyModel& model = plModel();
    // Taken over only while the model has no mode, so a tab that the player chose survives later
    // lists. It also gives `filterTables` the mode that it reads unchecked.
    if (!model.sLobbyMode)
        model.sLobbyMode = pgData_.dispMode;
    model.playerName = pgData_.name;
    model.pic_url = pgData_.pic_url;
    model.bVip = pgData_.isVip;
    model.vipName = pgData_.vipName;
    model.chatStat = pgData_.chatStat;
    model.chatPop = pgData_.chatPop;
    model.useQuadrinForFriends = pgData_.useQuadrinForFriends == 1;
    model.sn_id = pgData_.sn_id;
    model.fb_sig_user = pgData_.uid;
    copyFiguresIntoModel();
}

void LobbyController::copyFiguresIntoModel()
{
    LobbyModel& model = plModel();
    model.serverName = pgData_.serverName;
    model.serverInfo = pgData_.serverInfo;
    model.playersOnline = pgData_.usersOnline;
    model.totalChips = pgData_.points;
    model.totalDeposit = pgData_.deposit;
}

void LobbyController::buildView()
{
    // The model must be filled before the view is created from it.
    copyPlayerIntoModel();
    plModel().updateRoomList(pgData_.aGameRooms);

    LobbyView* view = context_.mainDisp.addChild(pgData_.lbLobby->create<LobbyView>(plModel()), 0);
    // Set before anything is connected, because the handlers reach the view through `plView()`.
    context_.plView = view;
    // Restores what `filterTables` saved to the same cookie.
    view->setFilter(RoomFilter::load(pgData_.flashCookie));

    connect(view, &LobbyView::raised, this, &LobbyController::onViewEvent);
    connect(view, &LobbyView::tableSelected, this, &LobbyController::selectTable);
    connect(view, &LobbyView::sortTables, this, [this](const SortTablesEvent& sort) {
        plModel().sortTables(sort.dataField, sort.sortDescending);
        filterTables();
    });
    // Only remembers the choice; the connection is made later, on CONNECT_TO_NEW_CASINO.
    connect(view, &LobbyView::casinoSelected, this, [this](const CasinoSelectedEvent& casino) {
        plModel().chooseCasino({casino.nName, casino.nIp, QString::number(casino.nServerId)});
    });

    // The feed keeps a reference to the view's friends box, so it can be made only now.
    friendsFeed_ = std::make_unique<FriendsFeed>(context_, *view->friendInfo);
    friendsFeed_->addQuadrinModelListeners();
    // The feed ignores the store's signals unless this flag is 1, so the box gets its first
    // friends here.
    if (pgData_.useQuadrinForFriends != 1)
        friendsFeed_->refreshFriends();
    // Emitted last, so that receivers find the view, its filter and the feed in place.
    emit viewInit();
}

// A table to return to goes before the search for a first seat. The first-time mark is lowered
// ahead of the signal, so the search starts once.
void LobbyController::rejoinOrFindSeat()
{
    if (pgData_.rejoinRoom != -1) {
        emit joinTable(pgData_.rejoinRoom);
    } else if (pgData_.firstTimePlayer == 1) {
        pgData_.firstTimePlayer = 0;
        emit findSeat();
    }
}

// The player's input.

void LobbyController::onViewEvent(LVEvent event)
{
    using enum LVEvent;
    switch (event) {
    case onPointsTabClick:
        // While the player is away from the standard lobby, the tab leads back there, without a
        // hit and without `chooseTab`.
        if (roads_.isAway())
            return roads_.goToStandardLobby();
        return chooseTab(DisplayMode::Challenge, u"LobbyClickPointsTab"_s);
    case onFastTabClick:
        return chooseTab(DisplayMode::Fast, u"LobbyClickFastTab"_s);
    case onPrivateTabClick:
        return chooseTab(DisplayMode::Private, u"LobbyClickPrivateTab"_s);
    case onVipTabClick:
        return chooseTab(DisplayMode::Vip, u"LobbyClickVIPTab"_s);
    // The view holds the filter's settings, so these four need no data of their own:
    // `filterTables` reads them all anew.
    case EMPTY_TABLES:
    case FULL_TABLES:
    case RUNNING_TABLES:
    case REFRESH_LOBBY_ROOMS:
        return filterTables();

    case JOIN_ROOM:
        return joinSelectedTable();
    case REFRESH_LIST:
        return context_.pcmConnect.getLobbyRooms();
    case CREATE_TABLE:
        return context_.pControl.regPopup(CreateTableRequest{});
    case CHANGE_CASINO:
        return casinoSwitch_.begin();
    case CONNECT_TO_NEW_CASINO:
        return casinoSwitch_.connectToChoice();
    case onMainMenuClick:
        return leaveForMainMenu();
    case onEventClick:
        return context_.pcmConnect.sendMessage(SEventList{});
    case onChatClick:
        return viewPopup();
    case onHelpButtonClick:
        return;

    case TRANS_CHIPS:
    case GET_MORE_CHIPS:
        return context_.pControl.regPopup(TransferChipsRequest{});
    case GET_LESS_CHIPS:
        return context_.pControl.getLessChips();
    case FIND_SEAT:
        return emit findSeat();
    case ON_IPHONE_AD_CLICK:
        Http::current().open(pgData_.iphone_url);
        return;

    case JOIN_USER:
        return joinSelectedFriend();
    case ON_SELECT_FRIEND:
        // `friendsFeed_` is used unchecked: `buildView` makes it together with the view that sends
        // these events.
        return friendsFeed_->onSelectFriend();
    case REFRESH_FRIEND:
        return friendsFeed_->refreshFriends();
    case REFRESH_NETWORK:
        return friendsFeed_->refreshNetwork();

    case onTourneyTabClick:
        return roads_.onTourneyTabClick();
    case SHOOTOUT_CLICK:
        return roads_.onShootoutClick();
    case SITNGO_CLICK:
        return roads_.onSitNGoClick();
    case BUYIN_CLICK:
        return roads_.onBuyInClick();
    case SHOOTOUT_HOWTOPLAY_CLICK:
        return emit popupEvent({u"showShootoutHowToPlay"_s});
    case SHOOTOUT_LEARNMORE_CLICK:
        return emit popupEvent({u"showShootoutLearnMore"_s});
    }
}

void LobbyController::chooseTab(DisplayMode mode, const QString& hit)
{
    context_.countHit(hit);
    // The mode has to change first, as `filterTables` at the end saves the filter under it.
    context_.setMode(mode);
    plView()->lobbyGrid->setRooms({});
    plModel().updateRoomList(pgData_.aGameRooms);
    // The seated players belong to a table of the tab just left.
    plModel().seatedPlayersGridData.clear();
    plView()->setLobbyDisplay();
    filterTables();
}

void LobbyController::filterTables()
{
    const LobbyModel& model = plModel();
    const RoomFilter filter = plView()->filter();
    plView()->resetSelection();
    // Filters a copy for the grid and leaves the model's list whole, so rooms hidden now come back
    // when the filter is loosened.
    plView()->lobbyGrid->setRooms(filter.apply(model.lobbyGridData));
    plView()->lobbyGrid->setSortMark(model.currentSortDataField, model.currentSortDescending);
    filter.save(pgData_.flashCookie, *model.sLobbyMode);
}

void LobbyController::selectTable(const TableSelectedEvent& table)
{
    plModel().nSelectedTable = table.nId;
    // An id of 0 means that no table is selected. It is stored, so that joining does nothing, but
    // the server is not asked about it.
    if (table.nId != 0)
        context_.pcmConnect.sendMessage(SGetRoomInfo2{static_cast<double>(table.nId)});
}

void LobbyController::joinSelectedTable()
{
    if (plModel().nSelectedTable == 0)
        return;
    context_.countHit(u"TableJoinTableSelector"_s);
    emit joinTable(plModel().nSelectedTable);
    // Done after the signal, which still needs the selected id.
    plView()->resetSelection();
}

void LobbyController::joinSelectedFriend()
{
    // Without a selected player nothing happens. The flag tells whether the selection comes from
    // the friend list or the contacts.
    if (const auto target = plView()->friendInfo->selectedPlayer())
        roads_.followFriend(*target, plModel().BshowFriendList);
}

void LobbyController::leaveForMainMenu()
{
    // Raised before the server is told. If it still stands when the next room list comes, that
    // list is handled as a reconnection.
    pgData_.bUserDisconnect = true;
    context_.pcmConnect.sendMessage(SToMainMenu{});
    context_.pControl.toLoginMenu();
}

void LobbyController::viewPopup() const
{
    const QByteArray query = encodeForm({{u"user"_s, pgData_.qid}, {u"join"_s, pgData_.jt}});
    Http::current().open(u"../chat/index.php?"_s + QString::fromLatin1(query));
}

void LobbyController::onBuzzAdClick(const BuzzAdEvent& ad) const
{
    // A target other than "javascript" is opened as an ordinary link. A script goes through the
    // Facebook bridge only if both network and call type match; otherwise the page runs it, unless
    // the call type is "none", which drops it.
    if (ad.sTarget != u"javascript")
        Http::current().open(ad.sLink);
    else if (pgData_.sn_id == SN_FACEBOOK && pgData_.jsCallType == u"fbbridge")
        pgData_.callFBJS(ad.sLink);
    else if (pgData_.jsCallType != u"none")
        pgData_.page.call(ad.sLink);
}

void LobbyController::privateTable()
{
    // All values but the password are fixed; the password comes from the settings.
    context_.pcmConnect.sendMessage(SCreatePrivateRoom{.name = u"P"_s,
                                                       .password = Settings::current().privateTablePassword,
                                                       .smallBlind = 10,
                                                       .bigBlind = 100,
                                                       .maxBuyin = 1000,
                                                       .maxPlayers = 5});
}

} // namespace holdem
