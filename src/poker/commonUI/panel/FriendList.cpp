/*
 * Fills the tile list with a cell for each entry that fits its height, and with none while it is
 * hidden.
 */
#include "poker/commonUI/panel/FriendList.h"

#include "poker/commonUI/panel/FriendSelectorCell.h"

namespace holdem {
namespace {

constexpr QSizeF kCell = FriendSelectorCell::kSize;

} // namespace

FriendList::FriendList() : TileList({0, 0, kCell.width(), 0}, kCell)
{
    setCells<FriendSelectorCell>([this](FriendSelectorCell& cell, CellState state) {
        // A cell can be prepared again for another entry; unique connections keep one click from
        // being passed on twice.
        connect(&cell, &FriendSelectorCell::joinUser, this, &FriendList::joinUser, Qt::UniqueConnection);
        connect(&cell, &FriendSelectorCell::inviteUser, this, &FriendList::inviteUser, Qt::UniqueConnection);
        cell.drawLayout(entries_.at(state.index));
    });
    connect(this, &Node::shownChanged, this, &FriendList::layOutCells);
}

void FriendList::setEntries(FriendEntries entries)
{
    entries_ = std::move(entries);
    layOutCells();
}

void FriendList::fitToEntries()
{
    const QSizeF fitting(kCell.width(), kCell.height() * double(entries_.size()));
    if (size() == fitting)
        return;
    setRect({pos(), fitting});
    layOutCells();
}

void FriendList::layOutCells()
{
    // Rounds down, so a row that fits only in part is left out: a height of 3.5 cells gives three
    // rows.
    const auto rows = qsizetype(size().height() / kCell.height());
    setCount(isShown() ? std::min(entries_.size(), rows) : 0);
}

} // namespace holdem
