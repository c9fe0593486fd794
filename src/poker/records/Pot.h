#pragma once

#include "platform/core/Convert.h"

namespace holdem {

/// One pot of the running hand.
struct Pot {
    int nPotId = 0; ///< 0 is the main pot; the side pots follow in the server's order.
    Amount nAmt = 0;
};

} // namespace holdem
