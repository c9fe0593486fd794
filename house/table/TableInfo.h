#pragma once

#include "house/backend/Account.h"
#include "house/rules/Hand.h"
#include "platform/core/Clock.h"
#include "poker/records/Seats.h"

#include <QDate>

namespace holdem::house {

/// What the lobby knows of a table.
struct TableInfo {
    enum class Kind { Public, Fast, Vip, Private };

    int number = 0;
    QString name;
    Kind kind = Kind::Public;
    Blinds blinds{100, 200};
    int seats = kSeatCount;
    bool open = true;
    Chips entryFee = 0; ///< Taken on top of each buy-in.

    // Of a rented private table.
    Account* owner = nullptr;
    QString password;
    QDate expires;

    /// Ten big blinds to 400 small ones, and never more than a full table's share of the most chips a table holds.
    Chips minBuyIn() const { return 10 * blinds.big; }
    Chips maxBuyIn() const { return std::min(400 * blinds.small, largestSeatShare()); }
    /// So many chips that a full table of such buy-ins holds no more than the largest amount.
    Chips largestSeatShare() const { return kLargestChips / seats; }
    std::chrono::seconds turnTime() const { return kind == Kind::Fast ? 12s : 20s; }
    bool isForRent() const { return kind == Kind::Private && !owner; }
    /// Room ids are kept far from table numbers, because a join request may carry either.
    int roomId() const { return 100'000 + number; }
};

/// Why a renter's blinds and number of seats make no table that anyone could sit at; nothing when they make one.
inline Refusal rentalRefusal(Blinds blinds, int seats)
{
    constexpr Chips widestBlindRatio = 40; // beyond it the smallest buy-in exceeds the largest
    if (seats < 2 || seats > kSeatCount)
        return u"The blinds or the number of seats are not valid."_s;
    if (const TableInfo table{.blinds = blinds, .seats = seats}; table.minBuyIn() > table.largestSeatShare())
        return u"At %1 seats the big blind can be at most %2: the smallest buy-in, ten big blinds, may not pass %3."_s
            .arg(seats)
            .arg(chipsText(table.largestSeatShare() / 10), chipsText(table.largestSeatShare()));
    if (blinds.small < 1 || blinds.big < blinds.small || blinds.big > widestBlindRatio * blinds.small)
        return u"The blinds or the number of seats are not valid."_s;
    return {};
}

} // namespace holdem::house
