#pragma once

#include "poker/lobby/LobbyEntries.h"
#include "toolkit/frame/DrawFrame.h"

namespace holdem {

class Text;
class TileList;

/// The players at the selected table.
class SeatedPlayersFrame : public DrawFrame {
public:
    SeatedPlayersFrame();

    void setPlayers(const QList<PlayerTile>& players);

    Text* const tableName;

private:
    TileList* tlSeatedPlayers_;
    QList<PlayerTile> players_;
};

} // namespace holdem
