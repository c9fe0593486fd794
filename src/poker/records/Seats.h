#pragma once

// Seat and pot numbers, and the check that a number from the server passes before it indexes anything.

#include "platform/core/Convert.h"

#include <optional>

namespace holdem {

inline constexpr int kSeatCount = 9;
inline constexpr int kPotCount = 8;

/// No seat; in a sit request, any seat.
inline constexpr int kNoSeat = -1;
/// No pot.
inline constexpr int kNoPot = -1;

/// The seat 0 to 8; nothing for any other number, not-a-number included.
inline std::optional<int> seatIndex(double number)
{
    return toIndex(number, kSeatCount);
}

/// The pot 0 to 7; nothing for any other number.
inline std::optional<int> potIndex(double number)
{
    return toIndex(number, kPotCount);
}

} // namespace holdem
