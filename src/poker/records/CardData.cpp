/*
 * Settles the suit once, on construction, but keeps the rank's text as given and judges it only in
 * `rank()`.
 */
#include "poker/records/CardData.h"

#include "platform/core/Convert.h"

#include <utility>

namespace holdem {

CardData::CardData(QString rank, double suit)
    : sCard(std::move(rank)), nSuit(toIndex(suit, Clubs + 1).value_or(Unknown))
{
}

CardData::CardData(double rank, double suit) : CardData(numberText(rank), suit) {}

int CardData::rank() const
{
    const int rank = toIndex(toNumber(sCard), Ace + 1).value_or(0);
    // A 1 gives 0 too; an ace has to come as 14.
    return rank > LowAce ? rank : 0;
}

} // namespace holdem
