// The table screen's layout, the life of one table on it, and the panels around the felt.
// The operations of a hand are in TableViewHand.cpp.

#include "poker/table/view/TableView.h"

#include "platform/controls/Button.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Text.h"
#include "poker/table/asset/BettingControls.h"
#include "poker/table/asset/DealerPuck.h"
#include "poker/table/asset/OptionsPanel.h"
#include "poker/table/asset/TableInfo.h"
#include "poker/table/asset/TurnClock.h"
#include "poker/table/view/JackpotBoard.h"
#include "poker/table/view/TableLayout.h"
#include "poker/table/view/TableViewParts.h"
#include "toolkit/SafeImageLoader.h"

namespace holdem {
namespace {

using namespace table_layout;

constexpr int kBackgroundAttempts = 2;

} // namespace

TableView::TableView()
{
    setHitArea(Stage::kRect); // nothing beneath the table takes the pointer
    buildLayers();
    buildControls();
}

TableView::~TableView() = default;

// Children added later lie above the earlier ones, so the order of these calls is the stacking
// order, from the felt picture up to overlay_. The layers stay when a table ends; its controllers
// fill them and empty them again.
void TableView::buildLayers()
{
    bgCont_ = add(u"bgCont"_s);
    add<Shape>(u"bar"_s, kBar, theme::kBar)
        ->add<Shape>({}, QRectF(kBar.topLeft(), QSizeF(kBar.width(), 1)), theme::kOutline);
    dealerPuck_ = add<DealerPuck>(u"dealerPuck"_s);
    seatCont_ = add(u"seatCont"_s);
    clock_ = add<TurnClock>(u"clock"_s);
    emoCont_ = add(u"emoCont"_s); // beneath the cards and chips, so that it never hides a rank or an amount
    dummyCards_ = add(u"dummyCards"_s);
    dummyCards_->setPointerEnabled(false);
    cardCont_ = add(u"cardCont"_s);
    chipCont_ = add(u"chipCont"_s);
    winCont_ = add(u"winCont"_s);
    giftCont_ = add(u"giftCont"_s);
    statCont_ = add(u"statCont"_s);
    bubleCont_ = add(u"bubleCont"_s);
    wonCont_ = add(u"wonCont"_s); // an amount won is read over everything on the felt
    wonCont_->setPointerEnabled(false);
    controls_ = add(u"controls"_s);
    invCont_ = add(u"invCont"_s);
    btnCont_ = add(u"btnCont"_s);
    joinCont_ = add(u"joinCont"_s);
    chatCont_ = add(u"chatCont"_s);
    overlay_ = add(u"overlay"_s);

    connect(clock_, &TurnClock::remind, this, [this](int seat) { emit clockSound(u"PlayRemindSound"_s, seat); });
    connect(clock_, &TurnClock::hurry, this, [this](int seat) { emit clockSound(u"playHurrySound"_s, seat); });
}

// Needs the layers first, since the jackpot board and the options panel use overlay_. These
// controls live as long as the view, so their signals are connected once, here.
void TableView::buildControls()
{
    tableInfo_ = controls_->add<TableInfo>(u"tableInfo"_s);
    curChat_ = controls_->add<Text>(u"curChat"_s, QString(), theme::kLabel, QRectF(402, 424, 252, 26));

    jackpots_ = controls_->add<JackpotBoard>(u"jackpots"_s, *overlay_);
    connect(jackpots_, &JackpotBoard::betJackpotPressed, this, &TableView::betJackpotPressed);

    auto* chatIcon = controls_->add<Button>(u"chatIcon"_s, u"Chat"_s, QRectF(16, 476, 68, 30));
    // The button is there between tables too, when no chat exists to open.
    connect(chatIcon, &Node::clicked, this, [this] {
        if (table_)
            table_->chatCtrl.open();
    });
    auto* emoIcon = controls_->add<Button>(u"emoIcon"_s, QString(), QRectF(90, 476, 68, 30));
    emoIcon->setIcon(u"tableView/smile"_s, 20);
    connect(emoIcon, &Node::clicked, this, &TableView::onEmoPressed);
    emoIcon_ = emoIcon;

    betControls_ = controls_->add<BettingControls>(u"betControls"_s);
    betControls_->setPos(400, 450);
    connect(betControls_, &BettingControls::callPressed, this, &TableView::callPressed);
    connect(betControls_, &BettingControls::foldPressed, this, &TableView::foldPressed);
    connect(betControls_, &BettingControls::raisePressed, this, &TableView::raisePressed);

    opPanel_ = overlay_->add<OptionsPanel>(u"opPanel"_s);
    connect(opPanel_, &OptionsPanel::leavePressed, this, &TableView::leave);
    connect(opPanel_, &OptionsPanel::standPressed, this, &TableView::standUp);
    connect(opPanel_, &OptionsPanel::updatePressed, this, &TableView::updateTable);
    auto* menu = controls_->add<Button>(u"btn_oppanel"_s, QString(), QRectF(10, 8, 34, 30));
    menu->setIcon(u"tableView/menu"_s);
    connect(menu, &Node::clicked, this, [this] { opPanel_->show(); });
}

// Tears down the last table before building the next, so that the two never share the layers.
// table_ must be set before the calls that follow, as connectTable and loadBackground read through
// it. The dealer and the bets that the model already holds are then put on the felt.
void TableView::initView(const std::shared_ptr<TableModel>& model)
{
    cleanupTable();
    table_ = std::make_unique<Table>(*this, model);
    connectTable();
    loadBackground(kBackgroundAttempts);

    betControls_->setLabels(model->langs);
    opPanel_->setTable(*model);
    // The flag is false only for a room of type Tournament whose nTourneyId is -1.
    tableInfo_->setTable(*model->room, model->room->gameType != u"Tournament" || model->nTourneyId != -1);
    setDealer(model->nDealerSit);
    showSeated(model->viewerUser() != nullptr);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (const PokerUser* player = playerAt(seat); player && player->nCurBet > 0)
            table_->chipCtrl.makeChipsFromPlayer(seat, player->nCurBet, true);
        checkPhoneUser(seat);
    }
}

// The senders are parts of table_, so these connections end with it and each new table needs them
// made again.
void TableView::connectTable()
{
    connect(&table_->cardCtrl, &CardController::cardDealt, this, &TableView::cardDealt);
    connect(&table_->chickletCtrl, &ChickletController::sitPressed, this, &TableView::sitPressed);
    connect(&table_->chickletCtrl, &ChickletController::vipBadgePressed, this, &TableView::vipBadgePressed);
    connect(&table_->chatCtrl, &ChatController::lineEntered, this, &TableView::sendChat);
    connect(&table_->chatCtrl, &ChatController::emoPressed, this, &TableView::onEmoPressed);
    connect(&table_->chatCtrl, &ChatController::muteChanged, this, &TableView::muteMod);
    connect(&table_->giftCtrl, &GiftController::giftPressed, this, &TableView::giftPressed);
    connect(&table_->giftCtrl, &GiftController::iphonePressed, this, &TableView::iphonePressed);
    connect(&table_->invCtrl, &InviteController::invitePressed, this, &TableView::invitePressed);
    connect(&table_->joinCtrl, &JoinUserController::refreshPressed, this, &TableView::refreshJoinUserPressed);
    connect(&table_->joinCtrl, &JoinUserController::joinPressed, this, &TableView::joinUserPressed);
    connect(&table_->buttons, &ReserveButtons::friendNetPressed, this, &TableView::friendNetPressed);
    connect(&table_->buttons, &ReserveButtons::reportPressed, this, &TableView::reportPressed);
    connect(&table_->buttons, &ReserveButtons::soundMutePressed, this, [this] {
        // Flips the model's flag and keeps the new value: from unmuted, mute is true, the icon is
        // shown muted and toggleMuteSound(true) goes out.
        const bool mute = table_->ptModel->bTableSoundMute = !table_->ptModel->bTableSoundMute;
        table_->buttons.showMuted(mute);
        emit toggleMuteSound(mute);
    });
}

// Tries again through itself after a failure: called with 2, it retries with 1, and the call with
// 0 returns at the guard. That return comes before the layer is emptied, so the last picture node
// stays. An empty address loads nothing.
void TableView::loadBackground(int attemptsLeft)
{
    const QString address = table_->ptModel->sTableUrl;
    if (attemptsLeft == 0 || address.isEmpty())
        return;
    bgCont_->disposeChildren();
    auto* picture = bgCont_->add<SafeImageLoader>(u"felt"_s, address);
    picture->fitTo({kBar.width(), kBar.top()});
    // A picture taken off the layer meanwhile must not retry: after cleanupTable there is no
    // table_ to read the address from, and after a new load the retry would replace the newer
    // picture.
    connect(picture, &SafeImageLoader::failed, this, [this, attemptsLeft, picture] {
        if (picture->parentNode())
            loadBackground(attemptsLeft - 1);
    });
    // Started after the connect, so that a failure reported during the call is not missed.
    picture->load(address);
}

// Returns the view to its state without a table; it also runs before the first one, when table_ is
// already null. The table's controllers go first and clear their own layers. The controls that
// outlast a table are then reset one by one, so a new one that shows table data needs a line here.
void TableView::cleanupTable()
{
    table_.reset();
    bgCont_->disposeChildren();
    clock_->stopCount();
    dealerPuck_->putAway();
    curChat_->setText({});
    jackpots_->reset();
    opPanel_->hide();
    betControls_->reset();
    showViewerBet();
}

void TableView::showSeated(bool seated)
{
    // The emoticon menu and the buddy requests are answered only for a player at the table.
    emoIcon_->setEnabled(seated);
    // The icon belongs to the view and is set in any case; the chat and the inbox exist only with
    // a table.
    if (table_) {
        table_->chatCtrl.enableEmo(seated);
        table_->invCtrl.setActive(seated);
    }
}

void TableView::leave()
{
    // Cleaned up before the signal: a receiver that opened another table at once would otherwise
    // have it torn down on return.
    cleanupTable();
    emit leaveTable();
}

// A player returned here also proves that table_ exists, since he was read through it. sendEmo,
// sendGift2, updateUserGift2 and checkPhoneUser rely on this and do not test table_ themselves.
const PokerUser* TableView::playerAt(int seat) const
{
    return hasSeat(seat) ? table_->ptModel->getUserBySit(seat) : nullptr;
}

const Pot* TableView::potAt(int id) const
{
    return table_ ? table_->ptModel->getPotById(id) : nullptr;
}

void TableView::newChatMessage(const QString& name, const QString& text, const QString& qid)
{
    if (!table_)
        return;
    // The strip gets the text on one line, with runs of spaces and line breaks reduced to single
    // spaces; the chat log gets it unaltered.
    curChat_->setText(text.simplified());
    table_->chatCtrl.addChatMessage(qid, name, text);
}

void TableView::sendChat(const QString& text)
{
    chatCont_->hide();
    emit chatEntered(text);
}

void TableView::onEmoPressed()
{
    chatCont_->hide();
    emit emoPressed();
}

void TableView::sendEmo(int fromSeat, int toSeat, int id)
{
    if (!playerAt(fromSeat))
        return;
    // The first digit of the id picks the kind: 105 shows at a seat, 210 plays over the table, and
    // 300 or -1 does nothing. Only the first kind needs a receiver.
    const QChar kind = QString::number(id).front();
    if (kind == u'1' && playerAt(toSeat))
        table_->emoCtrl.sendEmo2(fromSeat, toSeat, id);
    else if (kind == u'2')
        table_->emoCtrl.sendEmo(id);
}

void TableView::sendGift2(int fromSeat, int toSeat, int giftId)
{
    // The gift layer indexes its seat places without a check, so both seats are tested here.
    if (playerAt(fromSeat) && playerAt(toSeat))
        table_->giftCtrl.sendGift2(fromSeat, toSeat, giftId);
}

void TableView::updateUserGift2(bool hideGifts, int seat, int giftId)
{
    if (playerAt(seat))
        table_->giftCtrl.placeGift2(hideGifts, seat, giftId);
}

void TableView::checkPhoneUser(int seat)
{
    if (const PokerUser* player = playerAt(seat); player && player->sClientType == u"iPhone")
        table_->giftCtrl.setPhoneIcon(seat);
}

void TableView::showMuteList()
{
    if (table_)
        table_->chatCtrl.muteListUp();
}

void TableView::showWaitList()
{
    if (table_)
        table_->chatCtrl.waitListUp();
}

void TableView::incomingBI(const QString& qid)
{
    if (table_)
        sendEnvelope(qid, table_->ptModel->viewer.qid);
}

void TableView::outgoingBI(const QString& qid)
{
    if (table_)
        sendEnvelope(table_->ptModel->viewer.qid, qid);
}

// The callers have tested table_. Unless the model finds a user for both qids, no envelope flies.
// It goes on into the inbox when the receiver is the viewer's own user, compared by pointer.
void TableView::sendEnvelope(const QString& fromQid, const QString& toQid)
{
    const TableModel& model = *table_->ptModel;
    const PokerUser* from = model.getUserByQid(fromQid);
    const PokerUser* to = model.getUserByQid(toQid);
    if (from && to)
        table_->invCtrl.sendBI(from->nSit, to->nSit, to == model.viewerUser());
}

void TableView::updateInbox()
{
    if (table_)
        table_->invCtrl.checkInbox();
}

void TableView::refreshJoinUser(JoinList list)
{
    if (!table_)
        return;
    // The button's count is read from the model, so the list there must be changed before this
    // call.
    table_->joinCtrl.updateJoinUserList(list);
    table_->buttons.refreshJoinButton(list);
}

void TableView::showJoinPanels()
{
    if (table_)
        table_->joinCtrl.showPanels();
}

void TableView::showJoinRefresh(JoinList list, bool shown)
{
    if (table_)
        table_->joinCtrl.showRefreshButton(list, shown);
}

void TableView::showFriendSelectorOpen(bool open)
{
    if (table_)
        table_->buttons.showSelectorOpen(open);
}

void TableView::updateBlinds()
{
    if (table_)
        tableInfo_->updateBlinds(*table_->ptModel->room);
}

void TableView::upExpDate(int days)
{
    if (!table_)
        return;
    RoomItem& room = *table_->ptModel->room;
    // An invalid expiry date stays invalid after addDays, and expDate then keeps its text. A valid
    // one is written into the table's model, with no leading zero on the day.
    if (const QDate later = room.expiryDate().addDays(days); later.isValid())
        room.expDate = later.toString(u"yyyy-MM-d");
    tableInfo_->updateExpiry(room);
}

} // namespace holdem
