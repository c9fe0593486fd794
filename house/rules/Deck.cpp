/*
 * Turns cards into text and back, and completes a partly fixed deal from a shuffled deck, so that
 * a hand can be set up in part and left to chance for the rest.
 */
#include "house/rules/Deck.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace holdem::house {
namespace {

// A letter's place gives its value: T stands at 8 and has rank 10, A stands at 12 and has rank 14.
// The suits d, h, s and c are 0 to 3.
constexpr QStringView rankLetters = u"23456789TJQKA";
constexpr QStringView suitLetters = u"dhsc";
constexpr int lowestRank = 2;

Cards fullDeck()
{
    Cards deck;
    for (int suit = 0; suit < suitLetters.size(); ++suit) {
        for (int index = 0; index < rankLetters.size(); ++index)
            deck.push_back({lowestRank + index, suit});
    }
    return deck;
}

} // namespace

Cards parseCards(const QString& text)
{
    Cards cards;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        // SkipEmptyParts leaves no empty words, so front() and back() exist. The size is checked
        // too, since "Axh" would otherwise pass for "Ah".
        const auto rank = rankLetters.indexOf(word.front());
        const auto suit = suitLetters.indexOf(word.back());
        if (word.size() != 2 || rank < 0 || suit < 0)
            throw std::invalid_argument("not a card: " + word.toStdString());
        cards.push_back({lowestRank + int(rank), int(suit)});
    }
    return cards;
}

QString cardsText(const Cards& cards)
{
    QStringList words;
    for (const Card& card : cards)
        words << QString(rankLetters[card.rank - lowestRank]) + suitLetters[card.suit];
    return words.join(u' ');
}

Deal completeDeal(Deal deal, const std::vector<int>& seats, Dice& dice)
{
    Cards deck = fullDeck();
    const auto remove = [&deck](const Cards& cards) {
        for (const Card& card : cards)
            std::erase(deck, card);
    };
    // Fixed cards leave the deck before any are drawn, even those of a seat not in `seats`, so
    // none is dealt a second time.
    remove(deal.board);
    for (const auto& [seat, holes] : deal.holes)
        remove(holes);
    std::ranges::shuffle(deck, dice);

    const auto fill = [&deck](Cards& cards, size_t count) {
        // Only tops up: a seat with one fixed card draws one, a seat with two draws none. The deck
        // must not run out; 23 seats and a board take 51 of its 52 cards.
        for (; cards.size() < count; deck.pop_back())
            cards.push_back(deck.back());
    };
    for (const int seat : seats)
        fill(deal.holes[seat], 2);
    fill(deal.board, 5);
    return deal;
}

} // namespace holdem::house
