/*
 * Cuts the stakes at each distinct amount put in, lowest first, and makes every slice either a
 * refund or part of a pot. The pots are paid only once all are built, since a later slice may
 * still grow the last one.
 */
#include "SidePots.h"

#include <set>

namespace holdem::house {

std::map<int, Chips> countedStacks(const Hand& hand, const std::map<int, Chips>& before,
                                   const std::map<int, Chips>& putIn, int feePercent)
{
    struct Layer {
        Chips amount = 0;
        std::vector<int> open;
    };
    std::map<int, Chips> stacks;
    std::set<Chips> levels;
    for (const auto& [seat, amount] : putIn) {
        stacks[seat] = before.at(seat) - amount;
        levels.insert(amount);
    }
    std::vector<Layer> pots;
    Chips low = 0;
    for (const Chips high : levels) {
        Layer layer;
        std::vector<int> payers;
        for (const Hand::Player& player : hand.players()) {
            // Every player of the hand needs an entry in putIn, even if it is 0: at() throws
            // otherwise.
            const Chips put = putIn.at(player.seat);
            // With low 100 and high 300, a stake of 500 gives 200 and one of 100 gives 0.
            const Chips part = std::min(put, high) - std::min(put, low);
            if (part > 0)
                payers.push_back(player.seat);
            layer.amount += part;
            if (player.live() && put >= high)
                layer.open.push_back(player.seat);
        }
        if (layer.open.empty() || (layer.open.size() == 1 && payers == layer.open)) {
            // No stake ends between two levels, so each payer put in exactly high - low.
            for (const int seat : payers)
                stacks[seat] += high - low;
        } else if (!pots.empty() && pots.back().open == layer.open) {
            pots.back().amount += layer.amount;
        } else {
            pots.push_back(layer);
        }
        low = high;
    }

    for (const Layer& pot : pots) {
        // The fee rounds down: 2% of 850 is 17.
        const Chips fee = hand.board().empty() ? 0 : std::min(pot.amount * feePercent / 100, 3 * hand.blinds().big);
        std::vector<int> winners;
        std::optional<HandCode> best;
        for (const int seat : pot.open) {
            const HandCode code = PossibleHands::evaluate(hand.cardsOf(*hand.player(seat)));
            // Equal hands pass both tests, so they join the winners already listed.
            if (pot.open.size() > 1 && best && code < *best)
                continue;
            if (pot.open.size() > 1 && (!best || *best < code))
                winners.clear();
            best = code;
            winners.push_back(seat);
        }
        const Chips prize = pot.amount - fee;
        // Odd chips go one each to the first winners in the order of hand.players(): 833 between
        // two is 417 and 416.
        for (size_t index = 0; index < winners.size(); ++index)
            stacks[winners[index]] += prize / Chips(winners.size()) + (Chips(index) < prize % Chips(winners.size()));
    }
    return stacks;
}

} // namespace holdem::house
