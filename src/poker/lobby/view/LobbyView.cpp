/*
 * Builds the lobby screen from its child nodes, fills them from the shared model and turns clicks,
 * header releases and selection changes into signals. The constructor creates the parts first,
 * then connects them, then loads the model's values and sets up the screen for its mode. After
 * that the public methods push model changes into the parts. The view writes back little: it
 * clears the selected table and passes a chosen casino to the model. Sorting, filtering and
 * joining leave as signals for a listener to act on.
 */
#include "poker/lobby/view/LobbyView.h"

#include "platform/controls/Button.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/List.h"
#include "platform/scene/Clip.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "poker/lobby/LobbyModel.h"
#include "poker/lobby/view/CasinoPicker.h"
#include "poker/lobby/view/FriendsBox.h"
#include "poker/lobby/view/Layout.h"
#include "poker/lobby/view/LobbyPanel.h"
#include "poker/lobby/view/NoticeLine.h"
#include "poker/lobby/view/RoomGrid.h"
#include "poker/lobby/view/SeatedPlayersFrame.h"
#include "poker/lobby/view/UserBox.h"
#include "toolkit/format/StringUtility.h"

namespace holdem {
namespace {

using namespace lobbyLayout;

/// A link in the footer that ends `fromRight` before the footer's end.
std::unique_ptr<Button> footerLink(const QString& name, const QString& label, const QString& icon, double fromRight,
                                   double width)
{
    // Measured from the footer's right end: with `fromRight` 100 and `width` 52 the link spans
    // from 152 to 100 before that end. The links made below keep 14 between them, as the next one
    // to the left starts at 166.
    auto link = std::make_unique<Button>(
        label, QRectF(kFooter.right() - fromRight - width, kFooter.top(), width, kFooter.height()), ButtonKind::Link);
    link->setObjectName(name);
    link->setIcon(icon, 14);
    return link;
}

} // namespace

LobbyView::LobbyView(LobbyModel& model) : model_(model)
{
    setObjectName(u"lobbyView"_s);
    Node* background = add(u"greenBackground"_s);
    background->add<Panel>(u"header"_s, kHeader);
    background->add<Panel>(u"body"_s, kBody);

    userInfo_ = add<UserBox>(u"userInfo"_s, model);
    mcLobby_ = add<LobbyPanel>(u"mcLobby"_s, model);
    // The filters need `mcLobby_` to exist, because their scale depends on where its tabs end.
    addFilters();
    lobbyGrid = add<RoomGrid>(u"lobbyGrid"_s, model.langs);
    lobbyGrid->loadPointGames();
    event_btn_ = add<Button>(u"event_btn"_s, u"Top Event"_s, inButtonRow(kGrid.left() + 260, 122));
    event_btn_->setIcon(u"lobbyView/trophy"_s);
    casinoInfo = add<CasinoPicker>(u"casinoInfo"_s);
    addFooter();

    seatedPlayers = add<SeatedPlayersFrame>(u"seatedPlayers"_s);
    seatedPlayers->setPos(14, 396);
    friendInfo = add<FriendsBox>(u"friendInfo"_s, model);
    friendInfo->setPos(kGrid.right() - 264, kGrid.top() + 4);
    friendInfo->hide();

    // From here on each part must exist: the two connecting methods and `refreshUserInfo` use the
    // member pointers without a check. `setLobbyButtons` comes last because it decides what stays
    // visible.
    listenToButtons();
    listenToLists();
    refreshUserInfo();
    setLobbyButtons();
}

void LobbyView::addFilters()
{
    // Each box starts at x 0 and gets its place further down, once the widths of all three are
    // known. A toggle only raises the event; a listener reads the new state through `filter()`.
    const auto addBox = [this](const QString& name, const char* key, LVEvent event) {
        auto* box = add<CheckBox>(name, model_.langs[key], QRectF(0, kBody.top() + 13, 0, 18));
        connect(box, &CheckBox::toggled, this, [this, event] { emit raised(event); });
        return box;
    };
    hideFullTables_ = addBox(u"hideFullTables"_s, "l_hidefulltable", LVEvent::FULL_TABLES);
    hideRunningTables_ = addBox(u"hideRunningTables"_s, "l_hideruntable", LVEvent::RUNNING_TABLES);
    hideEmptyTables_ = addBox(u"hideEmptyTables"_s, "l_hideemptytable", LVEvent::EMPTY_TABLES);

    // Hide Full and Hide Run share a place. In a wordy language the boxes shrink to stay clear of the tabs.
    constexpr double kGap = 18;
    // The room needed is the Hide Empty box plus the wider of the two that share a place.
    const double wanted = hideEmptyTables_->width() + std::max(hideFullTables_->width(), hideRunningTables_->width());
    // If the boxes want 200 and 150 is left between the tabs and the grid's right edge, after the
    // gap, the scale is 0.75. With 250 left the quotient is 1.25 and the cap keeps them at full
    // size.
    const double scale = std::min(1.0, (kGrid.right() - mcLobby_->tabsRight() - kGap) / wanted);
    for (CheckBox* box : {hideFullTables_, hideRunningTables_, hideEmptyTables_}) {
        box->setTransformOriginPoint(0, box->height() / 2);
        box->setScale(scale);
    }

    // Placed from the right: Hide Empty ends at the grid's edge, and the other two are measured
    // from its left side. With that side at 700 and a box 120.5 wide, x is floor(579.5) - 18 =
    // 561.
    hideEmptyTables_->setX(std::floor(kGrid.right() - hideEmptyTables_->width()));
    for (CheckBox* box : {hideFullTables_, hideRunningTables_})
        box->setX(std::floor(hideEmptyTables_->x() - box->width()) - kGap);
    // Nothing else in this class shows this box again, yet `filter()` and `setFilter()` still
    // include it.
    hideRunningTables_->hide();
}

void LobbyView::addFooter()
{
    logochat_btn_ = add<Clip>(u"logochat_btn"_s);
    // Decided once, at construction. `refreshChatButton` later changes the frame but not the
    // visibility.
    logochat_btn_->setVisible(model_.chatStat == 1);
    // The order matters: frames count from 1, and `refreshChatButton` picks 1 for open and 2 for
    // closed. The closed frame holds a disabled copy of the link.
    for (const bool open : {true, false}) {
        Node* frame = logochat_btn_->addFrame(open ? u"open"_s : u"closed"_s);
        Button* link = frame->addChild(footerLink(u"link"_s, u"Chat"_s, u"lobbyView/chat"_s, 166, 52));
        link->setEnabled(open);
        raiseOnClick(link, LVEvent::onChatClick);
    }
    refreshChatButton();

    raiseOnClick(addChild(footerLink(u"getHelp_btn"_s, u"Help"_s, u"lobbyView/help"_s, 100, 52)),
                 LVEvent::onHelpButtonClick);
    // Unlike the one in the panel, this one stays while the picker shows.
    raiseOnClick(addChild(footerLink(u"mainmenu_btn"_s, u"Main Menu"_s, u"lobbyView/home"_s, 0, 86)),
                 LVEvent::onMainMenuClick);
    remark_mc_ = add<NoticeLine>(u"remark_mc"_s);
}

void LobbyView::listenToButtons()
{
    using enum LVEvent;
    // Only the `off` face of a tab is connected, so the selected tab raises nothing. Two controls
    // share CHANGE_CASINO, one in the panel and one in the user box.
    const std::pair<Node*, LVEvent> controls[] = {
        {mcLobby_->pointsTab.off, onPointsTabClick},
        {mcLobby_->fastTab.off, onFastTabClick},
        {mcLobby_->privateTab.off, onPrivateTabClick},
        {mcLobby_->vipTab.off, onVipTabClick},
        {mcLobby_->joinRoom_btn, JOIN_ROOM},
        {mcLobby_->refresh_btn, REFRESH_LIST},
        {mcLobby_->createRoom_btn, CREATE_TABLE},
        {mcLobby_->changeCasino_btn, CHANGE_CASINO},
        {mcLobby_->mainmenu_btn, onMainMenuClick},
        {mcLobby_->getMorePoints_btn, GET_MORE_CHIPS},
        {mcLobby_->getLessPoints_btn, GET_LESS_CHIPS},
        {userInfo_->changeCasino_btn, CHANGE_CASINO},
        {event_btn_, onEventClick},
    };
    for (const auto& [control, event] : controls)
        raiseOnClick(control, event);
}

void LobbyView::listenToLists()
{
    connect(lobbyGrid, &DataGrid::headerReleased, this, &LobbyView::onHeaderReleased);
    // Only marks that the coming selection change is the player's own click. `onSelectionChanged`
    // uses up the mark, so this signal has to arrive before `selectionChanged` for the click to
    // join a table.
    connect(lobbyGrid, &DataGrid::itemClicked, this, [this] { onChoose_ = true; });
    connect(lobbyGrid, &DataGrid::selectionChanged, this, &LobbyView::onSelectionChanged);

    connect(casinoInfo, &CasinoPicker::chosen, this,
            [this](const CasinoEntry& casino) { model_.chooseCasino(casino); });
    connect(casinoInfo, &CasinoPicker::connectRequested, this, [this] { emit raised(LVEvent::CONNECT_TO_NEW_CASINO); });
    connect(casinoInfo->casinoList, &List::selectionChanged, this, [this](int index) {
        // `value` gives a default entry for an index outside the list, such as -1 when nothing is
        // selected.
        const CasinoEntry casino = model_.casinoListData.value(index);
        emit casinoSelected({casino.data, casino.label, toWhole(casino.id)});
    });

    // Signal to signal: events of the friends box leave as if this view had raised them.
    connect(friendInfo, &FriendsBox::raised, this, &LobbyView::raised);
}

void LobbyView::raiseOnClick(Node* control, LVEvent event)
{
    connect(control, &Node::clicked, this, [this, event] { emit raised(event); });
}

void LobbyView::showTablesSide(bool shown)
{
    for (Node* part : std::initializer_list<Node*>{userInfo_, mcLobby_, lobbyGrid, event_btn_, hideEmptyTables_})
        part->setVisible(shown);
    // Hiding is remembered here. Once this box is hidden, a call with `shown` true leaves it
    // hidden, and only `setLobbyButtons` brings it back, in a mode that has filters.
    hideFullTables_->setVisible(shown && hideFullTables_->isVisibleTo(this));
}

void LobbyView::setLobbyButtons()
{
    // Shows the whole side first, so that the mode's own rules below have the last word on the
    // filters.
    showTablesSide(true);
    seatedPlayers->hide();
    casinoInfo->hide();

    const DisplayMode mode = model_.sLobbyMode.value();
    mcLobby_->showMode(mode, model_.bVip);
    // These modes return before the filter rules, so the boxes stay as `showTablesSide` left them.
    if (mode == DisplayMode::Tournament || mode == DisplayMode::Shootout)
        return;
    const bool withFilters = mode == DisplayMode::Challenge || mode == DisplayMode::Fast;
    hideFullTables_->setVisible(withFilters);
    hideEmptyTables_->setVisible(withFilters);
}

void LobbyView::setLobbyDisplay()
{
    // Cleared before the columns change, so no row of the old mode stays selected in the model or
    // the grid.
    resetSelection();
    // Shootout has no branch of its own and keeps the columns already installed.
    if (model_.sLobbyMode == DisplayMode::Fast)
        lobbyGrid->loadFastGames();
    else if (model_.sLobbyMode == DisplayMode::Tournament)
        lobbyGrid->loadTourney();
    else if (model_.sLobbyMode != DisplayMode::Shootout)
        lobbyGrid->loadPointGames();
    setLobbyButtons();
}

void LobbyView::loadNewServerLobby()
{
    if (model_.sLobbyMode == DisplayMode::Tournament)
        lobbyGrid->loadTourney();
    else
        lobbyGrid->loadPointGames();
    setLobbyButtons();
    // Raised last, when the columns and buttons already fit the mode.
    emit raised(LVEvent::REFRESH_LOBBY_ROOMS);
}

void LobbyView::setDefaultSubtab(const QString& name)
{
    // Case does not matter: "SitNGo" turns sitngo on and shootout off. Any other name leaves both
    // as they are.
    const QString wanted = name.toLower();
    if (wanted != u"shootout" && wanted != u"sitngo")
        return;
    LobbyPanel::setSubTab(mcLobby_->shootout_btn, wanted == u"shootout");
    LobbyPanel::setSubTab(mcLobby_->sitngo_btn, wanted == u"sitngo");
}

void LobbyView::refreshUserInfo()
{
    userInfo_->refresh(model_);
    remark_mc_->setNotice(model_.serverInfo);
    casinoInfo->playersOnline->setText(model_.langs["l_onlinenow"] + u": "_s +
                                       StringUtility::StringToMoney(model_.playersOnline));
}

void LobbyView::refreshChatButton()
{
    logochat_btn_->gotoFrame(model_.canOpenChat() ? 1 : 2);
}

RoomFilter LobbyView::filter() const
{
    return {.hideEmpty = hideEmptyTables_->isSelected(),
            .hideFull = hideFullTables_->isSelected(),
            .hideRunning = hideRunningTables_->isSelected()};
}

void LobbyView::setFilter(const RoomFilter& filter)
{
    hideEmptyTables_->setSelected(filter.hideEmpty);
    hideFullTables_->setSelected(filter.hideFull);
    hideRunningTables_->setSelected(filter.hideRunning);
}

void LobbyView::resetSelection()
{
    model_.nSelectedTable = -1;
    lobbyGrid->setSelectedIndex(-1);
}

void LobbyView::autoSelectRoom()
{
    // With two rows or fewer nothing is selected.
    if (lobbyGrid->rooms().size() <= 2)
        return;
    lobbyGrid->setSelectedIndex(1);
    // Called directly, so that the table is reported as selected. As `onChoose_` is set only by a
    // click, this alone does not ask to join.
    onSelectionChanged(1);
}

void LobbyView::onHeaderReleased(const QString& field)
{
    // A newly chosen column starts ascending for NO and Room and descending for the others.
    // Releasing the header of the current sort column flips its direction: Players first asks for
    // descending, then, once the model has recorded that, for ascending.
    const bool startsAscending = field == u"NO" || field == u"Room";
    emit sortTables({field, field == model_.currentSortDataField ? !model_.currentSortDescending : !startsAscending});
}

void LobbyView::onSelectionChanged(int row)
{
    // The row must be a valid index, since `at` does not accept -1.
    const int roomId = toWhole(lobbyGrid->rooms().at(row).ID);
    emit tableSelected({roomId});
    showTableInfo(roomId);
    // The table is announced before the request to join it. `exchange` clears the mark before the
    // signal goes out, so one click asks to join once.
    if (std::exchange(onChoose_, false))
        emit raised(LVEvent::JOIN_ROOM);
}

void LobbyView::showTableInfo(int roomId)
{
    // An unknown id gives a null room, and the title then ends after the colon.
    const RoomItemPtr room = model_.aRoomsById.value(roomId);
    seatedPlayers->hide();
    seatedPlayers->tableName->setText(model_.langs["l_table"] + u": "_s + (room ? room->roomName : QString()));
}

void LobbyView::updateSeatedPlayersGrid()
{
    seatedPlayers->setPlayers(model_.seatedPlayersGridData);
}

void LobbyView::showCasinoList()
{
    // Drops what the picker held before it appears. The tables' side is not hidden here; that
    // takes `hideAll`.
    casinoInfo->reset();
    casinoInfo->show();
}

void LobbyView::updateCasinoList()
{
    casinoInfo->setCasinos(model_.casinoListData2);
}

void LobbyView::addCasinoList(const RServerList& servers)
{
    userInfo_->addCasinoList(servers);
}

} // namespace holdem
