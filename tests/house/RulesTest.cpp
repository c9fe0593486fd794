#include "SidePots.h"
#include "house/rules/Jackpots.h"
#include "house/rules/Showdown.h"
#include "platform/core/Literals.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

#include <ranges>

namespace holdem::house {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

const Action fold = Action::fold();
const Action call = Action::call();
const auto raiseTo = Action::raiseTo;

/// A hand with blinds of 5 and 10 and the button at seat 0, unless told otherwise.
Hand handOf(const std::map<int, Chips>& stacks, const std::map<int, QString>& holes = {}, const QString& board = {},
            Blinds blinds = {5, 10}, int button = 0)
{
    Deal deal{.board = parseCards(board)};
    std::vector<int> seats;
    for (const auto& [seat, stack] : stacks) {
        seats.push_back(seat);
        deal.holes[seat] = parseCards(holes.contains(seat) ? holes.at(seat) : QString());
    }
    Dice dice(1);
    return {stacks, button, blinds, completeDeal(deal, seats, dice)};
}

/// Plays the actions and returns the seats that made them.
std::vector<int> play(Hand& hand, std::initializer_list<Action> actions)
{
    std::vector<int> seats;
    for (const Action& action : actions) {
        seats.push_back(hand.turn().value_or(-1));
        EXPECT_TRUE(hand.act(action));
    }
    return seats;
}

void nextStreet(Hand& hand)
{
    EXPECT_FALSE(hand.turn());
    hand.gather();
    hand.dealStreet();
}

Outcome checkDown(Hand& hand, int feePercent = 0)
{
    for (;; hand.dealStreet()) {
        while (hand.turn())
            hand.act(call);
        hand.gather();
        if (hand.isOver())
            return settle(hand, feePercent);
    }
}

TEST(Betting, TheBigBlindActsLastBeforeTheFlopAndTheButtonAfterIt)
{
    Hand hand = handOf({{0, 100}, {3, 100}, {5, 100}, {8, 100}});
    EXPECT_EQ(hand.player(3)->bet, 5);
    EXPECT_EQ(hand.player(5)->bet, 10);
    EXPECT_THAT(play(hand, {call, call, call}), ElementsAre(8, 0, 3));
    EXPECT_EQ(hand.choice(), (Choice{0, true, 20, 100}));
    play(hand, {call});
    nextStreet(hand);
    EXPECT_THAT(play(hand, {call, call, call, call}), ElementsAre(3, 5, 8, 0));
}

TEST(Betting, HeadsUpTheButtonPostsTheSmallBlindAndOpens)
{
    Hand hand = handOf({{0, 100}, {4, 100}});
    EXPECT_EQ(hand.player(0)->bet, 5);
    EXPECT_THAT(play(hand, {call, call}), ElementsAre(0, 4));
    nextStreet(hand);
    EXPECT_THAT(play(hand, {call, call}), ElementsAre(4, 0));
}

TEST(Betting, ARaiseIsAtLeastTheLastOneAndAtMostTheStack)
{
    Hand hand = handOf({{0, 500}, {1, 500}, {2, 500}});
    play(hand, {raiseTo(35)});
    EXPECT_EQ(hand.choice(), (Choice{30, true, 60, 500}));
    EXPECT_FALSE(hand.act(raiseTo(59)));
    EXPECT_FALSE(hand.act(raiseTo(501)));
    play(hand, {raiseTo(60), call, call});
    EXPECT_EQ(hand.player(1)->stack, 440);
    nextStreet(hand);
    EXPECT_EQ(hand.choice(), (Choice{0, true, 10, 440}));
}

TEST(Betting, ShortAllInsReopenTheBettingOnlyWhenTheyAddUpToARaise)
{
    Hand one = handOf({{0, 130}, {1, 900}, {2, 900}, {3, 900}});
    play(one, {raiseTo(100), raiseTo(130)});
    EXPECT_EQ(one.choice(), (Choice{125, true, 220, 900})); // has not acted yet
    play(one, {call, call});
    EXPECT_EQ(one.choice(), (Choice{.toCall = 30}));

    Hand two = handOf({{0, 130}, {1, 190}, {2, 900}, {3, 900}});
    play(two, {raiseTo(100), raiseTo(130), raiseTo(190), call});
    EXPECT_EQ(two.choice(), (Choice{90, true, 280, 900}));
}

TEST(Betting, AShortBigBlindLowersTheCallOnlyWhenNobodyElseHasChips)
{
    Hand hand = handOf({{0, 100}, {1, 100}, {2, 7}});
    EXPECT_EQ(hand.choice().toCall, 10);
    play(hand, {fold});
    EXPECT_EQ(hand.choice(), (Choice{.toCall = 2}));

    Hand headsUp = handOf({{0, 100}, {1, 3}});
    EXPECT_FALSE(headsUp.turn());
    EXPECT_EQ(headsUp.gather(), (std::map<int, Chips>{{0, 2}}));
    EXPECT_EQ(headsUp.player(0)->stack, 97);
}

TEST(Payouts, AnUncalledBetGoesBackAndThereIsNoFeeBeforeTheFlop)
{
    Hand hand = handOf({{0, 500}, {1, 500}, {2, 500}});
    play(hand, {raiseTo(300), fold, fold});
    const Outcome outcome = checkDown(hand, 10);
    EXPECT_EQ(hand.player(0)->stack, 490);
    EXPECT_THAT(outcome.payouts, ElementsAre(FieldsAre(0, 25, 0, ElementsAre(FieldsAre(0, 25, 0)))));
    EXPECT_TRUE(outcome.shown.empty());
}

TEST(Payouts, EachSidePotGoesToTheBestHandThatCoveredIt)
{
    Hand hand = handOf({{0, 50}, {1, 400}, {2, 1000}, {3, 200}, {4, 1000}},
                       {{0, "As Ad"}, {1, "Qs Qd"}, {2, "4s 5d"}, {3, "Ks Kd"}, {4, "Js Jd"}}, "2c 7h 9c Jh 3d");
    // Seat 4 would have won everything, but folds after putting in 100.
    EXPECT_THAT(play(hand, {call, raiseTo(100), call, raiseTo(400), raiseTo(1000), call, fold}),
                ElementsAre(3, 4, 0, 1, 2, 3, 4));
    const Outcome outcome = checkDown(hand, 10);

    // 5 x 50; then 3 x 150 and seat 4's other 50; then 2 x 200. The fee stops at three big blinds.
    EXPECT_THAT(outcome.payouts, ElementsAre(FieldsAre(0, 250, 25, ElementsAre(FieldsAre(0, 225, 25))),
                                             FieldsAre(1, 500, 30, ElementsAre(FieldsAre(3, 470, 30))),
                                             FieldsAre(2, 400, 30, ElementsAre(FieldsAre(1, 370, 30)))));
    EXPECT_EQ(hand.player(2)->stack, 600);
    EXPECT_EQ(cardsText(outcome.shown.at(0).cards), u"As Ad 7h 9c Jh"_s);
}

/// The stacks once every payout of the outcome is made.
std::map<int, Chips> paid(const Hand& hand, const Outcome& outcome)
{
    std::map<int, Chips> stacks;
    for (const Hand::Player& player : hand.players())
        stacks[player.seat] = player.stack;
    for (const Payout& payout : outcome.payouts) {
        for (const Payout::Share& share : payout.shares)
            stacks[share.seat] += share.amount;
    }
    for (const Payout& payout : outcome.givenBack) {
        for (const Payout::Share& share : payout.shares)
            stacks[share.seat] += share.amount;
    }
    return stacks;
}

/// Plays a script such as "r100 c f | w2": raise to, call, fold, a new street, and a walk-out of a seat in or out of
/// turn.
void playScript(Hand& hand, const QString& script)
{
    for (const QString& step : script.split(u' ')) {
        const Chips amount = step.mid(1).toLongLong();
        if (step == u"|")
            nextStreet(hand);
        else if (step.startsWith(u'w'))
            hand.forfeit(int(amount));
        else
            play(hand, {step == u"c" ? call : step == u"f" ? fold : raiseTo(amount)});
    }
}

TEST(Payouts, WhatNobodyStillInTheHandMatchedGoesBackToWhoPutItIn)
{
    // Seat 0 has the best cards and is all-in for 100; seat 1 walks out after betting beyond that.
    const struct {
        const char* what;
        const char* script;
        std::map<int, Chips> stacks;
    } cases[] = {
        {"a bet on the flop that the one live player with chips checks to",
         "r100 c c | r150 w1",
         {{0, 300}, {1, 200}, {2, 200}}},
        {"an all-in re-raise before the flop that the player with chips calls short",
         "r100 r300 w1 c",
         {{0, 300}, {1, 200}, {2, 200}}},
        {"a bet on the flop that the player with chips calls before its maker walks out",
         "r100 c c | r150 c w1",
         {{0, 300}, {1, 50}, {2, 350}}},
        {"a re-raise that nobody left can win", "r100 r300 w1 f", {{0, 210}, {1, 200}, {2, 290}}},
        {"bets of two players who both walk out above the all-in",
         "r100 r200 c | r50 w2 w1",
         {{0, 300}, {1, 200}, {2, 200}}},
    };
    for (const auto& [what, script, stacks] : cases) {
        Hand hand =
            handOf({{0, 100}, {1, 300}, {2, 300}}, {{0, "Ah Ad"}, {1, "2c 7d"}, {2, "Kh Kd"}}, "3s 8h 9c Jd 4s");
        playScript(hand, QString::fromLatin1(script));
        EXPECT_EQ(paid(hand, checkDown(hand)), stacks) << what;
    }
}

/// Whether each winner's part of the fee makes, with his prize, an even share of the pot, the parts adding up to the
/// fee and differing by a chip at most, since the winners of a pot all paid the same into it; no share is below 0.
bool feeIsToldInEvenShares(const Payout& payout)
{
    Chips fees = 0;
    std::vector<Chips> shares;
    std::vector<Chips> parts;
    for (const Payout::Share& share : payout.shares) {
        fees += share.fee;
        shares.push_back(share.amount + share.fee);
        parts.push_back(share.fee);
    }
    const auto [least, most] = std::ranges::minmax(shares);
    const auto [leastPart, mostPart] = std::ranges::minmax(parts);
    const bool noneNegative = std::ranges::all_of(payout.shares, [](const auto& share) { return share.amount >= 0; });
    return fees == payout.fee && leastPart >= 0 && noneNegative && most - least <= 1 && mostPart - leastPart <= 1;
}

TEST(Payouts, PotsThatAWalkedOutAllInPartsAreSettledAsOneWithOneFeeAndOneSplit)
{
    // A player all-in walks out once his chips are gathered: the pots on either side of his line stay apart on the
    // table, but the same players contest both.
    const struct {
        const char* what;
        Blinds blinds;
        int button;
        std::map<int, Chips> stacks;
        std::map<int, QString> holes;
        const char* board;
        const char* script;
        int feePercent;
        std::vector<Chips> pots;
        Chips fee;
        std::map<int, Chips> paid;
        std::map<int, Chips> told; ///< Each winner's part of the fee, over all the pots.
    } cases[] = {
        {"the fee stops at three big blinds for both pots together",
         {50, 100},
         3,
         {{1, 50'000}, {2, 50'000}, {3, 10'000}},
         {{1, "Ah Ad"}, {2, "Kh Kd"}, {3, "2c 7d"}},
         "3s 8h 9c Jd 4s",
         "r10000 c c | w3 r40000 c",
         2,
         {30'000, 80'000},
         300,
         {{1, 109'700}, {2, 0}, {3, 0}},
         {{1, 300}}},
        {"the fee's parts are exact where their products pass 64 bits",
         {5'000'000'000, 10'000'000'000},
         3,
         {{1, 5'000'000'000'000}, {2, 5'000'000'000'000}, {3, 1'000'000'000'000}},
         {{1, "Ah Ad"}, {2, "Kh Kd"}, {3, "2c 7d"}},
         "3s 8h 9c Jd 4s",
         "r1000000000000 c c | w3 r4000000000000 c",
         2,
         {3'000'000'000'000, 8'000'000'000'000},
         30'000'000'000,
         {{1, 10'970'000'000'000}, {2, 0}, {3, 0}},
         {{1, 30'000'000'000}}},
        {"the odd chips of a split are shared out once over both pots",
         {1, 2},
         5,
         {{1, 100}, {2, 2}, {3, 100}, {4, 100}, {5, 100}},
         {{1, "7c 7d"}, {2, "Ah 9d"}, {3, "8h 8d"}, {4, "Kd Qh"}, {5, "Kc Qs"}},
         "2c 3d 4h 5s 6c",
         "c c c f | w2 r3 c c | c r10 c f",
         0,
         {9, 29},
         0,
         {{1, 99}, {2, 0}, {3, 95}, {4, 104}, {5, 104}},
         {{4, 0}, {5, 0}}},
        {"two winners who paid in equally are told even parts of the fee over both pots, not 3 and 1",
         {1, 2},
         4,
         {{1, 300}, {2, 300}, {3, 14}, {4, 300}, {5, 300}},
         {{1, "Ah Kd"}, {2, "As Kc"}, {3, "2c 7d"}, {4, "2d 7h"}, {5, "2h 7s"}},
         "3s 8h 9c Jd 4s",
         "c r14 c f c c | w3 r47 c c | r2 c f",
         2,
         {57, 145},
         4,
         {{1, 336}, {2, 336}, {3, 0}, {4, 239}, {5, 299}},
         {{1, 2}, {2, 2}}},
        {"the chip left over on a small piece goes to the winner whose part of it is smaller, not 3 and 1",
         {50, 100},
         2,
         {{2, 10'000}, {3, 52}, {5, 10'000}, {7, 10'000}},
         {{2, "Ah Kd"}, {3, "2c 7d"}, {5, "2d 7h"}, {7, "As Kc"}},
         "3s 8h 9c Jd 4s",
         "c c c r201 r3153 c f | w3",
         2,
         {208, 6'351},
         131,
         {{2, 10'061}, {3, 0}, {5, 9'799}, {7, 10'061}},
         {{2, 65}, {7, 66}}},
        {"the smaller pots are shared out before the largest, which takes what the winners still owe",
         {1, 2},
         2,
         {{1, 2}, {2, 3}, {3, 4}, {4, 4}},
         {},
         "Ts Jh Qd Kc Ad",
         "c r3 c c | w1 r1 w2 c",
         50,
         {8, 3, 2},
         6,
         {{1, 0}, {2, 0}, {3, 4}, {4, 3}},
         {{3, 3}, {4, 3}}},
    };
    for (const auto& [what, blinds, button, stacks, holes, board, script, feePercent, pots, fee, paidOut, told] :
         cases) {
        SCOPED_TRACE(what);
        Hand hand = handOf(stacks, holes, QString::fromLatin1(board), blinds, button);
        playScript(hand, QString::fromLatin1(script));
        const Outcome outcome = checkDown(hand, feePercent);
        std::vector<Chips> amounts;
        Chips fees = 0;
        std::map<int, Chips> parts;
        for (const Payout& payout : outcome.payouts) {
            amounts.push_back(payout.amount);
            fees += payout.fee;
            for (const Payout::Share& share : payout.shares)
                parts[share.seat] += share.fee;
            EXPECT_TRUE(feeIsToldInEvenShares(payout)) << "pot " << payout.pot;
        }
        EXPECT_EQ(parts, told);
        EXPECT_EQ(amounts, pots);
        EXPECT_EQ(fees, fee);
        // Each pot bears its part of the fee in proportion to its amount, to within a chip.
        const auto total = (long double)std::reduce(pots.begin(), pots.end());
        for (const Payout& payout : outcome.payouts)
            EXPECT_LT(std::abs(payout.fee - fee * (payout.amount / total)), 1) << "pot " << payout.pot;
        EXPECT_EQ(paid(hand, outcome), paidOut);
    }
}

TEST(Chips, AnAmountIsTakenInUpToTheLargestAndNotAChipBeyond)
{
    const std::initializer_list<std::pair<const char*, std::optional<Chips>>> cases{
        {"1125899906842624", kLargestChips},
        {"1125899906842623", kLargestChips - 1},
        {"1125899906842625", std::nullopt},
        {"9223372036854775807", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"0", 0},
        {"-1", std::nullopt},
        {"-0", 0},
        {"1125899906842624.0", std::nullopt},
        {"1e15", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, amount] : cases)
        EXPECT_EQ(toChips(QString::fromLatin1(text)), amount) << text;
    EXPECT_EQ(chipsText(kLargestChips), u"1,125,899,906,842,624");
}

/// Whether, over the pots settled as one, the winners' parts of the fee differ by a chip at most and add up to it.
bool feeIsToldEvenlyOverPotsSettledAsOne(const Hand& hand, const Outcome& outcome)
{
    const std::vector<Pot> pots = hand.pots();
    for (auto first = outcome.payouts.begin(); first != outcome.payouts.end();) {
        const auto end = std::find_if(first, outcome.payouts.end(), [&](const Payout& payout) {
            return pots.at(size_t(payout.pot)).seats != pots.at(size_t(first->pot)).seats;
        });
        Chips fee = 0;
        std::map<int, Chips> parts;
        for (const Payout& payout : std::span(first, end)) {
            fee += payout.fee;
            for (const Payout::Share& share : payout.shares)
                parts[share.seat] += share.fee;
        }
        const auto [least, most] = std::ranges::minmax(parts | std::views::values);
        Chips told = 0;
        for (const Chips part : parts | std::views::values)
            told += part;
        if (most - least > 1 || told != fee)
            return false;
        first = end;
    }
    return true;
}

/// HOLDEM_RANDOM_HANDS plays more hands than the few thousand that every build can afford.
TEST(Payouts, RandomHandsWithWalkOutsAtEveryStreetPayAsCountedChipByChip)
{
    const int hands = qEnvironmentVariableIntValue("HOLDEM_RANDOM_HANDS");
    Dice dice(17);
    const auto below = [&dice](int bound) { return int(dice() % unsigned(bound)); };
    std::array<int, 5> walkOutsByStreet{}; // before the flop, on each street, and once the betting is over
    int givenBack = 0;
    int allInWalkOuts = 0;              // of players whose stake the table shows as a line between two pots
    int showdownsAfterAllInBetLeft = 0; // a player walked out all-in before his bet was gathered
    int wronglyPaid = 0;
    int wronglyTold = 0;
    std::optional<int> firstWrong;
    for (int round = 0; round < (hands > 0 ? hands : 4'000); ++round) {
        // The house's blinds now and then, else any that a renter may choose, up to those whose smallest buy-in is the
        // largest amount the house takes in. Stacks reach from a chip to about 200 big blinds.
        Blinds blinds{5, 10};
        if (below(4) != 0) {
            const Chips magnitude = Chips(1) << below(46);
            blinds.big = magnitude + Chips(dice() % quint64(magnitude));
            blinds.small = std::max<Chips>(1, blinds.big / (1 + below(40)));
        }
        const Chips unit = std::max<Chips>(1, blinds.big / 10);
        const auto anyStack = [&] {
            return std::min(kLargestChips, (1 + below(5) * below(500)) * unit - Chips(dice() % quint64(unit)));
        };
        // Every other hand, the board ties all who reach the showdown, who fold nothing; all but one of them have the
        // same stack, and walk-outs go first to a player whose line parts the pots: so winners who paid in equally
        // split pots that a walked-out all-in's line parts, which their parts of the fee have to follow chip by chip.
        const bool tied = round % 2 == 0;
        const Chips common = anyStack();
        std::map<int, Chips> before;
        std::vector<int> seats;
        while (before.size() < size_t(3 + below(3))) {
            const int seat = below(9);
            const Chips stack = !tied ? anyStack() : seats.empty() ? 1 + common / (2 + below(3)) : common;
            if (before.emplace(seat, stack).second)
                seats.push_back(seat);
        }
        const Deal deal{.board = tied ? parseCards(u"Ts Jh Qd Kc Ad"_s) : Cards()};
        Hand hand(before, seats[size_t(below(int(seats.size())))], blinds, completeDeal(deal, seats, dice));
        std::map<int, Chips> putIn;
        for (const Hand::Player& player : hand.players())
            putIn[player.seat] = before.at(player.seat) - player.stack;

        // The pots on the table never merge: a walk-out leaves every line between them where it was.
        std::set<int> allInSeen;
        size_t potsShown = 0;
        bool allInBetLeft = false;
        const auto maybeWalkOut = [&] {
            const auto parting = std::ranges::find_if(
                hand.players(), [](const Hand::Player& player) { return player.live() && player.lineShown; });
            const bool partingFirst = tied && parting != hand.players().end();
            if (below(partingFirst ? 4 : 8) != 0 || hand.liveCount() < 2)
                return;
            const Hand::Player& player =
                partingFirst ? *parting : hand.players()[size_t(below(int(hand.players().size())))];
            if (!player.live())
                return;
            allInBetLeft = allInBetLeft || (player.bet > 0 && player.stack == 0);
            hand.forfeit(player.seat);
            allInWalkOuts += allInSeen.contains(player.seat);
            ++walkOutsByStreet[hand.isOver() && !hand.turn() ? 4 : std::max<size_t>(hand.board().size(), 2) - 2];
        };
        const auto gather = [&] {
            for (const auto& [seat, chips] : hand.gather())
                givenBack += chips > 0;
            for (const Hand::Player& player : hand.players()) {
                if (player.live() && player.stack == 0)
                    allInSeen.insert(player.seat);
            }
            EXPECT_GE(hand.pots().size(), std::exchange(potsShown, hand.pots().size())) << "hand " << round;
        };
        for (;;) {
            for (maybeWalkOut(); hand.turn(); maybeWalkOut()) {
                const Choice choice = hand.choice();
                const int roll = below(10);
                const Hand::Player& actor = *hand.player(*hand.turn());
                const Chips stack = actor.stack;
                const Action action = roll < (tied ? 0 : 1) ? Action::fold()
                                      : roll < 8 || !choice.canRaise
                                          ? Action::call()
                                          : Action::raiseTo(roll < 9 ? choice.minRaise : choice.maxRaise);
                ASSERT_TRUE(hand.act(action));
                putIn[actor.seat] += stack - actor.stack;
            }
            gather();
            maybeWalkOut();
            if (hand.isOver())
                break;
            hand.dealStreet();
        }
        gather(); // as the dealer does once more when a player walks out of a hand that is over
        const Outcome outcome = settle(hand, 2);
        const bool paidRight = paid(hand, outcome) == countedStacks(hand, before, putIn, 2);
        const bool toldRight = std::ranges::all_of(outcome.payouts, feeIsToldInEvenShares) &&
                               feeIsToldEvenlyOverPotsSettledAsOne(hand, outcome);
        wronglyPaid += !paidRight;
        wronglyTold += !toldRight;
        if (!paidRight || !toldRight)
            firstWrong = firstWrong.value_or(round);
        showdownsAfterAllInBetLeft += allInBetLeft && !outcome.shown.empty();
    }
    EXPECT_EQ(wronglyPaid, 0) << "first at hand " << firstWrong.value_or(-1);
    EXPECT_EQ(wronglyTold, 0) << "first at hand " << firstWrong.value_or(-1);
    EXPECT_THAT(walkOutsByStreet, testing::Each(testing::Gt(20)));
    EXPECT_GT(givenBack, 100);
    EXPECT_GT(allInWalkOuts, 500);
    EXPECT_GT(showdownsAfterAllInBetLeft, 100);
}

TEST(Payouts, EachWinnerOfASplitTakesHisShareOfThePotAndOfItsFeeTheOddChipsFirstAfterTheButton)
{
    // Seats 2 and 0 split a pot of 25, or of 30 when seat 1 calls too. Seat 2 is the first after the button, so the
    // odd chip of a prize is his; his part of the fee makes his prize up to his share of the pot, not beyond it.
    const struct {
        Action seatOne;
        int feePercent;
        Payout::Share first, second;
    } cases[] = {
        {fold, 0, {2, 13, 0}, {0, 12, 0}}, {fold, 12, {2, 11, 2}, {0, 11, 1}}, {call, 10, {2, 14, 1}, {0, 13, 2}}};
    for (const auto& [seatOne, feePercent, first, second] : cases) {
        Hand hand =
            handOf({{0, 100}, {1, 100}, {2, 100}}, {{0, "As 2d"}, {1, "2c 3d"}, {2, "Ad 3c"}}, "Kc Qh Jc Th 4d");
        play(hand, {call, seatOne, call});
        const Payout payout = checkDown(hand, feePercent).payouts.at(0);
        EXPECT_THAT(payout.shares, ElementsAre(FieldsAre(first.seat, first.amount, first.fee),
                                               FieldsAre(second.seat, second.amount, second.fee)))
            << feePercent << "%";
        EXPECT_EQ(payout.fee, first.fee + second.fee);
    }
}

TEST(Payouts, TheFeeIsExactAtTheLargestBlindsAndStacks)
{
    // Heads-up all-in: 2% of the pot, three big blinds at most.
    const struct {
        Blinds blinds;
        Chips stack;
        Chips fee;
    } cases[] = {
        {{150'000'000, 150'000'000}, 60'000'000'000, 450'000'000},
        {{200'000'000, 200'000'000}, 80'000'000'000, 600'000'000},
        {{kLargestChips / 400, kLargestChips / 400}, kLargestChips, 3 * (kLargestChips / 400)},
        {{kLargestChips / 10, kLargestChips / 10}, kLargestChips, 2 * kLargestChips * 2 / 100},
    };
    for (const auto& [blinds, stack, fee] : cases) {
        Hand hand = handOf({{0, stack}, {1, stack}}, {{0, "Ah Ad"}, {1, "Kh Kd"}}, "3s 8h 9c Jd 4s", blinds);
        play(hand, {raiseTo(stack), call});
        const Outcome outcome = checkDown(hand, 2);
        EXPECT_THAT(outcome.payouts,
                    ElementsAre(FieldsAre(0, 2 * stack, fee, ElementsAre(FieldsAre(0, 2 * stack - fee, fee)))))
            << blinds.big;
    }
}

TEST(Payouts, JackpotsPayByTheHandAndNeverMoreThanTheyHold)
{
    const struct {
        const char* cards;
        Chips automatic;
        Chips sideBet;
    } cases[] = {{"As Ks 9s 4s 2s", 0, 0},           {"As Ad Ac 2s 2d", 0, 1'000},
                 {"As Ad Ac Ah 2d", 10, 25'000},     {"As Ks Qs Js Ts", 300, 1'000'000},
                 {"Ah Kh Qh Jh Th", 400, 1'200'000}, {"Ad Kd Qd Jd Td", 500, 1'300'000}};
    for (const auto& [text, automatic, sideBet] : cases) {
        Jackpots jackpots{1'000, 1'300'000};
        const Cards cards = parseCards(text);
        EXPECT_THAT(jackpots.pay({PossibleHands::evaluate(cards), cards}, 100), FieldsAre(automatic, sideBet)) << text;
    }
}

} // namespace
} // namespace holdem::house
