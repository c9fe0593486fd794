#pragma once

// Messages about a table between the moves of a hand: who sits, with how many chips, and what is said. A seat is 0 to
// 8, or `kNoSeat` for whatever names no seat.

#include "platform/core/Convert.h"
#include "poker/records/PokerUser.h"

#include <QList>
#include <QStringList>

namespace holdem {

/// The state of the table that was joined.
struct RInitGameRoom {
    QList<PokerUser> aUsers;
    Amount jackpot = 0;
    QStringList payRate; ///< The jackpot's pay table, 15 entries if the server sent them all.
    Amount mjp = 0;      ///< The second jackpot.
};

/// The state of a tournament table. No reply gives it.
struct RInitTourney {
    QList<PokerUser> aUsers;
    QString tourneyMode;
};

/// A player sat down. No record comes for one who names no seat.
struct RSitJoined {
    PokerUser user;
};

struct RSitTaken {};

struct RBuyinError {
    Amount chips = 0;
};

/// The server asks the client to sit down with these chips. No record comes for an order that names no seat.
struct RBuyIn {
    int sit = 0; ///< `kNoSeat` lets the server choose.
    Amount points = 0;
};

/// A seat was left.
struct RUserLost {
    int sit = 0;
    QString jt;
};

struct RGoToLobby {};

struct RUpdateChips {
    struct Entry {
        int sit = 0;
        Amount chips = 0; ///< On the table.
        Amount total = 0;
    };

    QList<Entry> playerChips;
};

struct RSendGiftChips {
    Amount amount = 0; ///< Whole chips.
    int fromSit = 0;
    Amount fromChips = 0;
    int toSit = 0;
    Amount toChips = 0;
};

struct RRefillPoints {
    int refillPoints = 0;
    int remaining = 0; ///< The refills that are left.
};

struct ROutOfChips {};

/// A jackpot side bet was accepted.
struct RBoughtJackpot {
    int sit = 0;
    double amt = 0; ///< What the server gives as the bet's `action`; it is shown unchanged.
    Amount chips = 0;
    Amount ttlchips = 0;
};

struct RBlindChange {
    Amount blind = 0; ///< The new big blind.
};

/// The table's rental was extended.
struct RUpdateTable {
    double hari = 0; ///< By so many days.
};

/// A chat line, the viewer's own too.
struct RReceiveChat {
    QString sQid;
    QString sMessage;
    QString sUserName;
};

/// The server lists only ids, so `name` is the qid too.
struct ListedUser {
    QString qid;
    QString name;
};

struct RGetUsersInRoom {
    QList<ListedUser> userList;
};

struct RGetUsersWaiting {
    QList<ListedUser> userList;
};

} // namespace holdem
