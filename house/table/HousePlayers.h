#pragma once

// The players that the house seats itself: who they are, how they bet and how they keep company.

#include "house/table/Table.h"

namespace holdem::house {

/// The account of the house player with this index, opened on first use.
Account& housePlayer(Backend& backend, int index);

/// Sits down with 60 to 160 big blinds, if the balance allows.
void seatHousePlayer(Table& table, Account& account, int seat, Dice& dice);

/// An allowed action for the player in turn, judged from their own cards and the board alone.
Action decide(const Hand& hand, Dice& dice);

/// Between two hands, one of the house players may chat, show an emoticon, tip another or ask a person to be buddies.
void mingle(Table& table, Dice& dice);

} // namespace holdem::house
