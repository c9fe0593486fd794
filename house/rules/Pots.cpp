#include "house/rules/Pots.h"

#include <algorithm>
#include <set>

namespace holdem::house {

std::vector<Pot> buildPots(const std::vector<Stake>& stakes)
{
    std::set<Chips> levels;
    Chips highest = 0;
    for (const Stake& stake : stakes) {
        if ((stake.allIn && stake.live) || stake.lineShown)
            levels.insert(stake.amount);
        highest = std::max(highest, stake.amount);
    }
    // The last pot holds what was put in above the last line: by those with chips behind, or by those who walked out.
    levels.insert(highest);

    std::vector<Pot> pots;
    Chips below = 0;
    for (const Chips level : levels) {
        Pot pot;
        for (const Stake& stake : stakes) {
            if (stake.live && stake.amount >= level)
                pot.seats.push_back(stake.seat);
        }
        for (const Stake& stake : stakes) {
            const Chips part = std::max<Chips>(0, std::min(stake.amount, level) - below);
            pot.amount += part;
            if (pot.seats.empty() && part > 0)
                pot.givenBack[stake.seat] = part;
        }
        if (pot.amount > 0)
            pots.push_back(std::move(pot));
        below = level;
    }
    return pots;
}

} // namespace holdem::house
