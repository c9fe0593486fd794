#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <compare>
#include <optional>

namespace holdem {

enum class HandCategory {
    HighCard,
    Pair,
    TwoPair,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    RoyalFlush,
};

/// The strength of a poker hand; the better hand compares greater.
///
/// As text, in which the server names a winning hand too, it is the category's digit and two digits
/// for each rank: kings full of aces is "61313131414".
struct HandCode {
    HandCategory category = HandCategory::HighCard;

    /// The cards that make the category, then the kickers. A low ace is 1 and a missing card 0.
    std::array<int, 5> ranks{};

    /// Nothing when the text does not begin with a digit; ranks that cannot be read are 0.
    static std::optional<HandCode> fromText(QStringView text);
    QString toText() const;

    auto operator<=>(const HandCode&) const = default;
};

} // namespace holdem
