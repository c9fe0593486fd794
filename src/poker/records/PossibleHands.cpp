/*
 * Finds the best hand by sorting the cards into bit masks once and trying the categories from best
 * to worst. `evaluate` builds a `Holding`, each check reads its masks without changing them, and
 * the first check to return a code decides the result. The checks get their five ranks from two
 * helpers: `highestRun` for the straights, `hand` for most of the others. Nothing is kept between
 * calls.
 */
#include "poker/records/PossibleHands.h"

#include "poker/records/CardData.h"

#include <bit>
#include <initializer_list>

namespace holdem {
namespace {

using Holding = PossibleHands::Holding;
using Ranks = unsigned;

constexpr int kHandSize = 5;

constexpr Ranks only(int rank)
{
    return 1U << rank;
}

int highest(Ranks ranks)
{
    // An empty set gives -1, which is no rank and must not reach `only`, so callers first make
    // sure that a rank is there.
    return static_cast<int>(std::bit_width(ranks)) - 1;
}

Ranks withAceLow(Ranks ranks)
{
    const Ranks ace = only(CardData::Ace);
    // The ace moves instead of being held twice, so 5-4-3-2-A becomes a run that ends at five,
    // while ten to ace is none in this set.
    return (ranks & ace) != 0 ? (ranks & ~ace) | only(CardData::LowAce) : ranks;
}

/// The ranks of the suit that is held five times or more; empty when there is none.
Ranks flushRanks(const Holding& cards)
{
    // Seven cards can fill only one suit with five, so the first match is the only one.
    for (const Ranks suit : cards.suits) {
        if (std::popcount(suit) >= kHandSize)
            return suit;
    }
    return 0;
}

/// The hand that opens with the `made` ranks and is filled up with the highest other `kickers`.
HandCode hand(HandCategory category, std::initializer_list<int> made, Ranks kickers)
{
    HandCode code{category};
    auto next = code.ranks.begin();
    // Clearing a rank twice does no harm, so `made` may repeat it. A pair of 9 with A, 7, 4 and 3
    // gives 9 9 A 7 4.
    for (const int rank : made) {
        *next++ = rank;
        kickers &= ~only(rank);
    }
    // With fewer than five cards the kickers run out first, and the remaining places keep their
    // initial value.
    for (; next != code.ranks.end() && kickers != 0; ++next) {
        *next = highest(kickers);
        kickers &= ~only(*next);
    }
    return code;
}

/// The highest run of five neighbouring ranks.
std::optional<HandCode> highestRun(HandCategory category, Ranks ranks)
{
    // A bit survives only where the four ranks below it are held too: 5 to 10 leaves 9 and 10, and
    // the higher one wins.
    const Ranks tops = ranks & (ranks << 1) & (ranks << 2) & (ranks << 3) & (ranks << 4);
    if (tops == 0)
        return std::nullopt;
    const int top = highest(tops);
    return HandCode{category, {top, top - 1, top - 2, top - 3, top - 4}};
}

} // namespace

PossibleHands::Holding::Holding(std::span<const Card> cards)
{
    for (const auto [rank, suit] : cards) {
        // This also keeps the shift and the index into `suits` within bounds.
        if (rank <= CardData::LowAce || rank > CardData::Ace || suit < CardData::Diamonds || suit > CardData::Clubs)
            continue;
        const Ranks card = only(rank);
        // The order matters: each set must see the one below it as it was before this card.
        // Upwards, a single card would climb through all four sets at once.
        fours |= threes & card;
        threes |= pairs & card;
        pairs |= ranks & card;
        ranks |= card;
        suits[suit] |= card;
    }
}

HandCode PossibleHands::evaluate(std::span<const Card> cards)
{
    // Three of a kind passes `checkPair` too, so the order alone makes the better category win.
    static constexpr std::array bestFirst = {
        checkRoyalFlush, checkStraightFlush, checkFourOfAKind, checkFullHouse, checkFlush,
        checkStraight,   checkThreeOfAKind,  checkTwoPair,     checkPair,
    };
    const Holding holding(cards);
    for (const auto check : bestFirst) {
        if (const auto code = check(holding))
            return *code;
    }
    return checkHighCard(holding);
}

QString PossibleHands::run(std::span<const Card> cards)
{
    return evaluate(cards).toText();
}

std::optional<HandCode> PossibleHands::checkRoyalFlush(const Holding& cards)
{
    constexpr Ranks tenToAce = 0b11111U << 10;
    return highestRun(HandCategory::RoyalFlush, flushRanks(cards) & tenToAce);
}

std::optional<HandCode> PossibleHands::checkStraightFlush(const Holding& cards)
{
    return highestRun(HandCategory::StraightFlush, withAceLow(flushRanks(cards)));
}

std::optional<HandCode> PossibleHands::checkFourOfAKind(const Holding& cards)
{
    if (cards.fours == 0)
        return std::nullopt;
    const int four = highest(cards.fours);
    return hand(HandCategory::FourOfAKind, {four, four, four, four}, cards.ranks);
}

std::optional<HandCode> PossibleHands::checkFullHouse(const Holding& cards)
{
    // Three of a kind counts among the pairs as well, so a second bit there is the pair. K K K 9 9
    // 9 gives kings over nines.
    if (cards.threes == 0 || std::popcount(cards.pairs) < 2)
        return std::nullopt;
    const int three = highest(cards.threes);
    const int pair = highest(cards.pairs & ~only(three));
    return HandCode{HandCategory::FullHouse, {three, three, three, pair, pair}};
}

std::optional<HandCode> PossibleHands::checkFlush(const Holding& cards)
{
    const Ranks flush = flushRanks(cards);
    if (flush == 0)
        return std::nullopt;
    return hand(HandCategory::Flush, {}, flush);
}

std::optional<HandCode> PossibleHands::checkStraight(const Holding& cards)
{
    // The ace counts high first; only when that finds no run is it tried low.
    const auto straight = highestRun(HandCategory::Straight, cards.ranks);
    return straight ? straight : checkStraightAceLow(cards);
}

std::optional<HandCode> PossibleHands::checkStraightAceLow(const Holding& cards)
{
    return highestRun(HandCategory::Straight, withAceLow(cards.ranks));
}

std::optional<HandCode> PossibleHands::checkThreeOfAKind(const Holding& cards)
{
    if (cards.threes == 0)
        return std::nullopt;
    const int three = highest(cards.threes);
    return hand(HandCategory::ThreeOfAKind, {three, three, three}, cards.ranks);
}

std::optional<HandCode> PossibleHands::checkTwoPair(const Holding& cards)
{
    if (std::popcount(cards.pairs) < 2)
        return std::nullopt;
    const int high = highest(cards.pairs);
    const int low = highest(cards.pairs & ~only(high));
    // A third pair can still supply the kicker: K K 9 9 4 4 2 ends with a 4.
    return hand(HandCategory::TwoPair, {high, high, low, low}, cards.ranks);
}

std::optional<HandCode> PossibleHands::checkPair(const Holding& cards)
{
    if (cards.pairs == 0)
        return std::nullopt;
    const int pair = highest(cards.pairs);
    return hand(HandCategory::Pair, {pair, pair}, cards.ranks);
}

HandCode PossibleHands::checkHighCard(const Holding& cards)
{
    return hand(HandCategory::HighCard, {}, cards.ranks);
}

} // namespace holdem
