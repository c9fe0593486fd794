#pragma once

#include "platform/core/Convert.h"
#include "platform/core/Timer.h"
#include "platform/scene/Node.h"

namespace holdem {

class Text;

/// An amount in its short form on a small pill, centred on its origin, that can count up.
class ChipLabel : public Node {
public:
    enum class Kind { Bet, Pot, Payout };

    ChipLabel(Amount amount, Kind kind);

    /// Counts from the last total to `amount`, in more steps the further it is.
    void countUp(Amount amount);

private:
    void showAmount(Amount amount);

    Text* text_;
    Amount theTotal_;
    int stepsLeft_ = 0;
    Timer counter_;
};

} // namespace holdem
