#pragma once

#include "house/Chips.h"
#include "house/rules/Showdown.h"

#include <array>

namespace holdem::house {

/// The two prize pools, which pay for a full house or better at a showdown.
struct Jackpots {
    struct Rate {
        int percent = 0;    ///< Of the automatic pool.
        int multiplier = 0; ///< Of the side bet.
    };

    struct Prize {
        Chips automatic = 0;
        Chips sideBet = 0;
    };

    /// Full house, four of a kind, straight flush, royal flush, ruby (a royal in hearts), diamond (in diamonds).
    static constexpr std::array<Rate, 6> kRates{
        {{0, 10}, {1, 250}, {10, 1'200}, {30, 10'000}, {40, 12'000}, {50, 15'000}}};
    static constexpr std::array<Chips, 3> kSideBets{100, 500, 1'000};

    Chips automatic = 1'284'500; ///< Fed by a share of every fee; everybody plays for it.
    Chips sideBets = 25'000'000; ///< Fed by the side bets.

    /// Takes out of the pools what a hand wins.
    Prize pay(const Strength& hand, Chips sideBet);
};

} // namespace holdem::house
