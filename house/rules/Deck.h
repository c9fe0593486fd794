#pragma once

#include "poker/records/PossibleHands.h"

#include <QString>

#include <map>
#include <random>
#include <vector>

namespace holdem::house {

/// The source of chance of one table. Each has its own, so play at one never changes the cards of another.
using Dice = std::mt19937_64;

using Card = PossibleHands::Card;
using Cards = std::vector<Card>;

/// Reads cards written as "Ah Td 2c". Throws std::invalid_argument for anything else.
Cards parseCards(const QString& text);
QString cardsText(const Cards& cards);

/// Every card of one hand, fixed before it starts.
struct Deal {
    std::map<int, Cards> holes; ///< by seat
    Cards board;
};

/// Fills `deal` up to two cards for each of `seats` and five for the board, from a shuffled rest of the deck.
Deal completeDeal(Deal deal, const std::vector<int>& seats, Dice& dice);

} // namespace holdem::house
