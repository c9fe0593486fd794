/*
 * Shows the players of one table as tiles, filled on demand from a copy of the list.
 */
#include "poker/lobby/view/SeatedPlayersFrame.h"

#include "platform/scene/Text.h"
#include "poker/lobby/view/ImageCells.h"

namespace holdem {
namespace {

constexpr QSizeF kContent{240, 120};

} // namespace

SeatedPlayersFrame::SeatedPlayersFrame()
    : DrawFrame(kContent.width(), kContent.height(), true, false),
      tableName(add<Text>(u"tableName"_s, u"Table: Big Guns"_s, TextStyle{.size = 11, .color = rgb(0xFFFFFF)},
                          QRectF(140, -20, 102, 20)))
{
    renderTitle(u"AT THIS TABLE"_s);
    add<CustomCellBg>(u"listBackground"_s, kContent);
    tlSeatedPlayers_ = add<TileList>(u"tlSeatedPlayers"_s, QRectF({}, kContent), SeatedPlayersImageCell::kSize);
    tlSeatedPlayers_->scrollBar().setSurface(Surface::Paper);
    tlSeatedPlayers_->setCells<SeatedPlayersImageCell>(
        [this](SeatedPlayersImageCell& cell, CellState state) { cell.fill(players_.at(state.index)); });
}

void SeatedPlayersFrame::setPlayers(const QList<PlayerTile>& players)
{
    // Emptied before the swap, because cells read `players_` by index. Going from nine players to
    // three, a cell still asking for index 8 would be out of range.
    tlSeatedPlayers_->setCount(0);
    players_ = players;
    tlSeatedPlayers_->setCount(players_.size());
}

} // namespace holdem
