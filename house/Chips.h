#pragma once

#include "platform/core/Convert.h"

#include <QLocale>

#include <algorithm>
#include <optional>

namespace holdem::house {

/// An amount of play money. The house counts in whole chips, so its sums are exact.
using Chips = qint64;

/// The largest amount that the house takes in: a buy-in, a blind, a deposit, a bet. No table ever holds more chips than
/// this in all, so no stack, pot or bet passes it either, and every amount at a table is one that a client can send
/// exactly. Sums of a few such amounts stay far below 2^63; products of two of them do not, so they go through
/// `scaled`.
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

/// Reads an amount as `toChips` does, but one chip past the largest for any whole number past it, however long: so
/// that what is refused for its size is told so, and not as a malformed amount.
inline std::optional<Chips> toChipsOrPast(QStringView text)
{
    if (const auto amount = toChips(text))
        return amount;
    const bool whole = !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
    return whole ? std::optional(kLargestChips + 1) : std::nullopt;
}

/// An amount in a text for the player, its digits grouped in threes: "50,000".
inline QString chipsText(Chips amount)
{
    return QLocale(QLocale::English).toString(amount);
}

/// Why a request was not carried out, in words for the player; nothing when it was.
using Refusal = std::optional<QString>;

} // namespace holdem::house
