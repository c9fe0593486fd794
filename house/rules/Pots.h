#pragma once

#include "house/Chips.h"

#include <vector>

namespace holdem::house {

/// What one player has put into the middle during a hand.
struct Stake {
    int seat = 0;
    Chips amount = 0;
    bool live = true; ///< false once folded
};

struct Pot {
    Chips amount = 0;
    std::vector<int> seats; ///< who can win it, in the order of the stakes
};

/// The main pot and the side pots, main first. Chips of folded players stay in the pots they reached.
std::vector<Pot> buildPots(const std::vector<Stake>& stakes);

} // namespace holdem::house
