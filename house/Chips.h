#pragma once

#include "platform/core/Convert.h"

#include <QLocale>

#include <optional>

namespace holdem::house {

/// An amount of play money. The house counts in whole chips, so its sums are exact.
using Chips = qint64;

/// Reads an amount that a client sent. Nothing for a fraction, a negative or absurd amount, or no number at all.
inline std::optional<Chips> toChips(QStringView text)
{
    constexpr Chips largest = Chips(1) << 50;
    const auto amount = toExactInteger(text);
    return amount && *amount >= 0 && *amount <= largest ? amount : std::nullopt;
}

/// An amount in a text for the player, its digits grouped in threes: "50,000".
inline QString chipsText(Chips amount)
{
    return QLocale(QLocale::English).toString(amount);
}

/// Why a request was not carried out, in words for the player; nothing when it was.
using Refusal = std::optional<QString>;

} // namespace holdem::house
