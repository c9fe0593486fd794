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

    Chips minBuyIn() const { return 10 * blinds.big; }
    Chips maxBuyIn() const { return 400 * blinds.small; }
    std::chrono::seconds turnTime() const { return kind == Kind::Fast ? 12s : 20s; }
    bool isForRent() const { return kind == Kind::Private && !owner; }
    /// Room ids are kept far from table numbers, because a join request may carry either.
    int roomId() const { return 100'000 + number; }
};

} // namespace holdem::house
