#include "house/rules/Showdown.h"

#include <algorithm>
#include <numeric>
#include <ranges>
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
    // An uncontested pot goes to its one seat, who need not have shown a hand.
    if (pot.seats.size() == 1)
        return {pot.seats.front()};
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

/// Hands out a pot's part of the fee to the winners who still owe the most of theirs: each is given what he owes above
/// the lowest level that the fee reaches, and what is left goes a chip each to those at that level whose parts are the
/// smallest, in order among equals. So what they owe stays within a chip of each other, and so do their parts of this
/// pot. None is given more than he owes or than his even share of the pot. Returns each winner's part, which `given`
/// takes in too.
std::vector<Chips> shareOut(Chips fee, std::span<const Chips> evenShares, std::span<const Chips> owed,
                            std::span<Chips> given)
{
    const size_t count = owed.size();
    const auto partAt = [&](size_t winner, Chips level) {
        const Chips room = std::max(Chips(0), std::min(owed[winner], evenShares[winner]) - given[winner]);
        return std::clamp(owed[winner] - given[winner] - level, Chips(0), room);
    };
    const auto takenAt = [&](Chips level) {
        Chips taken = 0;
        for (size_t winner = 0; winner < count; ++winner)
            taken += partAt(winner, level);
        return taken;
    };
    // The lowest level at which the fee covers all that the winners owe above it.
    const Chips level = *std::ranges::partition_point(std::views::iota(Chips(0), std::ranges::max(owed)),
                                                      [&](Chips candidate) { return takenAt(candidate) > fee; });
    const Chips left = fee - takenAt(level);
    std::vector<Chips> parts(count);
    std::vector<size_t> atLevel;
    for (size_t winner = 0; winner < count; ++winner) {
        parts[winner] = partAt(winner, level);
        if (partAt(winner, level - 1) > parts[winner])
            atLevel.push_back(winner);
    }
    std::ranges::stable_sort(atLevel, {}, [&parts](size_t winner) { return parts[winner]; });
    for (const size_t winner : std::span(atLevel).first(std::min(size_t(left), atLevel.size())))
        ++parts[winner];
    for (size_t winner = 0; winner < count; ++winner)
        given[winner] += parts[winner];
    return parts;
}

/// Settles pots that are open to the same players as one pot, with one fee and one split. Each keeps a payout of its
/// own, because the table shows them apart. Each winner owes his even share of the one fee; the smaller pots take of it
/// about as much as their amounts make of the whole, and the largest pot what each winner still owes. A winner's part
/// of a pot's fee comes out of his even share of that pot.
void settleAsOne(std::span<const Pot> pots, int firstNumber, const Hand& hand, int feePercent, Outcome& outcome)
{
    Chips total = 0;
    for (const Pot& pot : pots)
        total += pot.amount;
    const Chips fee =
        hand.board().empty() ? 0 : std::min(scaled(total, feePercent, 100), feeCapInBlinds * hand.blinds().big);
    const std::vector<int> winners = winnersOf(pots.front(), outcome.shown);
    const size_t count = winners.size();

    // What each winner owes of the fee: the even share of all the pots less his prize, the odd chips of both first
    // after the button. So the parts differ by a chip at most and add up to the fee.
    size_t oddChip = 0;
    const std::vector<Chips> evenOfAll = splitEvenly(total, count, oddChip);
    oddChip = 0;
    const std::vector<Chips> prizeOfAll = splitEvenly(total - fee, count, oddChip);
    std::vector<Chips> owed(count);
    for (size_t index = 0; index < count; ++index)
        owed[index] = evenOfAll[index] - prizeOfAll[index];

    // The even shares of the pots, their odd chips in turn, add up to the even shares of all of them.
    std::vector<Chips> fees;
    std::vector<std::vector<Chips>> evenShares;
    Chips below = 0;
    oddChip = 0;
    for (const Pot& pot : pots) {
        fees.push_back(scaled(fee, below + pot.amount, total) - scaled(fee, below, total));
        below += pot.amount;
        evenShares.push_back(splitEvenly(pot.amount, count, oddChip));
    }
    // The smaller pots are shared out first, where an even share may leave too little room; the largest pot then takes
    // what each winner still owes.
    std::vector<size_t> bySize(pots.size());
    std::iota(bySize.begin(), bySize.end(), size_t(0));
    std::ranges::stable_sort(bySize, {}, [&](size_t index) { return pots[index].amount; });
    std::vector<Chips> given(count);
    std::vector<std::vector<Chips>> parts(pots.size());
    for (const size_t index : std::span(bySize).first(bySize.size() - 1))
        parts[index] = shareOut(fees[index], evenShares[index], owed, given);
    for (size_t winner = 0; winner < count; ++winner)
        parts[bySize.back()].push_back(owed[winner] - given[winner]);

    // A payout's fee is what its shares were told, so that its chips add up to the pot whatever the parts came to.
    for (size_t index = 0; index < pots.size(); ++index) {
        Payout payout{.pot = firstNumber + int(index), .amount = pots[index].amount};
        for (size_t winner = 0; winner < count; ++winner) {
            const Chips part = parts[index][winner];
            payout.fee += part;
            payout.shares.push_back({winners[winner], evenShares[index][winner] - part, part});
        }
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
