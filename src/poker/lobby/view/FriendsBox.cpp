/*
 * Shows friends as picture tiles and network contacts as a list of labels, in the same place.
 * BshowFriendList in the shared model says which of the two counts: the switch methods write it,
 * and selectedPlayer() and requestRefresh() read it. Joining and refreshing are only announced
 * through raised(), so whoever receives the event has to ask the box for the selection.
 */
#include "poker/lobby/view/FriendsBox.h"

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/scene/Text.h"
#include "poker/lobby/LobbyModel.h"
#include "poker/lobby/view/ImageCells.h"

#include <algorithm>

namespace holdem {
namespace {

constexpr QRectF kList{10, 38, 240, 2 * MyFriendsImageCell::kSize.height()};

// The list's index is used directly on the entries, so these must be the ones the list was last
// filled from. The result is a copy and outlives a change of the list.
std::optional<FriendTile> selectionOf(const TileList& list, const QList<FriendTile>& entries)
{
    return list.selectedIndex() < 0 ? std::nullopt : std::optional(entries.at(list.selectedIndex()));
}

} // namespace

FriendsBox::FriendsBox(LobbyModel& model) : model_(model)
{
    add<Panel>(u"plate"_s, QRectF(0, 0, kList.right() + 10, kList.bottom() + 48), Panel::Kind::Floating);
    friendsOn_ = addFace(u"friendsOn"_s, u"FRIENDS"_s, kList.left(), true);
    networksOn_ = addFace(u"networksOn"_s, u"NETWORKS"_s, kList.center().x(), true);
    addFace(u"networksOff"_s, u"NETWORKS"_s, kList.center().x(), false)->hide();

    networkList_ = add<List>(u"networkList"_s, kList, Surface::Paper);
    budList_ = add<TileList>(u"budList"_s, kList, MyFriendsImageCell::kSize);
    // Moved to the bottom of the children, since it would otherwise lie over what the list already
    // holds.
    budList_->insertChild(budList_->add<CustomCellBg>(u"background"_s, kList.size()), 0);
    budList_->scrollBar().setSurface(Surface::Paper);
    budList_->setCells<MyFriendsImageCell>(
        [this](MyFriendsImageCell& cell, CellState state) { cell.fill(tiles_.at(state.index), state); });

    refresh_ = add<Button>(u"refresh"_s, model.langs["l_refresh"], QRectF(kList.left(), kList.bottom() + 9, 100, 30));
    joinUser_ = add<Button>(u"joinUser"_s, u"Join"_s, QRectF(kList.right() - 100, kList.bottom() + 9, 100, 30),
                            ButtonKind::Gold);
    connect(joinUser_, &Node::clicked, this, [this] {
        if (selectedPlayer())
            emit raised(LVEvent::JOIN_USER);
    });
    // Besides setting up the first view, this writes the model: building a box puts
    // BshowFriendList back to true.
    switchToFriends();
}

void FriendsBox::showFriends(const QList<FriendTile>& friends)
{
    // The cells read tiles_ by index, so the tiles are replaced before the count; a cell that the
    // new count brings in then finds its entry.
    tiles_ = friends;
    budList_->setCount(tiles_.size());
}

void FriendsBox::setContacts(const QList<FriendTile>& contacts)
{
    contacts_ = contacts;
    QStringList labels;
    for (const FriendTile& contact : contacts)
        labels.append(contact.label);
    networkList_->setLabels(labels);
}

void FriendsBox::updateNetworkGrid()
{
    showFriends(model_.networkObj);
}

std::optional<FriendTile> FriendsBox::selectedFriend() const
{
    return selectionOf(*budList_, tiles_);
}

std::optional<FriendTile> FriendsBox::selectedPlayer() const
{
    return model_.BshowFriendList ? selectedFriend() : selectionOf(*networkList_, contacts_);
}

bool FriendsBox::selectPlayingFriend(const QString& uid)
{
    // The const view keeps the shared list from being copied and gives iterators that match
    // cbegin() and cend(). Of tiles with the same uid the first is taken, and a failed search
    // leaves the selection as it was.
    const auto tile = std::ranges::find(std::as_const(tiles_), uid, &FriendTile::uid);
    if (tile == tiles_.cend() || tile->isInLobby())
        return false;
    budList_->setSelectedIndex(static_cast<int>(tile - tiles_.cbegin()));
    return true;
}

void FriendsBox::setToggle(Toggle toggle, bool withRefresh)
{
    friendsOn_->setVisible(toggle == Toggle::Friends);
    networksOn_->setVisible(toggle == Toggle::Networks);
    refresh_->setVisible(withRefresh);
}

// The button stays in view at half opacity and takes no input.
void FriendsBox::hideJoinButton(bool hidden)
{
    joinUser_->setOpacity(hidden ? 0.5 : 1);
    joinUser_->setPointerEnabled(!hidden);
    joinUser_->setEnabled(!hidden);
}

void FriendsBox::switchToFriends()
{
    model_.BshowFriendList = true;
    setToggle(Toggle::Friends, !model_.useQuadrinForFriends);
    showFriends(model_.friendsObj);
    budList_->show();
    networkList_->hide();
}

void FriendsBox::switchToNetworks()
{
    // Set before the signal below, so that a receiver that asks for the selection is already
    // answered from the contacts.
    model_.BshowFriendList = false;
    setToggle(Toggle::Networks, !model_.useQuadrinForNetwork);
    networkList_->show();
    if (!model_.useQuadrinForNetwork)
        emit raised(LVEvent::REFRESH_NETWORK);
    else if (!model_.networkObj.isEmpty())
        budList_->hide();
}

void FriendsBox::requestRefresh()
{
    emit raised(model_.BshowFriendList ? LVEvent::REFRESH_FRIEND : LVEvent::REFRESH_NETWORK);
}

// The flag picks only the colour; showing and hiding is left to the caller. Each face takes half
// the list's width, 120, so two fit side by side.
Node* FriendsBox::addFace(const QString& name, const QString& label, double x, bool on)
{
    return add<Text>(name, label, theme::kCaption.sized(12).colored(on ? theme::kGold : theme::kMuted),
                     QRectF(x + 2, 8, kList.width() / 2, 24));
}

} // namespace holdem
