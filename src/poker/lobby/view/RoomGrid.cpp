/*
 * Holds the table rows and hands their text to the grid on request, while one of three column sets
 * decides which fields appear. Rows and columns change independently.
 */
#include "poker/lobby/view/RoomGrid.h"

#include "poker/lobby/view/Layout.h"

namespace holdem {
namespace {

// The ten rows share what the header leaves of the grid's height.
constexpr double kHeaderHeight = 26;
constexpr int kRowsInView = 10;
/// Inter runs wide. At the full type sizes the last columns touch, and "Available" is cut under the pointer.
constexpr double kTypeScale = 0.9;

} // namespace

RoomGrid::RoomGrid(Langs langs) : DataGrid(lobbyLayout::kGrid), langs_(std::move(langs))
{
    constexpr TextStyle cell{.size = 14.5 * kTypeScale, .color = theme::kInk};
    setStyle({.headerHeight = kHeaderHeight,
              .rowHeight = (lobbyLayout::kGrid.height() - kHeaderHeight) / kRowsInView,
              .header = cell.sized(16 * kTypeScale).weighted(QFont::Bold),
              .cell = cell,
              .hoveredCell = cell.sized(16 * kTypeScale)});
    setRooms({});
}

void RoomGrid::setRooms(QList<GridRoomItem> rooms)
{
    rooms_ = std::move(rooms);
    // The grid asks for cells later through this callback, which reads `rooms_` by index. The
    // count must therefore match the list, so the list is stored first.
    setRowSource(rooms_.size(), [this](int row, const QString& field) { return rooms_.at(row).text(field); });
}

void RoomGrid::install(Columns set)
{
    // `installed_` starts empty, which differs from every set, so the first call does set columns.
    // Asking for the same set again does nothing.
    if (std::exchange(installed_, set) != set)
        setColumns(columnsOf(set));
}

QList<DataGrid::Column> RoomGrid::columnsOf(Columns set) const
{
    if (set == Columns::Tournament) {
        return {{u"ID"_s, u"ID"_s, 35},
                {u"Room"_s, langs_["l_room"], 140},
                {u"Fee"_s, langs_["l_fee"], 100},
                {u"Players"_s, langs_["l_player"], 70},
                {u"Status"_s, langs_["l_status"], 70}};
    }
    const auto width = [set](double cash, double fast) { return set == Columns::Cash ? cash : fast; };
    // The first entry is a key for `GridRoomItem::text`, the second a heading.
    // `LobbyView::onHeaderReleased` compares against "NO" and "Room", so those keys must change
    // together.
    return {{u"NO"_s, u"No"_s, width(30, 35)},
            {.field = u"ID"_s, .header = u"ID"_s, .width = 0, .hidden = true},
            {u"Room"_s, langs_["l_room"], width(80, 115)},
            {u"Max"_s, langs_["l_minmaxbuy"], width(100, 150)},
            {u"Stakes"_s, langs_["l_blind"], width(65, 110)},
            {u"Players"_s, langs_["l_player"], width(40, 60)},
            {u"Jackpot"_s, langs_["l_jackpot"], width(50, 70)},
            {u"Status"_s, langs_["l_status"], width(50, 65)}};
}

} // namespace holdem
