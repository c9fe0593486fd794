#pragma once

#include "platform/controls/DataGrid.h"
#include "poker/lobby/GridRoomItem.h"
#include "poker/records/Langs.h"

namespace holdem {

/// The list of tables. It shows the rows as it is given them, and neither sorts nor filters.
class RoomGrid : public DataGrid {
public:
    explicit RoomGrid(Langs langs);

    // The column sets. The rows stay.
    void loadPointGames() { install(Columns::Cash); }
    void loadFastGames() { install(Columns::Fast); }
    void loadTourney() { install(Columns::Tournament); }

    void setRooms(QList<GridRoomItem> rooms);
    const QList<GridRoomItem>& rooms() const { return rooms_; }

private:
    enum class Columns { Cash, Fast, Tournament };

    void install(Columns set);
    QList<Column> columnsOf(Columns set) const;

    Langs langs_;
    std::optional<Columns> installed_;
    QList<GridRoomItem> rooms_;
};

} // namespace holdem
