#include "house/rules/Pots.h"

#include <algorithm>
#include <set>

namespace holdem::house {

std::vector<Pot> buildPots(const std::vector<Stake>& stakes)
{
    std::set<Chips> levels;
    for (const Stake& stake : stakes) {
        if (stake.live)
            levels.insert(stake.amount);
    }

    std::vector<Pot> pots;
    Chips below = 0;
    for (const Chips level : levels) {
        // The top pot also takes what a player who walked out had staked above every live player.
        const bool top = level == *levels.rbegin();
        Pot pot;
        for (const Stake& stake : stakes) {
            pot.amount += std::max<Chips>(0, (top ? stake.amount : std::min(stake.amount, level)) - below);
            if (stake.live && stake.amount >= level)
                pot.seats.push_back(stake.seat);
        }
        if (pot.amount > 0)
            pots.push_back(std::move(pot));
        below = level;
    }
    return pots;
}

} // namespace holdem::house
