#pragma once

#include "house/rules/Hand.h"

namespace holdem::house {

/// The best five of a player's seven cards.
struct Strength {
    HandCode code;
    Cards cards;
};

/// How one pot is paid.
struct Payout {
    struct Share {
        int seat = 0;
        Chips amount = 0;
        Chips fee = 0; ///< What the payout's fee takes from the winner's even share of its amount.
    };

    int pot = 0; ///< 0 is the main pot.
    Chips amount = 0;
    Chips fee = 0; ///< The fee and the shares add up to the amount, the fees of the shares to the fee.
    std::vector<Share> shares;
};

struct Outcome {
    std::vector<Payout> payouts;   ///< The main pot first.
    std::map<int, Strength> shown; ///< By seat; empty when all but one have folded.
    /// The last pots, those that nobody left in the hand can win: no fee, and shares that give each player back what
    /// he put in.
    std::vector<Payout> givenBack;
};

/// Decides a hand that is over. Pots open to the same players are settled as one, with one fee of at most three big
/// blinds and one split, though each keeps its payout, with its part of the fee in proportion to its amount. Odd chips
/// go to the winners nearest the button's left; no flop, no fee.
Outcome settle(const Hand& hand, int feePercent);

} // namespace holdem::house
