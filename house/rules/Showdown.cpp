#include "house/rules/Showdown.h"

#include <algorithm>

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

} // namespace

Outcome settle(const Hand& hand, int feePercent)
{
    Outcome outcome;
    for (const Hand::Player& player : hand.players()) {
        if (player.live() && hand.liveCount() > 1)
            outcome.shown[player.seat] = bestFive(hand.cardsOf(player));
    }

    for (const Pot& pot : hand.pots()) {
        Payout payout{.pot = int(outcome.payouts.size() + outcome.givenBack.size()), .amount = pot.amount};
        if (pot.seats.empty()) {
            for (const auto& [seat, amount] : pot.givenBack)
                payout.shares.push_back({seat, amount});
            outcome.givenBack.push_back(std::move(payout));
            continue;
        }
        if (!hand.board().empty())
            payout.fee = std::min(pot.amount * feePercent / 100, feeCapInBlinds * hand.blinds().big);

        const std::vector<int> winners = winnersOf(pot, outcome.shown);
        const Chips prize = pot.amount - payout.fee;
        for (const int seat : winners) {
            const bool getsOddChip = std::ssize(payout.shares) < prize % std::ssize(winners);
            payout.shares.push_back({seat, prize / std::ssize(winners) + (getsOddChip ? 1 : 0)});
        }
        outcome.payouts.push_back(std::move(payout));
    }
    return outcome;
}

} // namespace holdem::house
