#include "WireClient.h"

#include <numeric>
#include <ranges>

namespace holdem::house {
namespace {

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

MATCHER_P(Begins, start, "")
{
    return arg.startsWith(QLatin1String(start));
}

/// The lines that begin with one of the words, in their order.
QStringList linesOf(QStringList lines, std::initializer_list<QStringView> words)
{
    lines.removeIf([&](const QString& line) {
        return std::ranges::none_of(words, [&](QStringView word) { return line.startsWith(word); });
    });
    return lines;
}

/// "demo" watches table 1, whose blinds are 100 and 200.
class AtATable : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(house.start(), std::nullopt);
        demo.emplace(house, u"demo"_s);
        demo->join(1);
    }

    void waitForTurn(int seat)
    {
        ASSERT_TRUE(house.advanceUntil([&] { return dealer.turn() == seat; }));
    }

    /// Plays on until the running hand, or the next one, has ended.
    void finishHand()
    {
        const int hands = dealer.handCount();
        ASSERT_TRUE(house.advanceUntil([&] { return dealer.handCount() > hands; }));
    }

    /// Bob at seat 0 with the best cards and 2,000, Ann at seat 3 with the worst and 6,000, Demo at seat 6 with
    /// 6,000, until Bob opens from the button. What Demo was sent until then is dropped.
    Account& seatAnnBobAndDemo()
    {
        Account& ann = house.seat("ann", 1, 3, 6'000);
        house.seat("bob", 1, 0, 2'000);
        demo->sit(6, 6'000);
        dealer.placeButton(0);
        dealer.stackDeck({{0, "Ah Ad"}, {3, "2c 7d"}, {6, "Kh Kd"}}, "3s 8h 9c Jd 4s");
        EXPECT_TRUE(house.advanceUntil([&] { return dealer.turn() == 0; }));
        demo->received();
        return ann;
    }

    Environment environment;
    House house{{.housePlayers = false}};
    Dealer& dealer = house.dealer(1);
    std::optional<WireClient> demo;
};

TEST_F(AtATable, AnAllInHandIsToldInTheOrderTheClientNeeds)
{
    demo->sit(0, 10'000);
    house.seat("ann", 1, 3, 1'000);
    house.seat("bob", 1, 6, 4'000);
    dealer.stackDeck({{0, "Ks Kd"}, {3, "Ah Ad"}, {6, "7c 2d"}}, "3s 8h Tc Qd 4c");
    demo->received();

    waitForTurn(0);
    EXPECT_THAT(demo->received(),
                ElementsAre("turnChanged 0 1 1 1284500", "postBlind 3 100 900", "postBlind 6 200 3800",
                            "dealHoles 0 13 2 13 0 3", "raiseOption 200 400 10000", "markTurn 0 0 20"));
    EXPECT_THAT(demo->act("r", 6'000), ElementsAre("raise 0 6000 4000", "markTurn 3 0 20"));
    dealer.act(3, Action::call());
    dealer.act(6, Action::call());
    finishHand();
    EXPECT_THAT(demo->received(),
                ElementsAre("allin 3 1000 0", "markTurn 6 0 20", "allin 6 4000 0", "makePot 2 3000 6000",
                            "updateChips 0 6000 996000", "allinwar ,,3,14,1,14,0,6,7,3,2,0,0,13,2,13,0",
                            "flop 3 2 8 1 10 3", "street 12 0", "river 4 3",
                            "winners ,,4,11313121008,0,11880,13,2,13,0,1:Ks Kd 8h Tc Qd,120 1284540 0",
                            "winners ,,3,11414121008,3,2940,14,1,14,0,1:Ah Ad 8h Tc Qd,60 1284560 0",
                            "updateChips 0 11880 1001880 3 2940 2940 6 0 0", "clear", "userLost 6 "));
}

TEST_F(AtATable, TwoClientsSeeOnlyTheirOwnCardsAndEachOthersChat)
{
    WireClient guest(house, u"GUEST"_s);
    house.addAccount("eve");
    WireClient spectator(house, u"eve"_s);
    guest.join(1);
    spectator.join(1);
    demo->sit(0, 2'000);
    guest.sit(4, 2'000);
    EXPECT_EQ(guest.last("sitJoined")[7], "GUEST");
    dealer.stackDeck({{0, "As Ad"}, {4, "2h 3c"}});
    waitForTurn(0);

    const auto holesOf = [](WireClient& client) { return client.received().filter(u"Holes"_s); };
    EXPECT_THAT(holesOf(*demo), ElementsAre("dealHoles 0 14 2 14 0 4"));
    EXPECT_THAT(holesOf(guest), ElementsAre("dealHoles 4 2 1 3 3 4"));
    EXPECT_THAT(holesOf(spectator), ElementsAre("dealHoles -1 -1 -1 -1 -1 4"));

    guest.client.sendPublicMessage(u"<hello>"_s);
    EXPECT_THAT(guest.received(), ElementsAre("Guest: <hello>"));
    EXPECT_THAT(demo->received(), ElementsAre("Guest: <hello>"));

    const auto emoticon = [&](const QString& name) {
        guest.send("buyEmo", Value::object({{"number", 1}, {"str", name}}));
        return demo->received();
    };
    EXPECT_THAT(emoticon(QString(32, u'x')), ElementsAre("boughtEmo"));
    EXPECT_THAT(emoticon(QString(33, u'x')), ElementsAre()) << "no watcher is told a long name";
}

TEST_F(AtATable, WrongBuyInsAndBetsAreRefusedAloudAndMoveNoChip)
{
    house.seat("ann", 1, 3, 5'000);
    house.account("demo").balance = 30'000;
    demo->received();
    for (const auto& [seat, buyIn] : std::initializer_list<std::pair<int, Value>>{
             {3, 5'000}, {9, 5'000}, {0, 1'999}, {0, 30'001}, {0, 2'000.5}, {0, -5'000}, {0, "NaN"}})
        EXPECT_THAT(demo->sit(seat, buyIn), ElementsAre(Begins("showMsg"))) << buyIn.toText().toStdString();

    demo->sit(0, 5'000);
    EXPECT_THAT(demo->sit(1, 5'000), ElementsAre(Begins("showMsg")));
    EXPECT_THAT(demo->act("f", -1), ElementsAre("showMsg It is not your turn. "));
    waitForTurn(0);
    demo->received();
    for (const auto& [action, chips] : {std::pair("r", 399), {"r", 5'001}, {"c", 200}, {"x", 100}})
        EXPECT_THAT(demo->act(action, chips), ElementsAre("raiseOption 100 400 5000", _, Begins("showMsg")));
    demo->key = u"stolen"_s;
    EXPECT_THAT(demo->act("c", 100), ElementsAre(Begins("showMsg")));

    EXPECT_EQ(house.account("demo").balance, 25'000);
    EXPECT_EQ(house.table(1).stacks().at(0), 4'900);
}

TEST_F(AtATable, RentedBlindsAndBuyInsKeepAFullTableWithinTheLargestAmount)
{
    // A table's largest buy-in is its seats' share of the largest amount, and the smallest buy-in of a rented table's
    // big blind may not pass it: at six seats, one chip past the largest such big blind is refused, and says why, as
    // is a big blind past the largest amount itself, however large. No rent is taken for any of them.
    const Chips share = kLargestChips / 6;
    const Chips largestBig = share / 10;
    const Chips small = largestBig / 2;
    house.account("demo").balance = 60'000;
    const auto rent = [&](const Value& smallBlind, const Value& bigBlind) {
        return demo->send("createRoom", Value::object({{"tId", 12},
                                                       {"Cost", 7},
                                                       {"pwd", "key"},
                                                       {"smallBlind", smallBlind},
                                                       {"bigBlind", bigBlind},
                                                       {"maxPlayers", 6}}));
    };
    const QString tooHigh = u"showMsg At 6 seats the big blind can be at most 18,764,998,447,377: the smallest buy-in, "
                            "ten big blinds, may not pass 187,649,984,473,770. "_s;
    for (const auto& [smallBlind, big] : {std::pair<Value, Value>(double(small), double(largestBig + 1)),
                                          {double(small), double(kLargestChips + 1)},
                                          {100, 1e30},
                                          {double(kLargestChips * 2), double(kLargestChips * 4)}}) {
        EXPECT_THAT(rent(smallBlind, big), ElementsAre(tooHigh)) << big.toText().toStdString();
        EXPECT_EQ(house.account("demo").balance, 60'000);
        EXPECT_EQ(house.table(12).info().owner, nullptr);
    }
    EXPECT_THAT(rent(double(small), double(largestBig)), Contains(Begins("createRoomRes")));
    EXPECT_EQ(house.table(12).info().owner, &house.account("demo"));
    EXPECT_EQ(house.table(12).info().maxBuyIn(), share);

    // A buy-in past the table's largest is refused with a range that leaves it out.
    house.table(1).info().blinds = {small, largestBig};
    house.table(1).info().seats = 6;
    house.account("demo").balance = 2 * kLargestChips;
    for (const Chips buyIn : {kLargestChips + 1, kLargestChips, share + 1, share - share % 10 - 1})
        EXPECT_THAT(demo->sit(0, double(buyIn)),
                    ElementsAre("showMsg The buy-in at this table is 187,649,984,473,770 to 187,649,984,473,770. "))
            << buyIn;
    EXPECT_EQ(house.account("demo").balance, 2 * kLargestChips);
    demo->sit(0, double(share));
    EXPECT_EQ(house.table(1).stacks().at(0), share);
    EXPECT_EQ(house.account("demo").balance, 2 * kLargestChips - share);
}

TEST_F(AtATable, AFullTableOfTheLargestBuyInsAllInStaysWithinTheLargestAmountAndTakesEveryOfferedAmount)
{
    // Nine of the largest buy-ins, every one of them all in: the stacks, pots and amounts offered stay within the
    // largest amount, so each offered amount is one that the client sends exactly, and the house takes it.
    TableInfo& info = house.table(1).info();
    info.seats = kSeatCount;
    const Chips share = info.largestSeatShare();
    info.blinds = {share / 20, share / 10};
    ASSERT_EQ(info.maxBuyIn(), share);
    house.account("demo").balance = share;
    demo->sit(0, double(share));
    for (int seat = 1; seat < kSeatCount; ++seat)
        house.seat(u"p%1"_s.arg(seat), 1, seat, share);
    dealer.stackDeck({{0, "Ah Ad"},
                      {1, "2c 7d"},
                      {2, "2d 7h"},
                      {3, "2h 7s"},
                      {4, "2s 7c"},
                      {5, "3c 5d"},
                      {6, "3d 5h"},
                      {7, "3h 5s"},
                      {8, "6c Td"}},
                     "Ks 8h 9c Jd 4s");

    const auto withinTheLargest = [&] {
        const auto pots = dealer.pots();
        for (const auto& [seat, stack] : house.table(1).stacks())
            EXPECT_LE(stack, kLargestChips) << seat;
        EXPECT_LE(std::accumulate(pots.begin(), pots.end(), Chips(0)), kLargestChips);
        EXPECT_LE(house.table(1).chipsInPlay(), kLargestChips);
    };
    for (int acted = 0; acted < kSeatCount; ++acted) {
        ASSERT_TRUE(house.advanceUntil([&] { return dealer.turn().has_value(); }));
        const int seat = *dealer.turn();
        const Choice choice = dealer.hand()->choice();
        EXPECT_LE(choice.maxRaise, kLargestChips);
        if (seat == 0) {
            const QStringList told =
                demo->act(choice.canRaise ? "r" : "c", choice.canRaise ? choice.maxRaise : choice.toCall);
            EXPECT_THAT(told, Not(Contains(Begins("showMsg"))));
        } else {
            ASSERT_EQ(dealer.act(seat, choice.canRaise ? Action::raiseTo(choice.maxRaise) : Action::call()),
                      std::nullopt);
        }
        withinTheLargest();
    }
    finishHand();
    withinTheLargest();
    const Chips pot = kSeatCount * share;
    EXPECT_EQ(house.table(1).stacks(), (std::map<int, Chips>{{0, pot - scaled(pot, 2, 100)}}));

    // The winner holds more than a seat's share: a buy-in in the seat of one who has gone may not grow the table's
    // chips past the largest amount.
    Account& loser = house.account("p1");
    loser.balance = share;
    EXPECT_EQ(house.table(1).sit(loser, kNoSeat, share, Control::Script),
              u"This table holds too many chips to take in more than %1."_s.arg(chipsText(house.table(1).room())));
    EXPECT_EQ(loser.balance, share);
}

TEST_F(AtATable, ATablesRoomCountsItsBetsAndItsPots)
{
    const Chips each = kLargestChips / 2 - 1'000;
    house.seat("ann", 1, 0, each);
    house.seat("bob", 1, 3, each);
    Account& cy = house.addAccount("cy", 3'000);
    Table& table = house.table(1);
    ASSERT_TRUE(house.advanceUntil([&] { return dealer.turn().has_value(); }));
    EXPECT_EQ(table.room(), 2'000) << "the blinds are out";
    EXPECT_NE(table.sit(cy, kNoSeat, 2'001, Control::Script), std::nullopt);
    while (dealer.hand()->board().empty()) {
        ASSERT_TRUE(house.advanceUntil([&] { return dealer.turn().has_value(); }));
        ASSERT_EQ(dealer.act(*dealer.turn(), Action::call()), std::nullopt);
    }
    EXPECT_EQ(table.room(), 2'000) << "the blinds are in the pot";
    EXPECT_NE(table.sit(cy, kNoSeat, 2'001, Control::Script), std::nullopt);
    EXPECT_EQ(cy.balance, 3'000);
}

TEST_F(AtATable, AJackpotPrizeTakesTheTableNoFurtherThanTheLargestAmountAndTheRestGoesToTheBalance)
{
    // The jackpot is fed from every table, so its prize may pass the room of a table that holds nearly all it may.
    Account& ann = house.seat("ann", 1, 0, kLargestChips / 2);
    house.seat("bob", 1, 3, kLargestChips / 2);
    Jackpots& jackpots = house.table(1).backend().jackpots;
    jackpots.automatic = kLargestChips;
    const Chips prize = (kLargestChips + 2) / 100; // of four of a kind, once the fee has fed the jackpot
    dealer.placeButton(0);
    dealer.stackDeck({{0, "Ah Ad"}, {3, "2c 7d"}}, "As Ac 3d 8h 9c");
    for (int acted = 0; acted < 8 && dealer.handCount() == 0; ++acted) {
        ASSERT_TRUE(house.advanceUntil([&] { return dealer.turn() || dealer.handCount() > 0; }));
        if (const auto seat = dealer.turn()) {
            ASSERT_EQ(dealer.act(*seat, Action::call()), std::nullopt);
        }
    }
    finishHand();
    // The fee of 8, 2% of the pot, leaves the table, and the prize fills that room; a third of the fee feeds the
    // jackpot before it pays.
    const Chips fee = 8;
    EXPECT_EQ(house.table(1).chipsInPlay(), kLargestChips);
    EXPECT_EQ(ann.stack, kLargestChips / 2 + 200);
    EXPECT_EQ(ann.balance, prize - fee);
    EXPECT_EQ(jackpots.automatic, kLargestChips + fee / 3 - prize);
}

TEST_F(AtATable, ATurnThatRunsOutChecksWhenItCanAndFoldsWhenItCannot)
{
    house.seat("ann", 1, 0, 5'000);
    demo->sit(4, 5'000);
    waitForTurn(0);
    dealer.act(0, Action::call());
    demo->received();
    environment.clock.advance(19s);
    EXPECT_THAT(demo->received(), IsEmpty());
    environment.clock.advance(1s);
    EXPECT_THAT(demo->received(), ElementsAre("call 4 0 4800"));

    waitForTurn(0);
    dealer.act(0, Action::raiseTo(1'000));
    finishHand();
    EXPECT_THAT(demo->received(), testing::IsSupersetOf({"fold 4", "defaultWinner 0 5192 8 400"}));
}

TEST_F(AtATable, LeavingInMidHandFoldsAndGivesTheStackBack)
{
    demo->sit(0, 5'000);
    house.seat("ann", 1, 3, 5'000);
    waitForTurn(0);
    demo->act("r", 1'000);
    EXPECT_THAT(demo->join(kLobbyRoom), ElementsAre("pointsUpdate 999000 999000", "joined Texas room"));
    finishHand();
    // Ann never matched the raise, so all of it above her big blind comes back too.
    demo->send("cekUserData");
    EXPECT_EQ(demo->last("logData")["points"].toNumber(), 999'800);
    EXPECT_EQ(demo->last("logData")["rejoinRoom"].toNumber(), -1);
    EXPECT_EQ(house.table(1).stacks(), (std::map<int, Chips>{{3, 5'200}}));
}

TEST_F(AtATable, ABalanceThatMovesWhileThePlayerIsAwayIsToldToHisLobby)
{
    // Demo raises to 1,000. He walks to the lobby, which folds his hand: what Ann never matched comes back once the
    // hand is paid. Or he is all-in with the best cards and loses his connection: his seat is kept to the end of the
    // hand, and his stack with the pot comes back to him in the lobby that he has logged in to again.
    const struct {
        const char* what;
        bool losesConnection;
        Chips balance;
    } cases[] = {{"walks to the lobby", false, 999'800}, {"loses the connection all-in", true, 1'004'800}};
    for (const auto& [what, losesConnection, balance] : cases) {
        SCOPED_TRACE(what);
        demo->join(1);
        demo->sit(0, 5'000);
        house.seat("ann", 1, 3, 5'000);
        dealer.placeButton(0);
        dealer.stackDeck({{0, "Ah Ad"}, {3, "2c 7d"}}, "3s 8h 9c Jd 4s");
        waitForTurn(0);
        if (losesConnection) {
            demo->act("r", 5'000);
            dealer.act(3, Action::call());
            house.dropConnections("demo");
            demo.emplace(house, u"demo"_s);
        } else {
            demo->act("r", 1'000);
            demo->join(kLobbyRoom);
        }
        demo->received();
        finishHand();
        EXPECT_EQ(house.account("demo").balance, balance);
        EXPECT_THAT(demo->received(), Contains(u"pointsUpdate %1 %1"_s.arg(balance)));
        house.table(1).standUp(house.account("ann"));
        house.account("demo").balance = 1'000'000;
    }
}

TEST_F(AtATable, ChipsThatNobodyStillInTheHandMatchedGoBackToWhoBetThem)
{
    // Bob is all-in for 2,000. Ann bets above him, before the flop or on it, and walks out before her bet is gathered;
    // Demo is then asked for no more than Bob's chips, if anything, and calls or folds. However the hand ends, Bob wins
    // only the main pot, and Ann's chips above his come back to her balance.
    const struct {
        const char* what;
        bool allInBeforeTheFlop;
        const char* demoAnswers; ///< none when nothing is asked of him
        QStringList seen;
    } cases[] = {
        {"a bet on the flop that nobody has to answer",
         false,
         nullptr,
         {"makePot 1 6000", "makePot 2 6000 3000",
          "winners ,,3,11414110908,0,5880,14,1,14,0,1:Ah Ad 8h 9c Jd,120 1284540 0"}},
        {"an all-in before the flop, called short to the showdown",
         true,
         "c",
         {"callOption 5800", "callOption 1800", "makePot 2 6000 4000",
          "winners ,,3,11414110908,0,5880,14,1,14,0,1:Ah Ad 8h 9c Jd,120 1284580 0"}},
        {"an all-in before the flop, folded to",
         true,
         "f",
         {"callOption 5800", "callOption 1800", "makePot 2 4200 4000", "defaultWinner 0 4200 0 4200"}},
    };
    for (const auto& [what, allInBeforeTheFlop, demoAnswers, expected] : cases) {
        SCOPED_TRACE(what);
        Account& ann = seatAnnBobAndDemo();
        const Chips annAway = ann.balance;

        dealer.act(0, Action::raiseTo(2'000));
        QStringList seen;
        if (allInBeforeTheFlop) {
            dealer.act(3, Action::raiseTo(6'000));
        } else {
            dealer.act(3, Action::call());
            seen += demo->act("c", 1'800);
            waitForTurn(3);
            dealer.act(3, Action::raiseTo(3'000));
        }
        house.table(1).standUp(ann);
        if (demoAnswers)
            seen += demo->act(demoAnswers, *demoAnswers == 'c' ? 1'800 : 0);
        finishHand();

        seen += demo->received();
        EXPECT_EQ(linesOf(seen, {u"callOption", u"makePot", u"winners", u"defaultWinner"}), expected);
        EXPECT_EQ(ann.balance, annAway + 4'000);

        house.table(1).standUp(house.account("bob"));
        house.table(1).standUp(house.account("demo"));
    }
}

TEST_F(AtATable, WhenBothBlindsWalkOutBeforeAnyoneElseBetsTheirBlindsGoBack)
{
    // Demo on the button has put nothing in when Ann and Bob stand up: he matched no chip, so he wins none.
    Account& ann = house.seat("ann", 1, 0, 6'000);
    Account& bob = house.seat("bob", 1, 3, 6'000);
    demo->sit(6, 6'000);
    dealer.placeButton(6);
    waitForTurn(6);
    const Chips annAway = ann.balance;
    const Chips bobAway = bob.balance;
    demo->received();
    house.table(1).standUp(ann);
    house.table(1).standUp(bob);
    finishHand();

    EXPECT_THAT(linesOf(demo->received(), {u"makePot", u"winners", u"defaultWinner", u"clear"}),
                ElementsAre("makePot 1 300", "clear"));
    EXPECT_EQ(ann.balance, annAway + 6'000);
    EXPECT_EQ(bob.balance, bobAway + 6'000);
    EXPECT_EQ(house.account("demo").stack, 6'000);
}

TEST_F(AtATable, EachWinnerOfASplitPotIsToldHisShareOfItsFee)
{
    // Both play the board. The pot of 850 pays a fee of 17; the odd chip of the prizes goes to Demo, the first after
    // Ann's button, and each is told the part of the fee that makes his prize half the pot.
    house.seat("ann", 1, 0, 5'000, Control::CheckCall);
    demo->sit(4, 5'000);
    dealer.stackDeck({{0, "Ah Kd"}, {4, "As Kc"}}, "2c 3d 4h 5s 6c");
    waitForTurn(4);
    demo->act("r", 425);
    house.table(1).seats().at(4).control = Control::CheckCall;
    finishHand();
    EXPECT_THAT(linesOf(demo->received(), {u"winners"}),
                ElementsAre("winners ,,3,40605040302,4,4992,14,2,13,3,4:2c 3d 4h 5s 6c,8,0,4991,14,1,13,0,4:2c 3d 4h "
                            "5s 6c,9 1284505 0"));
}

TEST_F(AtATable, ChipsThatNobodyCanWinStayInTheirPotUntilTheHandIsPaid)
{
    // Bob is all-in for 2,000 and Ann and Demo make a side pot on the flop. On the turn Ann bets and Demo folds, and
    // Ann walks out before or after her bet is gathered. Bob wins only the main pot; what Ann and Demo put in above it
    // goes back, but only once the main pot's payout has cleared the table: the client never takes a pot away.
    const struct {
        const char* what;
        bool walksOutAfterGathering;
        QStringList potsAndChips;
    } cases[] = {
        {"before the turn is gathered",
         false,
         {"makePot 1 6000", "makePot 2 6000 2000", "makePot 2 6000 3000", "defaultWinner 0 5880 120 6000",
          "updateChips 0 5880 5880 6 4000 998000"}},
        {"after the turn is gathered",
         true,
         {"makePot 1 6000", "makePot 2 6000 2000", "makePot 2 6000 2000", "updateChips 3 3000 3000",
          "defaultWinner 0 5880 120 6000", "updateChips 0 5880 9760 6 4000 996000"}},
    };
    for (const auto& [what, walksOutAfterGathering, potsAndChips] : cases) {
        SCOPED_TRACE(what);
        Account& ann = seatAnnBobAndDemo();
        const Chips annAway = ann.balance;

        dealer.act(0, Action::raiseTo(2'000));
        dealer.act(3, Action::call());
        QStringList seen = demo->act("c", 1'800);
        waitForTurn(3);
        dealer.act(3, Action::raiseTo(1'000));
        seen += demo->act("c", 1'000);
        waitForTurn(3);
        dealer.act(3, Action::raiseTo(1'000));
        seen += demo->act("f", 0);
        if (walksOutAfterGathering) {
            ASSERT_TRUE(house.advanceUntil([&] { return dealer.bets().empty(); }));
        }
        house.table(1).standUp(ann);
        finishHand();

        seen += demo->received();
        EXPECT_EQ(linesOf(seen, {u"makePot", u"updateChips", u"defaultWinner"}), potsAndChips);
        EXPECT_EQ(ann.balance, annAway + 4'000);

        house.table(1).standUp(house.account("bob"));
        house.table(1).standUp(house.account("demo"));
    }
}

TEST_F(AtATable, ThePotsOfAPlayerAllInWhoWalksOutStayApart)
{
    // Ann is all-in for her small blind of 100 and Bob for 300; Cal and Dan bet on. Ann walks out on the turn: her
    // pot still lies apart from Bob's, and Bob, who covered both, wins them; Cal wins the side pot above Bob.
    Account& ann = house.seat("ann", 1, 0, 100);
    house.seat("bob", 1, 1, 300);
    house.seat("cal", 1, 2, 1'000);
    house.seat("dan", 1, 3, 1'000);
    dealer.placeButton(3);
    dealer.stackDeck({{0, "Ah Ad"}, {1, "Kh Kd"}, {2, "Qh Qd"}, {3, "2c 7d"}}, "3s 8h 9c Jd 4s");
    waitForTurn(2);
    dealer.act(2, Action::call());
    dealer.act(3, Action::call());
    dealer.act(1, Action::raiseTo(300));
    dealer.act(2, Action::call());
    dealer.act(3, Action::call());
    waitForTurn(2);
    dealer.act(2, Action::raiseTo(200));
    dealer.act(3, Action::call());
    waitForTurn(2);
    house.table(1).standUp(ann);
    dealer.act(2, Action::raiseTo(500));
    dealer.act(3, Action::call());
    finishHand();

    EXPECT_THAT(linesOf(demo->received(), {u"makePot", u"winners"}),
                ElementsAre("makePot 2 400 600", "makePot 3 400 600 400", "makePot 3 400 600 1400",
                            "winners ,,5,11212110908,2,1372,12,1,12,0,1:Qh Qd 8h 9c Jd,28 1284509 0",
                            "winners ,,4,11313110908,1,588,13,1,13,0,1:Kh Kd 8h 9c Jd,12 1284513 0",
                            "winners ,,3,11313110908,1,980,13,1,13,0,1:Kh Kd 8h 9c Jd,8 1284515 0"));
}

TEST_F(AtATable, APlayerWhoLostTheConnectionReturnsToTheRunningHand)
{
    house.seat("ann", 1, 0, 5'000, Control::CheckCall);
    demo->sit(4, 5'000);
    dealer.stackDeck({{4, "As Kd"}}, "2c 3c 4c");
    waitForTurn(4);
    demo->act("c", 0);
    waitForTurn(4);
    house.dropConnections("demo");
    environment.clock.advance(7s);

    demo.emplace(house, u"demo"_s);
    EXPECT_EQ(demo->last("cekLog")["rejoinRoom"].toNumber(), 1);
    EXPECT_THAT(demo->join(1), ElementsAre("joined TXH1", Begins("sitStructure"), Begins("sitJoined"),
                                           "replayPlayers 0 4", "replayHoles 4 14 2 13 0", "replayCards ,,2,3,3,3,4,3",
                                           "replayPots 1 400", "raiseOption 0 200 4800", "markTurn 4 7 20"));
    EXPECT_EQ(demo->last("sitJoined")[25], "1");

    const Value players = demo->last("sitStructure")[1];
    ASSERT_EQ(players.size(), 2 + 2 * 29);
    const QStringList own = players.toTexts().mid(2 + 29);
    EXPECT_THAT((QStringList{own[0], own[2], own[4], own[5], own[25]}),
                ElementsAre("4", "4800", "demo", "999800", "Bandung"));
    EXPECT_EQ(demo->last("sitStructure")[4][14], "100,500,1000");

    house.dropConnections("demo");
    finishHand();
    EXPECT_FALSE(house.account("demo").seat);
}

TEST_F(AtATable, AJackpotBetStandsForLaterHandsAndPaysAfterTheWinners)
{
    house.seat("ann", 1, 0, 5'000, Control::CheckCall);
    demo->sit(4, 5'000);
    house.table(1).seats().at(4).control = Control::CheckCall;
    demo->send("betJackpot", Value::object({{"action", "2"}}));
    dealer.stackDeck({{0, "2c 7d"}, {4, "9s 9d"}}, "9h 9c Kd 4s 3h");
    finishHand();
    demo->received();
    EXPECT_EQ(demo->last("winners")[2][5].toNumber(), 4'692);
    EXPECT_THAT(demo->last("winners")[4].toTexts(), ElementsAre("0:demo:12845", "1:demo:125000"));
    EXPECT_EQ(house.account("demo").stack, 4'692 + 12'845 + 125'000);

    waitForTurn(4);
    EXPECT_THAT(demo->received(), Contains("boughtJackpot"));
    demo->send("betJackpot", Value::object({{"action", "-1"}}));
    ASSERT_TRUE(house.advanceUntil([&] { return dealer.handCount() == 3; }));
    EXPECT_THAT(demo->received(), Not(Contains("boughtJackpot")));
}

} // namespace
} // namespace holdem::house
