#pragma once

#include "platform/core/Convert.h"
#include "platform/core/Timer.h"
#include "platform/scene/Node.h"

namespace holdem {

class ChipLabel;

/// A bet or a pot: a column of its five highest chips and a label. The node stands at the stack's spot.
/// A new stack shows nothing until one of the three ways of appearing is called.
class ChipStack : public Node {
public:
    enum class Kind { Bet, Pot };

    ChipStack(Amount amount, Kind kind, QPointF spot);

    /// The chips are thrown in from `start`, a point of the parent, and then sort themselves into the column.
    void pile(QPointF start);
    /// The chips rise into the column one by one.
    void stackUp(double delay);
    /// Everything is there at once.
    void standInstantly();

    Amount stackVal() const { return stackVal_; }
    /// After `delay` seconds the chips fade and the stack is built again for the new amount.
    void updateChips(Amount amount, double delay);
    /// Flies to `target`, a point of the parent, and dissolves there.
    void chipsToPot(QPointF target, double delay);
    /// After `delay` seconds, fades the chips away and then disposes of the stack.
    void dissolveChips(double delay = 0);

private:
    void makeChips();
    QPointF placeOf(int chip) const;
    void fadeChips(double delay);

    Kind kind_;
    Amount stackVal_;
    Node* column_;
    ChipLabel* theLabel_;
    Timer next_; ///< the next stage of the running animation
};

} // namespace holdem
