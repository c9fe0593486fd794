#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Literals.h"

namespace holdem::house {

/// How a house is set up.
struct Options {
    quint16 webPort = 0;           ///< 0 picks a free port.
    quint16 gamePort = 0;          ///< Of the first casino; the second takes the next one. 0 picks free ports.
    quint32 seed = 1;              ///< Decides the cards and the whims of the house players.
    double pace = 1;               ///< Above 0; 2 halves every pause. A person's time to act stays the same.
    QString password = u"poker"_s; ///< Of "demo", "guest" and the rented tables.
    bool housePlayers = true;      ///< Without them every table starts empty.
    int tables = 0;                ///< Empty public tables are added to the first casino up to this number.
    int friends = 3;               ///< Of "demo".
    int feePercent = 2;            ///< Of a pot that saw the flop, three big blinds at most.
    bool keepLog = true;           ///< Whether the requests received are remembered.

    Milliseconds paced(Milliseconds pause) const { return Milliseconds(qRound64(double(pause.count()) / pace)); }
};

} // namespace holdem::house
