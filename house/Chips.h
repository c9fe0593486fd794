#pragma once

#include "platform/core/Convert.h"

#include <QLocale>

#include <optional>

namespace holdem::house {

/// An amount of play money. The house counts in whole chips, so its sums are exact.
using Chips = qint64;

/// The largest amount that the house takes in: a buy-in, a blind, a deposit. Sums of a few such amounts stay far
/// below 2^63; products of two of them do not, so they go through `scaled`.
inline constexpr Chips kLargestChips = Chips(1) << 50;

/// `amount * numerator / denominator`, rounded toward zero, exact where the product passes 64 bits. The quotient has to
/// fit, as it does whenever the fraction is at most one.
constexpr Chips scaled(Chips amount, Chips numerator, Chips denominator)
{
    return Chips(__int128(amount) * numerator / denominator);
}

/// Reads an amount that a client sent. Nothing for a fraction, a negative or absurd amount, or no number at all.
inline std::optional<Chips> toChips(QStringView text)
{
    const auto amount = toExactInteger(text);
    return amount && *amount >= 0 && *amount <= kLargestChips ? amount : std::nullopt;
}

/// Reads an amount that a client sent in answer to one that the house offered him: that amount itself, though a stack
/// won at the table may have grown it past the largest, or any other that `toChips` reads.
inline std::optional<Chips> toChips(QStringView text, Chips offered)
{
    if (const auto amount = toExactInteger(text); amount && *amount == offered)
        return amount;
    return toChips(text);
}

/// An amount in a text for the player, its digits grouped in threes: "50,000".
inline QString chipsText(Chips amount)
{
    return QLocale(QLocale::English).toString(amount);
}

/// Why a request was not carried out, in words for the player; nothing when it was.
using Refusal = std::optional<QString>;

} // namespace holdem::house
