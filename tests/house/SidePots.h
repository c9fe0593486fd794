#pragma once

// A count of who wins what, written apart from the house's own pots, to hold them to.

#include "house/rules/Hand.h"

#include <set>

namespace holdem::house {

/// What each player of a hand that is over ends it with, counted chip level by chip level: each layer of the stakes
/// goes to the best live hand that put in all of it, and back to whoever put it in when there is none, or when nobody
/// else put anything into it. Neighbouring layers open to the same players make one pot, unless
/// the stake of a player in `allInSeen` parts them: one who was seen all-in, with his chips gathered, while still in
/// the hand. `before` is what each seat had before the blinds, `putIn` all that it put into the middle.
std::map<int, Chips> countedStacks(const Hand& hand, const std::map<int, Chips>& before,
                                   const std::map<int, Chips>& putIn, const std::set<int>& allInSeen, int feePercent);

} // namespace holdem::house
