#include "house/rules/Pots.h"

#include <algorithm>
#include <set>

namespace holdem::house {

Pots buildPots(const std::vector<Stake>& stakes)
{
    std::set<Chips> levels;
    for (const Stake& stake : stakes) {
        if (stake.live && stake.allIn)
            levels.insert(stake.amount);
    }

    Pots result;
    Chips below = 0;
    for (const Chips level : levels) {
        Pot pot;
        for (const Stake& stake : stakes) {
            pot.amount += std::max<Chips>(0, std::min(stake.amount, level) - below);
            if (stake.live && (!stake.allIn || stake.amount >= level))
                pot.seats.push_back(stake.seat);
        }
        if (pot.amount > 0)
            result.pots.push_back(std::move(pot));
        below = level;
    }

    // Above the last all-in, only those with chips behind can still win.
    Pot top;
    for (const Stake& stake : stakes) {
        top.amount += std::max<Chips>(0, stake.amount - below);
        if (stake.live && !stake.allIn)
            top.seats.push_back(stake.seat);
    }
    if (top.amount == 0)
        return result;
    if (top.seats.empty()) {
        for (const Stake& stake : stakes) {
            if (stake.amount > below)
                result.unclaimed[stake.seat] += stake.amount - below;
        }
    }
    result.pots.push_back(std::move(top));
    return result;
}

} // namespace holdem::house
