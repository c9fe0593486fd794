/*
 * Checks how PossibleHands rates a handful of cards, by picked examples and by a count over the
 * whole deck. run() gives the rating as a text code and evaluate() as a HandCode, and
 * HandCode::fromText must turn the first into the second.
 */
#include "poker/records/PossibleHands.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace holdem {
namespace {

using Card = PossibleHands::Card;

// A rank is its index in the first string, so 2 stays 2 and A becomes 14. A character that is not
// listed gives -1, which is how "A?" and "?h" make unusable cards.
std::vector<Card> cardsOf(const QString& text)
{
    std::vector<Card> cards;
    for (const QString& code : text.split(u' '))
        cards.push_back(
            {int(QStringView(u"..23456789TJQKA").indexOf(code[0])), int(QStringView(u"dhsc").indexOf(code[1]))});
    return cards;
}

TEST(PossibleHands, NamesTheBestHandWithItsCardsBeforeItsKickers)
{
    // A code is the category digit and five two-digit ranks, padded with zeros: "Kh Kd Ah 7c 2s"
    // is 1, then 13 13 14 07 02. In a straight from ace to 5 the ace counts as 01.
    const std::pair<const char*, const char*> cases[] = {
        {"Ah Kd", "01413000000"},
        {"Qh Kd Ac 2s 3h 9d 7c", "01413120907"},
        {"9h 9d", "10909000000"},
        {"Kh Kd Ah 7c 2s", "11313140702"},
        {"Kh Kd 9s 9c 5h 5d Ac", "21313090914"},
        {"Kh Kd 9s 9c 5h 5d 3c", "21313090905"},
        {"2h 2d 9s 9c 7h 5h 3h", "20909020207"},
        {"4h 4d 4s Ac 9h 8d 2c", "30404041409"},
        {"Ah 2d 3s 4c 5h 9d Kc", "40504030201"},
        {"Ah 2d 3s 4c 5h 6d Kc", "40605040302"},
        {"Ah Kd Qs Jc Th 9d 2c", "41413121110"},
        {"Kh Kd 9s 8c 7h 6d 5c", "40908070605"},
        {"2h 5h 9h Jh Kh Ah 3d", "51413110905"},
        {"9h 8h 7h 6h 5d 2h Ac", "50908070602"},
        {"9h 9d 9s 5c 5d 5h Kc", "60909090505"},
        {"Kh Kd Kc Ah Ad 2s 2c", "61313131414"},
        {"Ah Ad Ac As Kd 2s 2c", "71414141413"},
        {"9h 8h 7h 6h 5h 4h Ac", "80908070605"},
        {"5h 4h 3h 2h Ah Kc 6d", "80504030201"},
        {"Th Jh Qh Kh Ah 9h 3d", "91413121110"},
        {"Ah A? ?h", "01400000000"},
    };
    for (const auto& [cards, code] : cases) {
        EXPECT_EQ(PossibleHands::run(cardsOf(cards)), code) << cards;
        EXPECT_EQ(HandCode::fromText(QString(code)), PossibleHands::evaluate(cardsOf(cards))) << cards;
    }
    EXPECT_FALSE(HandCode::fromText(u""));
    EXPECT_EQ(HandCode::fromText(u"114"), (HandCode{HandCategory::Pair, {14}}));
}

TEST(PossibleHands, FindsTheKnownCountsAmongAllFiveCardHands)
{
    std::array<int, 10> counts{};
    std::array<Card, 5> hand;
    // Dealing goes on from card + 1, so a hand comes up once and not again in another order.
    const auto deal = [&](const auto& self, size_t dealt, int from) -> void {
        if (dealt == hand.size()) {
            ++counts[static_cast<int>(PossibleHands::evaluate(hand).category)];
            return;
        }
        for (int card = from; card < 52; ++card) {
            hand[dealt] = {2 + card / 4, card % 4};
            self(self, dealt + 1, card + 1);
        }
    };
    deal(deal, 0, 0);

    // The counts add up to 2,598,960, the number of ways to draw 5 cards from 52.
    EXPECT_THAT(counts, testing::ElementsAre(1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 36, 4));
}

} // namespace
} // namespace holdem
