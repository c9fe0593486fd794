#pragma once

#include "house/Chips.h"

#include <map>
#include <vector>

namespace holdem::house {

/// What one player has put into the middle during a hand.
struct Stake {
    int seat = 0;
    Chips amount = 0;
    bool live = true;   ///< false once folded
    bool allIn = false; ///< has nothing behind, so can win no more from anyone than this amount
};

struct Pot {
    Chips amount = 0;
    std::vector<int> seats; ///< who can win it, in the order of the stakes
};

/// How the stakes of a hand are shared out.
struct Pots {
    std::vector<Pot> pots; ///< the main pot first
    /// By seat: what was put in above every live player who is all-in, when no live player has chips. Nobody can win
    /// it, so it goes back.
    std::map<int, Chips> unclaimed;
};

/// Each pot is what every player put in between two all-in stakes of live players, and can be won by the live players
/// who covered it. A live player with chips behind covers everything: folded chips above the last all-in are his to
/// win. Chips of folded players stay in the pots they reached.
Pots buildPots(const std::vector<Stake>& stakes);

} // namespace holdem::house
