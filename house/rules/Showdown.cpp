#include "house/rules/Showdown.h"

#include <algorithm>
#include <span>

namespace holdem::house {
namespace {

constexpr int feeCapInBlinds = 3;

/// Drops one card after the other that the hand does not need.
Strength bestFive(Cards cards)
{
    const HandCode code = PossibleHands::evaluate(cards);
    for (size_t index = cards.size(); index-- > 0 && cards.size() > 5;) {
        Cards fewer = cards;
        fewer.erase(fewer.begin() + std::ptrdiff_t(index));
        if (PossibleHands::evaluate(fewer) == code)
            cards = std::move(fewer);
    }
    return {code, cards};
}

std::vector<int> winnersOf(const Pot& pot, const std::map<int, Strength>& shown)
{
    if (pot.seats.size() == 1)
        return pot.seats;
    const auto codeOf = [&shown](int seat) { return shown.at(seat).code; };
    const HandCode best = codeOf(std::ranges::max(pot.seats, {}, codeOf));
    std::vector<int> winners = pot.seats;
    std::erase_if(winners, [&](int seat) { return codeOf(seat) != best; });
    return winners;
}

/// Splits the amount evenly; the odd chips go one each in turn from `next` on, which is left where the turn stopped.
/// Splitting the parts of a sum with one `next` gives each the same as splitting the sum at once.
std::vector<Chips> splitEvenly(Chips amount, size_t count, size_t& next)
{
    std::vector<Chips> parts(count, amount / Chips(count));
    for (Chips odd = amount % Chips(count); odd > 0; --odd, next = (next + 1) % count)
        ++parts[next];
    return parts;
}

/// Settles pots that are open to the same players as one pot, with one fee and one split. Each keeps a payout of its
/// own, because the table shows them apart: its part of the fee is in proportion to its amount.
void settleAsOne(std::span<const Pot> pots, int firstNumber, const Hand& hand, int feePercent, Outcome& outcome)
{
    Chips total = 0;
    for (const Pot& pot : pots)
        total += pot.amount;
    const Chips fee =
        hand.board().empty() ? 0 : std::min(scaled(total, feePercent, 100), feeCapInBlinds * hand.blinds().big);
    const std::vector<int> winners = winnersOf(pots.front(), outcome.shown);

    Chips below = 0;
    size_t nextOddChip = 0;
    for (int number = firstNumber; const Pot& pot : pots) {
        Payout payout{.pot = number++, .amount = pot.amount};
        payout.fee = scaled(fee, below + pot.amount, total) - scaled(fee, below, total);
        below += pot.amount;
        // A winner's part of the fee is what it takes from his even share of the pot, whose odd chips go in the same
        // order as those of the prizes: so the parts never fall below nothing and add up to the fee.
        size_t firstOddChip = nextOddChip;
        const std::vector<Chips> evenShares = splitEvenly(pot.amount, winners.size(), firstOddChip);
        const std::vector<Chips> prizes = splitEvenly(pot.amount - payout.fee, winners.size(), nextOddChip);
        for (size_t index = 0; index < winners.size(); ++index)
            payout.shares.push_back({winners[index], prizes[index], evenShares[index] - prizes[index]});
        outcome.payouts.push_back(std::move(payout));
    }
}

/// Pots that nobody left in the hand can win go back, without a fee, to those who put chips in them.
void giveBack(std::span<const Pot> pots, int firstNumber, Outcome& outcome)
{
    for (int number = firstNumber; const Pot& pot : pots) {
        Payout payout{.pot = number++, .amount = pot.amount};
        for (const auto& [seat, amount] : pot.givenBack)
            payout.shares.push_back({seat, amount});
        outcome.givenBack.push_back(std::move(payout));
    }
}

} // namespace

Outcome settle(const Hand& hand, int feePercent)
{
    Outcome outcome;
    for (const Hand::Player& player : hand.players()) {
        if (player.live() && hand.liveCount() > 1)
            outcome.shown[player.seat] = bestFive(hand.cardsOf(player));
    }

    // Neighbouring pots are open to the same players where a player all-in walked out between them.
    const std::vector<Pot> pots = hand.pots();
    for (auto first = pots.begin(); first != pots.end();) {
        const auto end = std::find_if(first, pots.end(), [&](const Pot& pot) { return pot.seats != first->seats; });
        const int number = int(first - pots.begin());
        if (first->seats.empty())
            giveBack({first, end}, number, outcome);
        else
            settleAsOne({first, end}, number, hand, feePercent, outcome);
        first = end;
    }
    return outcome;
}

} // namespace holdem::house
