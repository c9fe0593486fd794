#pragma once

// A count of who wins what, written apart from the house's own pots, to hold them to.

#include "house/rules/Hand.h"

namespace holdem::house {

/// What each player of a hand that is over ends it with, counted chip level by chip level, as standard side pots: each
/// layer of the stakes goes to the best live hand that put in all of it, and back to whoever put it in when there is
/// none, or when nobody else put anything into it. Neighbouring layers open to the same players make one pot, with one
/// fee and one split. `before` is what each seat had before the blinds, `putIn` all that it put into the middle.
std::map<int, Chips> countedStacks(const Hand& hand, const std::map<int, Chips>& before,
                                   const std::map<int, Chips>& putIn, int feePercent);

} // namespace holdem::house
