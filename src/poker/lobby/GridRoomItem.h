#pragma once

#include "platform/core/Convert.h"

#include <QString>

namespace holdem {

struct RoomItem;

/// One row of the room grid: a table's values as they stood when the list arrived. The texts are made on demand, so
/// only the rows in view are ever formatted.
struct GridRoomItem {
    GridRoomItem(const RoomItem& room, bool cashTable);

    /// What the column of that field shows: "NO", "ID", "Room", "Min", "Max", "Stakes", "Fee", "Players", "Jackpot" or
    /// "Status". Empty for a field that this kind of row does not have.
    QString text(QStringView field) const;

    /// The number with "," between groups of three digits; a fraction is cut or padded to two digits.
    static QString gridComma(double value);

    bool isCashTable;
    QString Room;
    QString Status;
    double ID;
    double NO;
    double sitPlayers;
    double maxPlayers;
    Amount Jackpot;

    // Of a cash table; 0 in every tournament row.
    Amount Min = 0;
    Amount Max = 0;
    Amount smallBlind = 0;
    Amount bigBlind = 0;

    // Of a tournament; 0 in every cash row.
    Amount entryFee = 0;
    Amount hostFee = 0;
};

} // namespace holdem
