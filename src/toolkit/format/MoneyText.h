#pragma once

#include "platform/core/Convert.h"

#include <optional>

namespace holdem {

/// A number as the screen shows it in full: its shortest decimal form, with every digit and without grouping. So a
/// count, an id or a round reads "12", and an amount in a stack, a bet field or a dealer line "1234.5". What is no
/// finite number, as an absent or unreadable one from a peer, gives "0": the screen never reads "NaN" or "Infinity".
QString shownNumber(double number);

/// An amount brought to whole cents and taken apart into digits: what every money format is put together from.
/// What is no finite number counts as 0.
class MoneyText {
public:
    /// Thousands, millions, thousand millions and million millions.
    static constexpr size_t kBands = 4;

    explicit MoneyText(Amount amount);

    /// "-1,234", with the cents cut off.
    QString grouped() const;
    /// "-1,234.50".
    QString groupedWithCents() const;

    /// From 0 for the thousands; nothing for an amount too small or too large to abbreviate.
    std::optional<size_t> band() const;
    /// The amount in its band's unit, cut to one decimal. Only the thousands drop a ".0".
    QString leadingPart() const;

private:
    QString sign_;
    QString digits_;
    QString cents_;
};

} // namespace holdem
