#pragma once

#include "poker/records/HandCode.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

namespace holdem {

/// The hand evaluator: the best poker hand among two to seven cards. It works on bit masks and allocates nothing.
class PossibleHands {
public:
    struct Card {
        int rank = 0; ///< 2 to 14
        int suit = 0; ///< 0 to 3

        bool operator==(const Card&) const = default;
    };

    /// Cards sorted into sets of ranks; bit n of a set stands for rank n.
    struct Holding {
        /// A card whose rank or suit is out of range is left out.
        explicit Holding(std::span<const Card> cards);

        std::array<unsigned, 4> suits{};
        unsigned ranks = 0;
        unsigned pairs = 0;  ///< Held at least twice.
        unsigned threes = 0; ///< Held at least three times.
        unsigned fours = 0;
    };

    static HandCode evaluate(std::span<const Card> cards);

    /// The best hand as the text of its code.
    static QString run(std::span<const Card> cards);

    /// Each check looks for its own category only, whether or not the cards hold a better one.
    static std::optional<HandCode> checkRoyalFlush(const Holding& cards);
    static std::optional<HandCode> checkStraightFlush(const Holding& cards);
    static std::optional<HandCode> checkFourOfAKind(const Holding& cards);
    static std::optional<HandCode> checkFullHouse(const Holding& cards);
    static std::optional<HandCode> checkFlush(const Holding& cards);
    static std::optional<HandCode> checkStraight(const Holding& cards);
    static std::optional<HandCode> checkStraightAceLow(const Holding& cards);
    static std::optional<HandCode> checkThreeOfAKind(const Holding& cards);
    static std::optional<HandCode> checkTwoPair(const Holding& cards);
    static std::optional<HandCode> checkPair(const Holding& cards);
    static HandCode checkHighCard(const Holding& cards);
};

} // namespace holdem
