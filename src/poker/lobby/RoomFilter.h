#pragma once

#include "poker/core/DisplayMode.h"
#include "poker/lobby/GridRoomItem.h"

#include <QList>

namespace holdem {

class FlashCookie;

/// Which tables the player has asked not to see. The choice is kept from one run to the next.
struct RoomFilter {
    static RoomFilter load(const FlashCookie& store);
    /// Stores the choices that count in that mode.
    void save(const FlashCookie& store, DisplayMode mode) const;

    /// The rows that stay, in their order.
    QList<GridRoomItem> apply(QList<GridRoomItem> rows) const;

    bool hideEmpty = false;
    bool hideFull = false;   ///< Cash tables only.
    bool hideRunning = true; ///< Tournaments only.
};

} // namespace holdem
