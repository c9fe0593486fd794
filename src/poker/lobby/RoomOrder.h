#pragma once

#include "poker/lobby/GridRoomItem.h"

#include <QList>

namespace holdem {

/// Orders the rows by a column's field, and rows that tie by a fixed chain of further fields. Rows that still tie keep
/// their order, as all do for a field that has no chain. Texts go by character code; not-a-number ranks lowest.
void sortRooms(QList<GridRoomItem>& rows, const QString& field, bool descending);

} // namespace holdem
