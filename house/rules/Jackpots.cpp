/*
 * Works out what a full house or better wins from the two pools and takes it out at once, so the
 * next hand is paid from what remains.
 */
#include "house/rules/Jackpots.h"

#include <algorithm>

namespace holdem::house {

Jackpots::Prize Jackpots::pay(const Strength& hand, Chips sideBet)
{
    constexpr std::array linesAboveRoyal{2, 1, 0, 0}; // by suit

    const HandCategory category = hand.code.category;
    if (category < HandCategory::FullHouse)
        return {};
    const int line = int(category) - int(HandCategory::FullHouse) +
                     (category == HandCategory::RoyalFlush ? linesAboveRoyal[hand.cards[0].suit] : 0);
    // A side bet of 100 on the second line asks for 25,000, or whatever less the pool holds.
    const Prize prize{scaled(automatic, kRates[line].percent, 100),
                      std::min(sideBets, sideBet * kRates[line].multiplier)};
    automatic -= prize.automatic;
    sideBets -= prize.sideBet;
    return prize;
}

} // namespace holdem::house
