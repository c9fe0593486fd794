#pragma once

// Chips on their way across the table. Both kinds dispose of themselves when they are over.

#include "platform/core/Convert.h"
#include "platform/scene/Node.h"

#include <QPointer>

namespace holdem {

/// A cloud of chips that flies from one point to another.
class ChipFlury : public Node {
public:
    /// Chips that join a bet, or with `wonLayer` a win, whose amount then shows at the end point on that layer.
    ChipFlury(Amount amount, QPointF start, QPointF end, Node* wonLayer = nullptr);
    ~ChipFlury() override;

private:
    QPointer<Node> label_; ///< Its layer may take it first.
};

/// A stack that slides from one seat to another, where its amount rises in large type.
class ChipGift : public Node {
public:
    ChipGift(Amount amount, QPointF start, QPointF end);
};

} // namespace holdem
