/*
 * Runs one poker table at a time. Connection messages enter through onProtocolMessage, which first
 * offers them to handlers that need no table and then, while a model exists, to the collaborators
 * for the hand, showdown, seating, talk and items. An init message goes through setUpTable, which
 * builds a fresh TableModel and shows it in a view that is made once and reused. Player input
 * takes the opposite path, from view signals to a collaborator, a popup or a signal of the
 * controller. A null ptModel_ means that no table is up; ptView_, once made, stays.
 */
#include "poker/table/TableController.h"

#include "assetlib/Library.h"
#include "poker/catalog/GiftLibrary.h"
#include "poker/core/PokerControl.h"
#include "poker/core/PokerGlobalData.h"
#include "poker/protocol/Message.h"
#include "poker/protocol/PokerConnectionManager.h"
#include "poker/table/view/JackpotBoard.h"
#include "poker/table/view/TableView.h"
#include "toolkit/format/MoneyText.h"

#include <algorithm>

namespace holdem {
namespace {

/// Over the lobby and under everything else.
constexpr int kViewIndex = 1;

} // namespace

// The collaborators are built from *this and context_ in their member initialisers, so context_
// has to stay declared ahead of them.
TableController::TableController(const ClientContext& context) : context_(context), pgData_(context.pgData) {}

TableController::~TableController()
{
    // The display root owns the view, so it is cleaned here but not deleted.
    if (ptView_)
        ptView_->cleanupTable();
}

void TableController::enableProtocol()
{
    // Calling this again while connected adds nothing: without UniqueConnection a second call
    // would have each message handled twice. After onGoToLobby has dropped the connection, this is
    // what brings messages back.
    connect(&context_.pcmConnect, &PokerConnectionManager::onMessage, this, &TableController::onProtocolMessage,
            Qt::UniqueConnection);
}

void TableController::onProtocolMessage(const Message& message)
{
    // Messages of a table that the viewer has just left may still be on their way.
    if (!handleAnywhere(message) && ptModel_)
        handleAtTable(message);
    // Whatever the message changed, the betting panel shows what the viewer can do now.
    if (ptView_)
        ptView_->showViewerBet();
}

bool TableController::handleAnywhere(const Message& message)
{
    // The member handlers are tried first and the lambdas only if none of them took the message.
    // Nothing here may rely on a model, since these messages can come between tables.
    return message.deliver(this, &TableController::onGameRoomInit, &TableController::onTourneyInit,
                           &TableController::onGoToLobby) ||
           message.match(
               [this](const RJoinRoomError&) {
                   context_.pControl.regErrorPopup(
                       {.upper = u"Error Join Room"_s, .mess = pgData_.langs["l_roomfailed"]});
               },
               [this](const RPointsUpdate& update) {
                   pgData_.points = update.points;
                   pgData_.deposit = update.deposit;
               },
               [this](const RUpdateTable& extension) {
                   context_.pControl.regErrorPopup({.upper = u"Success"_s, .mess = u"Table has been updated"_s});
                   if (ptView_)
                       ptView_->upExpDate(toWhole(extension.hari));
               },
               [this](const RAlert& alert) { pgData_.callPage(u"open_alert"_s, {alert.oJSON}); },
               [this](const RBuddyRequest& request) {
                   // The test is on the view, not the model. Before the first table the request is
                   // dropped; after a table has been left the hidden view remains, and talk_ still
                   // gets it.
                   if (ptView_)
                       talk_.onBuddyRequest(request);
               });
}

bool TableController::handleAtTable(const Message& message)
{
    // The chain stops at the first collaborator that reports the message as handled. The lambdas
    // use ptModel_ and ptView_ unchecked because onProtocolMessage calls this only while there is
    // a model.
    return handFlow_.handle(message) || showdown_.handle(message) || seating_.handle(message) ||
           talk_.handle(message) || items_.handle(message) ||
           message.match(
               [this](const RBoughtJackpot& bet) { ptView_->jackpots().showBuyJackpot(shownNumber(bet.amt)); },
               [this](const RBlindChange& change) {
                   // The message carries the big blind alone and the small one is half of it: 50
                   // gives 25 and 50. The model is updated before the view is told to refresh.
                   ptModel_->updateBlinds(change.blind / 2, change.blind);
                   ptView_->updateBlinds();
               },
               [this](const RPlayerBounced&) { onLeaveTable(); }, [this](const RRoundChanged&) { onLeaveTable(); });
}

void TableController::onGameRoomInit(const RInitGameRoom& state)
{
    // On failure the table has already been left, and ptView_ may still be null if no table was
    // ever shown, so nothing below may run.
    if (!setUpTable(state.aUsers, {}))
        return;
    ptView_->jackpots().setJackpot(state.jackpot);
    ptView_->jackpots().setBetJackpot(state.mjp);
    ptView_->jackpots().setPayRates(state.payRate);

    // The exchange reads rejoinRoom and clears it in one step. With 7 stored the viewer is
    // returning and gets no reminder; the field is then -1, so the next join counts as a new one.
    if (std::exchange(pgData_.rejoinRoom, -1) == -1)
        remindOfTerms();
    // The wish to be seated is spent here, so it does not carry over to the next table.
    if (std::exchange(pgData_.bAutoSitMe, false))
        seating_.autoSit();
    if (pgData_.isJoinFriend)
        talk_.checkFriendStatus();
}

void TableController::onTourneyInit(const RInitTourney& state)
{
    if (!setUpTable(state.aUsers, state.tourneyMode))
        return;
    // A newly entered shootout seats the viewer whatever bAutoSitMe says. On a return, or in
    // another display mode, only that flag does.
    const bool returning = std::exchange(pgData_.rejoinRoom, -1) != -1;
    if ((pgData_.dispMode == DisplayMode::Shootout && !returning) || std::exchange(pgData_.bAutoSitMe, false))
        seating_.autoSit();
}

bool TableController::setUpTable(const QList<PokerUser>& players, const QString& tourneyMode)
{
    pgData_.joiningContact = false;
    pgData_.uturn = 0;
    pgData_.activeRoom = pgData_.getRoomById(pgData_.gameRoomId);
    // The callers return at once on false and never reach their own reset of rejoinRoom. It is
    // cleared here, or the next join would pass for a return.
    if (!pgData_.activeRoom) {
        // Without the room's record there are no blinds and no buy-in limits to play by.
        pgData_.rejoinRoom = -1;
        onLeaveTable();
        return false;
    }

    // The TableModel constructor dereferences the room, so this must stay below the null check.
    // Every join gets a new model, and nothing of the last table's hand or mutes carries over.
    ptModel_ = std::make_shared<TableModel>(players, pgData_.viewer, pgData_.activeRoom);
    ptModel_->langs = pgData_.langs;
    ptModel_->aRankNames = PokerGlobalData::aRankNames;
    // This is a pointer to the shared list and not a copy, so invites that arrive later are seen
    // through the model too.
    ptModel_->aBuddyInvites = &pgData_.aBuddyInvites;
    ptModel_->sTableUrl = tableBackground();
    ptModel_->nTourneyId = pgData_.tourneyId;
    ptModel_->sTourneyMode = tourneyMode;
    ptModel_->isShootout = pgData_.dispMode == DisplayMode::Shootout;
    ptModel_->bTableSoundMute = pgData_.bTableSoundMute;
    ptModel_->nQuadrinFriends = pgData_.nQuadrinFriends;

    // The view has to exist before initView, and its signals are connected once, in makeView.
    if (!ptView_)
        makeView();
    ptView_->initView(ptModel_);
    ptView_->show();
    joinLists_.start();
    return true;
}

QString TableController::tableBackground() const
{
    // A tourney id of 0 or more decides the picture before the display mode is looked at.
    if (pgData_.tourneyId > -1)
        return pgData_.promoTableBG.isEmpty() ? pgData_.tnyTableBG : pgData_.promoTableBG;
    const QStringList stages{pgData_.so1TableBG, pgData_.so2TableBG, pgData_.so3TableBG};
    // Rounds count from 1 and the list from 0: round 2 gives index 1, so2TableBG. A round outside
    // the list, or a display mode other than Shootout, falls through to the standard picture.
    if (const auto stage = toIndex(pgData_.soRound - 1, stages.size());
        stage && pgData_.dispMode == DisplayMode::Shootout)
        return stages[*stage];
    return pgData_.stdTableBG;
}

void TableController::makeView()
{
    ptView_ = context_.mainDisp.addChild(pgData_.lbTable->create<TableView>(), kViewIndex);
    ptView_->setObjectName(u"tabview"_s);

    // The view is hidden whenever there is no model, so its controls report only while there is one.
    PokerControl& pControl = context_.pControl;
    // Passing this as the context object ends the connections with the controller, also for the
    // lambdas, which are needed because the collaborators' methods are not members of this class.
    const auto on = [this](auto signal, auto handler) { connect(ptView_, signal, this, handler); };
    on(&TableView::leaveTable, &TableController::onLeaveTable);
    on(&TableView::standUp, [this] { seating_.onStandUp(); });
    on(&TableView::sitPressed, [this](int seat) { seating_.onSitPressed(seat); });
    on(&TableView::callPressed, [this] { betting_.onCallPressed(); });
    on(&TableView::foldPressed, [this] { betting_.onFoldPressed(); });
    on(&TableView::raisePressed, [this](Amount amount) { betting_.onRaisePressed(amount); });
    on(&TableView::betJackpotPressed, [this](int selection) { betting_.onBetJackpotPressed(selection); });
    on(&TableView::chatEntered, [this](const QString& line) { talk_.onSendChat(line); });
    on(&TableView::mutePressed, [this] { talk_.onMutePressed(); });
    on(&TableView::muteMod, [this](const QString& qid, MuteAction action) { ptModel_->muteToggle(qid, action); });
    on(&TableView::refreshJoinUserPressed, [this](JoinList list) { joinLists_.onRefreshJoinUserPressed(list); });
    on(&TableView::joinUserPressed, [this](const UserPresence& contact) {
        tableJoin({.uid = contact.sQid, .server_id = contact.nServerId, .room_id = toWhole(contact.nRoomId)});
    });
    on(&TableView::friendNetPressed, &TableController::friendNetPressed);
    on(&TableView::reportPressed, [&pControl] { pControl.regPopup(ReportRequest{}); });
    on(&TableView::editTable, [&pControl] { pControl.regPopup(EditTableRequest{}); });
    on(&TableView::updateTable, [this, &pControl] {
        // The room is read at the click, so the popup gets the blinds that
        // TableModel::updateBlinds last wrote into the record.
        const RoomItem& room = *ptModel_->room;
        pControl.regPopup(UpdateTableRequest{
            .tid = room.id, .tname = room.roomName, .tbig = room.bigBlind, .tsmall = room.smallBlind});
    });
    on(&TableView::emoPressed, [this] { items_.onEmoPressed(); });
    on(&TableView::giftPressed, [this](int seat) { items_.onGiftPressed(seat); });
    on(&TableView::iphonePressed, [this] { emit popupEvent({u"showIphonePromo"_s}); });
    on(&TableView::invitePressed, [this, &pControl] {
        // Only a seated viewer gets the invitation dialog; for a spectator the press does nothing.
        if (ptModel_->viewerUser())
            pControl.regPopup(BuddyDialogRequest{});
    });
    on(&TableView::cardDealt, [this] { dealCardSound(); });
    on(&TableView::clockSound, [this](const QString& handler, int seat) {
        // The view reports the clock with a seat, and the sound plays only when that seat is the
        // viewer's.
        if (ptModel_->isViewerSeat(seat))
            emit playSoundOnce(handler);
    });
    // The assignment stores the choice in the shared data and passes the same value to the signal.
    // The next table's model starts from the stored value in setUpTable.
    on(&TableView::toggleMuteSound, [this](bool mute) { emit toggleMuteSound(pgData_.bTableSoundMute = mute); });
}

void TableController::remindOfTerms()
{
    // The cookie under this key makes the reminder appear once. A changed key would show it again
    // to everyone who has already seen it.
    const QString key = u"hasTermsOfServiceReminderExecutedV2"_s;
    if (pgData_.flashCookie.GetValue(key).toFlag())
        return;
    pgData_.flashCookie.SetValue(key, true);
    emit popupEvent(
        {u"showTermsOfServiceReminder"_s,
         ErrorPopupEvent{u"Terms of Service"_s,
                         u"Buying chips from third parties, selling chips and losing hands to pass chips to "
                         "another player are forbidden, and we watch for them."_s}});
}

void TableController::cleanupTable()
{
    // The model is released last, so that the stops and the view's cleanup can still reach it. The
    // view is hidden and kept for the next table.
    chipGifts_.stopGiveChipsTimer();
    joinLists_.stop();
    if (ptView_) {
        ptView_->hide();
        ptView_->cleanupTable();
    }
    ptModel_.reset();
}

void TableController::onLeaveTable()
{
    pgData_.joiningShootout = false;
    pgData_.EnsurePHPPopupsAreClosed();
    // The table comes down before leaveTable goes out, so whoever reacts to that signal already
    // finds currentTable() empty.
    cleanupTable();
    emit stopSound();
    emit leaveTable();
}

void TableController::onGoToLobby(const RGoToLobby&)
{
    cleanupTable();
    // This removes the Qt signal connections from the manager to this controller; it does not
    // close the network link. Unlike onLeaveTable, this path emits no leaveTable.
    context_.pcmConnect.QObject::disconnect(this);
    emit stopSound();
}

void TableController::tableJoin(const JoinTarget& target)
{
    if (!ptModel_)
        return;
    // A friend at this same table needs no move: the viewer gets a message and the table stays up.
    if (target.room_id == pgData_.gameRoomId) {
        context_.pControl.regErrorPopup(
            {.upper = u"Hold'em Message"_s, .mess = u"Your friend is currently at this table!"_s});
        return;
    }
    context_.pControl.updateLobbyTabs(u"normal"_s);
    // The target has to be stored before onLeaveTable, which emits leaveTable: a listener that
    // goes on to the new room needs these fields by then. setUpTable clears joiningContact on
    // arrival.
    pgData_.nNewRoomId = target.room_id;
    pgData_.newServerId = target.server_id;
    pgData_.joiningContact = true;
    onLeaveTable();
}

void TableController::endTurnOf(int seat)
{
    // Both pointers are used unchecked, so callers need a table that is up. The model goes first
    // because the betting panel is drawn from the state that this call changes.
    ptModel_->endTurnOf(seat);
    ptView_->showViewerBet();
}

void TableController::sendChat(const QString& line)
{
    // A model implies a view, since setUpTable provides both, so this one test is enough. The
    // reverse does not hold: the view outlives the table.
    if (ptModel_)
        ptView_->sendChat(line);
}

void TableController::resetJackpotBet()
{
    if (ptView_)
        ptView_->jackpots().clearBoxes();
}

void TableController::onShowFriendSelectorTC()
{
    if (ptView_)
        ptView_->showFriendSelectorOpen(true);
}

void TableController::onHideFriendSelectorTC()
{
    if (ptView_)
        ptView_->showFriendSelectorOpen(false);
}

std::optional<TableFacts> TableController::currentTable() const
{
    if (!ptModel_)
        return std::nullopt;
    return TableFacts{.room = ptModel_->room,
                      .nMinBuyIn = ptModel_->nMinBuyIn,
                      .nBuyFee = ptModel_->nBuyFee,
                      .nOwner = ptModel_->nOwner,
                      .nHandId = static_cast<double>(ptModel_->nHandId),
                      .aUsers = {ptModel_->aUsers.cbegin(), ptModel_->aUsers.cend()}};
}

std::shared_ptr<const PokerUser> TableController::getUserByQid(const QString& qid) const
{
    // The search covers the seated players, not those who were dealt in and have left. The
    // returned shared pointer keeps the record alive even if the player leaves meanwhile.
    return ptModel() ? ptModel()->findPlayer(qid, &PokerUser::qid) : nullptr;
}

std::shared_ptr<const PokerUser> TableController::getUserBySit(int sit) const
{
    return ptModel() ? ptModel()->findPlayer(sit, &PokerUser::nSit) : nullptr;
}

qsizetype TableController::isFriendPlayingCount() const
{
    // Each listed qid is looked up among the seated players, so the count is 0 without a table,
    // and a qid listed twice would count twice.
    return std::ranges::count_if(pgData_.aFriendQids,
                                 [this](const QString& qid) { return getUserByQid(qid) != nullptr; });
}

bool TableController::isViewerAllowedToSeeGiftId(int giftId) const
{
    const GiftItem* gift = GiftLibrary::GetInst().GetGift(QString::number(giftId));
    // A gift is hidden only when nHideGifts is non-zero, the library knows the gift and its
    // mbUserFilter is set. An unknown id therefore counts as visible.
    return pgData_.nHideGifts == 0 || !gift || !gift->mbUserFilter;
}

bool TableController::isUserMuted(const QString& qid) const
{
    // Mutes live in the model, so they end with the table, and without one nobody counts as muted.
    return ptModel_ && ptModel_->isUserMuted(qid);
}

void TableController::muteToggle(const QString& qid, bool mute)
{
    if (ptModel_)
        ptModel_->muteToggle(qid, mute ? MuteAction::Add : MuteAction::Remove);
}

void TableController::onAddBuddy(const QString& qid)
{
    if (ptView_)
        ptView_->outgoingBI(qid);
}

void TableController::updateInbox()
{
    if (ptView_)
        ptView_->updateInbox();
}

void TableController::onBuyEmoPressed(bool forTable)
{
    // This only records the press, under a tracking name that depends on forTable; nothing is
    // bought here.
    context_.pControl.record(
        pgData_.GetSignedTrackingUrl(forTable ? u"o:Table:BuyEmoTable:2009-03-17"_s : u"o:Table:BuyEmo:2009-03-17"_s));
}

void TableController::onBuyDrinksPressed(bool forTable)
{
    context_.pControl.record(pgData_.GetSignedTrackingUrl(forTable ? u"o:Table:BuyDrinksTable:2009-03-17"_s
                                                                   : u"o:Table:BuyDrink:2009-03-17"_s));
}

} // namespace holdem
