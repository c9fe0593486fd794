#pragma once

// Chips on their way across the table. Both kinds dispose of themselves when they are over.

#include "platform/core/Convert.h"
#include "platform/scene/Node.h"

namespace holdem {

/// A cloud of chips that flies from one point to another.
class ChipFlury : public Node {
public:
    enum class Kind {
        Bet,    ///< Chips that join a bet.
        Payout, ///< A win, with its amount at the end point.
    };

    ChipFlury(Amount amount, QPointF start, QPointF end, Kind kind);
};

/// A stack that slides from one seat to another, where its amount rises in large type.
class ChipGift : public Node {
public:
    ChipGift(Amount amount, QPointF start, QPointF end);
};

} // namespace holdem
