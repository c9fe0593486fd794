#pragma once

// Requests of a player at a table.

#include "platform/core/Convert.h"
#include "poker/records/Seats.h"

#include <QString>

namespace holdem {

/// Asks for the table's state and the hand under way.
struct SReplayState {};

struct SSit {
    Amount buyIn = 0;
    int sitId = kNoSeat; ///< `kNoSeat` lets the server choose.
};

/// Sends nothing: the server has no command for it.
struct SSitShootout {
    Amount buyIn = 0;
    int sitId = kNoSeat;
    double round = 0;
};

struct SStandUp {
    QString jt;
};

struct SAction {
    Amount chips = 0; ///< -1 for a fold.
    QString action;   ///< "c" to check or call, "f" to fold, "r" to raise.
    QString jt;
};

struct SBetJackpot {
    QString action; ///< The chosen box, "1" to "3", or "-1" for none.
};

struct SGetUsersInRoom {
    QString userId;
    int roomId = 0;
};

struct SGetUsersWaiting {
    QString userId;
    int roomId = 0;
};

/// A chat line to everyone in the room; it comes back as `RReceiveChat`.
struct SSendChat {
    QString sMsg;
};

/// An error report about one hand.
struct SReport {
    int periode = 0;
    QString mes;
    double rid = 0; ///< The table number.
};

} // namespace holdem
