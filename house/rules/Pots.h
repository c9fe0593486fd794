#pragma once

#include "house/Chips.h"

#include <map>
#include <vector>

namespace holdem::house {

/// What one player has put into the middle during a hand.
struct Stake {
    int seat = 0;
    Chips amount = 0;
    bool live = true;       ///< false once folded
    bool allIn = false;     ///< has nothing behind, so can win no more from anyone than this amount
    bool lineShown = false; ///< was all-in and still in the hand when the chips were gathered
};

struct Pot {
    Chips amount = 0;
    std::vector<int> seats;         ///< who can win it, in the order of the stakes; nobody for the chips that go back
    std::map<int, Chips> givenBack; ///< by seat, when nobody can win it: what goes back to each who put it in
};

/// The main pot and the side pots, main first. Each pot is what every player put in between two all-in stakes, and can
/// be won by the live players who covered it. A live player with chips behind covers everything: folded chips above
/// the last all-in are his to win. Chips of folded players stay in the pots they reached. The stake of an all-in player
/// who walks out stays a line between two pots once the table has shown it, so that the pots on the table never merge.
/// The last pots may be ones that nobody left in the hand can win: they stay on the table with the others until the
/// hand is paid.
std::vector<Pot> buildPots(const std::vector<Stake>& stakes);

} // namespace holdem::house
