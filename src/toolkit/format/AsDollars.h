#pragma once

#include "platform/core/Convert.h"

/// The money format of balances and profile figures.
namespace holdem::AsDollars {

/// "1,234" or "1,234.50"; abbreviated, "1.2 M" from a million up. What is no number gives "0".
QString giveMe(Amount amount, bool abbreviate = false, bool withCents = false);

} // namespace holdem::AsDollars
