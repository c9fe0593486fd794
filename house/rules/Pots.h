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
    bool allIn = false;     ///< has nothing behind, so the stake ends one pot and opens the next
    bool lineShown = false; ///< parted two pots on the table when the chips were gathered
};

struct Pot {
    Chips amount = 0;
    std::vector<int> seats;         ///< who can win it, in the order of the stakes; nobody for the chips that go back
    std::map<int, Chips> givenBack; ///< by seat, when nobody can win it: what goes back to each who put it in
};

/// The main pot and the side pots, main first. Each pot is what every player put in between two lines, the stakes of
/// the live players all-in, and can be won by the live players who matched all of it. Chips of folded players stay in
/// the pots they reached. A line that the table has shown stays where it is when its player walks out, so that the pots
/// on the table never merge. The last pots may be ones that nobody left in the hand matched, such as the bet of a
/// player who walked out before anyone called it: they stay on the table with the others until the hand is paid, and
/// then go back to those who put them in.
std::vector<Pot> buildPots(const std::vector<Stake>& stakes);

} // namespace holdem::house
