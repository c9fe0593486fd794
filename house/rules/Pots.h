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
    std::vector<int> seats; ///< who can win it, in the order of the stakes; nobody for the chips that go back
};

/// How the stakes of a hand are shared out.
struct Pots {
    /// The main pot first. When no live player has chips, what was put in above every live player who is all-in makes
    /// a last pot that nobody can win; it stays on the table with the others until the hand is paid.
    std::vector<Pot> pots;
    /// By seat: what that last pot gives back to those who put it in.
    std::map<int, Chips> unclaimed;
};

/// Each pot is what every player put in between two all-in stakes of live players, and can be won by the live players
/// who covered it. A live player with chips behind covers everything: folded chips above the last all-in are his to
/// win. Chips of folded players stay in the pots they reached.
Pots buildPots(const std::vector<Stake>& stakes);

} // namespace holdem::house
