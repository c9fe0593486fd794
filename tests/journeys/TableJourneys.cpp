/*
 * Plays whole hands against the fake house and compares the client's screen, the actions it sends
 * and the house's own state. A test usually seats the others, stacks the deck and places the
 * button, then goes to the table, sits and lets the house deal. From there it clicks for the
 * viewer at seat 7, while the other seats act directly in the house when their turn comes. Seats
 * and cards have to be set before dealing starts, or the first hand goes without them.
 */
#include "journeys/TableJourney.h"
#include "platform/controls/CheckBox.h"
#include "platform/core/Random.h"
#include "platform/scene/Text.h"
#include "toolkit/format/StringUtility.h"

namespace holdem {
namespace {

using house::Action;
using house::Control;
using testing::ElementsAre;

// The number is also part of the node names: "newcard70" is the first card of seat 7 and "winbg7"
// its win panel.
constexpr int kOwnSeat = 7;

struct HandJourney : TableJourney {
    /// The viewer has the button and the small blind against Ann, at seat 2, so the viewer acts first.
    void headsUp(house::Chips stack = 10'000)
    {
        // Ann and the button are in place before dealing starts, so the first hand already has
        // both players and the blinds in a known order: the viewer posts 100 and Ann 200.
        house.seat(u"Ann"_s, kTable, 2, 10'000);
        dealer().placeButton(kOwnSeat);
        goToTable();
        sit(kOwnSeat, stack);
        deal();
    }

    // Where nothing is owed, Action::call() is a check. That is how Ann passes her big blind and
    // the later rounds.
    void annActs(Action action) { actAt(2, action); }

    void awaitWin(int seat)
    {
        ASSERT_TRUE(driver().waitFor([&] { return driver().isShown(u"winbg%1"_s.arg(seat)); }, 60s));
    }

    QString winAt(int seat) { return driver().textOf(u"winbg%1"_s.arg(seat)); }
    QString label(const QString& stack) { return driver().textOf(stack + u".theLabel"_s); }
};

TEST_F(HandJourney, AHandIsPlayedToTheShowdown)
{
    // The viewer's aces and kings beat Ann's nines. The board reads in the order of flop, turn and
    // river.
    dealer().stackDeck({{kOwnSeat, "Ah Kh"}, {2, "9c 9d"}}, "As 7d 2c Ks 4h");
    headsUp();
    EXPECT_EQ(chipsAt(kOwnSeat), "9900");
    EXPECT_EQ(label("bet2"), "200");
    EXPECT_EQ(driver().textOf("newcard70") + driver().textOf("newcard71"), "AK");
    EXPECT_FALSE(driver().isShown("newcard20"));
    EXPECT_EQ(driver().textOf("callButton"), "Call 100");

    // The second click lands on the box that calls any amount.
    driver().doubleClickAt(driver().find("callButton")->sceneBoundingRect().center());
    // The first call checks Ann's big blind and brings the flop. The second checks the flop, where
    // she acts first because the viewer has the button.
    annActs(Action::call());
    annActs(Action::call());
    EXPECT_EQ(driver().textOf("callButton"), "Check");
    driver().advance(2s);
    EXPECT_EQ(label("pot0"), "400");

    // By the slider: its top is the whole stack, its foot the least raise.
    driver().click("raiseButton");
    const QRectF track = driver().find("slider.hitter")->sceneBoundingRect();
    driver().drag(track.center(), {0, 0});
    driver().advance(1s);
    // The viewer has put 200 of his 10,000 into the pot, which leaves 9,800 to bet.
    EXPECT_EQ(driver().textOf("betDisplay"), "9,800");
    driver().drag(track.center(), {700, 529});
    driver().advance(1s);
    EXPECT_EQ(driver().textOf("betDisplay"), "200");
    driver().click("raiseButton");
    annActs(Action::call());

    // By typing.
    annActs(Action::call());
    driver().click("raiseButton");
    driver().click("betHitter");
    // The field drops the comma and the letter, so the house receives 1234. The newline confirms
    // the amount.
    driver().type("1,2x34\n");
    annActs(Action::call());

    annActs(Action::call());
    driver().click("callButton");
    awaitWin(kOwnSeat);
    EXPECT_THAT(actions(), ElementsAre("c 100", "r 200", "r 1234", "c 0"));
    // Each player puts in 200 before the flop, 200 on it and 1,234 on the turn, which makes 3,268.
    // The viewer ends with 10,000 - 1,634 + 3,268 = 11,634 and Ann with 10,000 - 1,634 = 8,366.
    EXPECT_EQ(winAt(kOwnSeat), "Two Pair 3,268 Fee (0)");
    EXPECT_EQ(chipsAt(kOwnSeat), "11634");
    EXPECT_EQ(chipsAt(2), "8366");
}

TEST_F(HandJourney, AFoldEndsTheHandWithoutAShowdown)
{
    headsUp();
    driver().click("foldButton");
    awaitWin(2);
    EXPECT_THAT(actions(), ElementsAre("f -1"));
    // The win counts 200 of the 300 posted as blinds, as nobody matched the second 100 of Ann's.
    EXPECT_EQ(winAt(2), "winner 200 Fee (0)");
    EXPECT_FALSE(driver().isShown("newcard20"));
    EXPECT_FALSE(driver().isShown("betControls"));
}

TEST_F(HandJourney, EveryCardDealtIsHeardOnce)
{
    headsUp();
    driver().advance(2s);
    // Two cards for each of two players make four sounds.
    EXPECT_EQ(environment.audio.names().count(u"card_deal_2"_s), 4);
}

TEST_F(HandJourney, EachPreActionBoxActsOnceAtTheViewersTurn)
{
    headsUp();
    driver().click("callButton");
    annActs(Action::call());

    // The boxes show while another seat is to act, so the tick waits for Ann's turn. Her action
    // then brings the viewer's turn, which the box has to answer alone.
    const auto tickThen = [this](const QString& box, Action action) {
        awaitTurn(2);
        driver().click(box);
        annActs(action);
    };
    tickThen("cb1", Action::call());       // Check checks,
    tickThen("cb1", Action::raiseTo(300)); // but leaves a bet to the player.
    EXPECT_EQ(driver().textOf("callButton"), "Call 300");
    driver().click("raiseButton");
    look(); // two clicks at once would be a double click, which only opens the slider
    driver().click("raiseButton");
    // The viewer already has 600 in this round, so calling 1,500 costs 900. A raise is sent as the
    // round's total, "r 600", but a call as the chips added, "c 900".
    tickThen("cb3", Action::raiseTo(1500));
    tickThen("cb4", Action::raiseTo(700));

    EXPECT_THAT(actions(), ElementsAre("c 100", "c 0", "r 600", "c 900", "f -1"));
}

TEST_F(HandJourney, ATickedBoxDoesNotOutliveItsHand)
{
    headsUp();
    driver().click("callButton");
    awaitTurn(2);
    driver().click("cb3");
    annActs(Action::fold());
    // The button has passed to Ann, so she opens the next hand. A tick that survived would call
    // her 5,000 at once; instead the viewer is asked for 4,800, since his big blind of 200 is
    // already in.
    annActs(Action::raiseTo(5000));
    awaitTurn(kOwnSeat);
    EXPECT_THAT(actions(), ElementsAre("c 100"));
    EXPECT_EQ(driver().textOf("callButton"), "Call 4.8 K");
}

TEST_F(HandJourney, TwoQuickClicksOnCallCallOnceAndTickNoBox)
{
    headsUp();
    const QPointF call = driver().find("callButton")->sceneBoundingRect().center();
    // Read before the click, so that the 80 ms count from the click itself and not from the moment
    // the boxes come up.
    const Milliseconds first = Clock::current().now();
    driver().clickAt(call);
    // The program's clock moves only by the steps of the wait, which stop at 80 ms: by that clock the second click
    // comes 80 ms after the first, however long the house takes.
    ASSERT_TRUE(driver().waitFor([this] { return driver().isShown("cb3"); }, 80ms));
    driver().advance(first + 80ms - Clock::current().now());
    driver().clickAt(call); // two clicks, not one double click: the desktop paired them with nothing
    driver().keepShot("table-boxes-after-two-clicks");
    // Ann's raise is the probe: a box ticked by the second click would call the missing 400 and
    // add an action to the list.
    annActs(Action::raiseTo(600));
    awaitTurn(kOwnSeat);
    driver().advance(5s);
    driver().keepShot("table-buttons-at-the-next-turn");
    EXPECT_THAT(actions(), ElementsAre("c 100"));
    EXPECT_EQ(driver().textOf("callButton"), "Call 400");
}

/// Two or three clicks at one place, as quick as a player's mouse gives them, while the turn comes to the viewer or
/// leaves him. Ann has the button, the viewer the small blind and Bob the big one, so that Ann opens.
struct MultiClick {
    const char* name;
    /// The clicks begin with the buttons, once Ann has called; else with the boxes, while she is to act.
    bool atOwnTurn;
    const char* control; ///< what lies under the first click
    // The pauses between one click and the next: {320ms, 320ms} puts the clicks at 0, 320 and 640
    // ms.
    std::vector<Milliseconds> gaps;
    /// When Ann calls, counted from the first click, bringing the viewer's turn.
    std::optional<Milliseconds> annCalls;
    // All that the house may have received by the end, in the form of actions(). "c 100" fills up
    // the small blind, and an empty list means that no click or box may send a thing.
    std::vector<const char*> sent;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in its messages
// in place of the raw bytes.
void PrintTo(const MultiClick& row, std::ostream* out)
{
    *out << row.name;
}

// The cb1 rows expect nothing sent, because Ann's call leaves the viewer 100 short and a check is
// not open to him. In the rows with clicks far enough apart the second counts as a click of its
// own: it clears the tick, or sends the raise to 400 that the first one opened.
const MultiClick kMultiClicks[] = {
    // Only the first click ticks; the box acts at the turn and is spent.
    {"DoubleClickOnCallAnyAsTheTurnComes", false, "cb3", {320ms}, 100ms, {"c 100"}},
    {"DoubleClickOnCallAnyWithNoTurn", false, "cb3", {320ms}, 1'000ms, {"c 100"}},
    {"DoubleClickOnCheckFoldWithNoTurn", false, "cb4", {300ms}, 1'000ms, {"f -1"}},
    {"DoubleClickOnCheckAsTheTurnComes", false, "cb1", {320ms}, 100ms, {}},
    {"TripleClickOnCallAnyAcrossTheTurn", false, "cb3", {320ms, 320ms}, 400ms, {"c 100"}},
    {"TripleClickOnCallAnyAsTheTurnComes", false, "cb3", {100ms, 350ms}, 150ms, {"c 100"}},
    {"TripleClickOnCheckAcrossTheTurn", false, "cb1", {320ms, 320ms}, 400ms, {}},
    {"TripleClickOnCheckFoldAcrossTheTurn", false, "cb4", {350ms, 100ms}, 400ms, {"f -1"}},
    {"TwoClicksOnCallAnyFarEnoughApart", false, "cb3", {450ms}, 1'000ms, {}},
    // Only the first click acts; what comes up after it takes none of the others.
    {"DoubleClickOnCallAsTheTurnEnds", true, "callButton", {320ms}, {}, {"c 100"}},
    {"TripleClickOnCallAcrossTheTurnsEnd", true, "callButton", {320ms, 320ms}, {}, {"c 100"}},
    {"TripleClickOnFold", true, "foldButton", {200ms, 300ms}, {}, {"f -1"}},
    {"DoubleClickOnRaiseOnlyOpensTheSlider", true, "raiseButton", {320ms}, {}, {}},
    {"TripleClickOnRaiseOnlyOpensTheSlider", true, "raiseButton", {150ms, 150ms}, {}, {}},
    {"TwoClicksOnRaiseFarEnoughApart", true, "raiseButton", {450ms}, {}, {"r 400"}},
};

struct MultiClickJourney : HandJourney, testing::WithParamInterface<MultiClick> {
    static constexpr int kAnn = 2, kBob = 0;

    /// The panel shows what the house's turn calls for.
    bool atRest()
    {
        const std::optional<int> turn = dealer().turn();
        // Between hands, or once the viewer has folded, neither buttons nor boxes may be left on
        // the screen.
        if (!turn || !dealer().holdsCards(kOwnSeat))
            return !driver().isShown("betControls");
        // One node stands for each face of the panel: the fold button for the buttons of his own
        // turn, cb1 for the boxes of another's.
        return driver().isShown(*turn == kOwnSeat ? "foldButton" : "cb1");
    }

    /// Lets the client take in what the house has sent, without moving the clock.
    void rest()
    {
        // A limit of zero keeps the row's timing exact, as time spent here would lengthen the gap
        // before the next click.
        ASSERT_TRUE(driver().waitFor([this] { return atRest(); }, 0ms));
    }
};

TEST_P(MultiClickJourney, OnlyItsFirstClickActs)
{
    const MultiClick& row = GetParam();
    house.seat(u"Ann"_s, kTable, kAnn, 10'000);
    house.seat(u"Bob"_s, kTable, kBob, 10'000);
    dealer().placeButton(kAnn);
    goToTable();
    sit(kOwnSeat, 10'000);
    deal();
    if (row.atOwnTurn)
        annActs(Action::call());
    // The place is taken once, while the first control is showing. Later clicks go to the same
    // point, whatever has come up there since.
    const QPointF place = driver().find(row.control)->sceneBoundingRect().center();
    const Milliseconds start = Clock::current().now();
    // Turns a time counted from the first click into the step still to go, so that the steps do
    // not add up to a drift.
    const auto until = [&](Milliseconds at) { driver().advance(start + at - Clock::current().now()); };
    std::optional<Milliseconds> annCalls = row.annCalls;
    const auto annCallsIfDue = [&](Milliseconds now) {
        // Ann acts at her own moment between two clicks. With clicks at 0, 320 and 640 ms and her
        // call at 400 ms, the clock stops at 400 for the call before it goes on to the third
        // click. The reset keeps her from calling twice.
        if (annCalls && *annCalls <= now) {
            until(*annCalls);
            ASSERT_FALSE(dealer().act(kAnn, Action::call()));
            annCalls.reset();
            rest();
        }
    };
    std::vector<Milliseconds> clicks{0ms};
    for (const Milliseconds gap : row.gaps)
        clicks.push_back(clicks.back() + gap);
    for (const Milliseconds at : clicks) {
        annCallsIfDue(at);
        until(at);
        driver().clickNowAt(place);
        rest();
        if (at == 0ms)
            driver().keepShot(u"table-multi-click-%1-first"_s.arg(row.name));
    }
    // Makes a call that is still pending due now, such as one at 1,000 ms after clicks at 0 and
    // 320 ms. Without it those rows would end before the viewer's turn had come.
    annCallsIfDue(Milliseconds::max());
    driver().keepShot(u"table-multi-click-%1-last"_s.arg(row.name));

    // Whatever the clicks left ticked would act on Bob's raise.
    driver().advance(1s);
    // The turn is Bob's once the viewer has acted. The raise and Ann's fold bring it back to a
    // viewer who is still in the hand, and there a stray cb3 would add "c 800" after his call of
    // 100.
    if (dealer().turn() == kBob) {
        ASSERT_FALSE(dealer().act(kBob, Action::raiseTo(1'000)));
        actAt(kAnn, Action::fold());
        driver().advance(1s);
    }
    EXPECT_THAT(actions(), testing::ElementsAreArray(row.sent));
    // A viewer who is still to act must find his buttons, so no click may have left the panel on
    // the boxes.
    if (dealer().turn() == kOwnSeat) {
        EXPECT_TRUE(driver().isShown("foldButton") && driver().isShown("callButton"));
    }
}

// GoogleTest builds the test's name from the row's, so the names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, MultiClickJourney, testing::ValuesIn(kMultiClicks),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(HandJourney, APressHeldAsTheTickedBoxCallsTicksNothingAtItsRelease)
{
    // Ann has the button and opens; Bob has the big blind.
    house.seat(u"Ann"_s, kTable, 2, 10'000);
    house.seat(u"Bob"_s, kTable, 0, 10'000);
    dealer().placeButton(2);
    goToTable();
    sit(kOwnSeat, 10'000);
    deal();
    driver().click("cb3");
    // Keeps the press below from pairing with the click that ticked the box as a double click.
    look();
    const QPointF box = driver().find("cb3")->sceneBoundingRect().center();
    driver().pressNowAt(box);
    ASSERT_FALSE(dealer().act(2, Action::call()));
    // Ann's call gives the viewer the turn, the ticked box calls for him and the turn goes on to
    // Bob, all while the mouse is held. The boxes are then up again under the pointer.
    ASSERT_TRUE(driver().waitFor([this] { return dealer().turn() == 0 && driver().isShown("cb3"); }, 0ms));
    driver().advance(10ms);
    driver().releaseNowAt(box);
    driver().keepShot("table-boxes-after-a-press-across-the-turn");
    // The raise shows what the release did: a box ticked by it would call 800 as soon as the turn
    // comes back, and awaitTurn would not find the viewer to act.
    ASSERT_FALSE(dealer().act(0, Action::raiseTo(1'000)));
    actAt(2, Action::fold());
    awaitTurn(kOwnSeat);
    EXPECT_THAT(actions(), ElementsAre("c 100"));
    EXPECT_TRUE(driver().isShown("callButton"));
}

TEST_F(HandJourney, NothingIsSentOnceTheTurnHasRunOut)
{
    headsUp();
    driver().click("callButton");
    annActs(Action::call());
    annActs(Action::call());
    awaitTurn(kOwnSeat);
    // The viewer lets his time pass until the house takes the turn from him. The click after it
    // must add nothing to the single call of the first round.
    ASSERT_TRUE(driver().waitFor([this] { return dealer().turn() != kOwnSeat; }, 30s));
    driver().clickAt({590, 480});
    EXPECT_THAT(actions(), ElementsAre("c 100"));
}

TEST_F(HandJourney, ALostConnectionLeavesOnlyItsMessageToClick)
{
    headsUp();
    driver().keepShot("table-before-loss");
    house.dropConnections("demo");
    ASSERT_TRUE(driver().waitForText("unexpectedly disconnected"));
    driver().keepShot("table-lost");

    const Stage& stage = application().stage();
    EXPECT_TRUE(stage.isReachable(*driver().find("btnSubmitOk")));
    for (const char* beneath : {"foldButton", "callButton", "raiseButton", "chatIcon", "btn_oppanel", "bj1"}) {
        // The controls are still drawn beneath the message, so being shown does not tell whether
        // they take a click. That is what isReachable answers.
        ASSERT_TRUE(driver().isShown(beneath)) << beneath;
        EXPECT_FALSE(stage.isReachable(*driver().find(beneath))) << beneath;
        // Clicked all the same, so that the checks below cover the effect of a click as well: no
        // menu, no chat and no action sent.
        driver().click(beneath);
    }
    EXPECT_FALSE(driver().isShown("opPanel") || driver().isShown("mainChat"));
    EXPECT_THAT(actions(), testing::IsEmpty());
    EXPECT_TRUE(driver().sees("unexpectedly disconnected"));
}

TEST_F(HandJourney, ASplitPotLightsAndPaysBothWinners)
{
    // Either ace completes the straight from ten to ace on the board, while the 3 and the 4 play
    // no part. Hence the first card of each hand stays bright and the second is dimmed to half.
    dealer().stackDeck({{kOwnSeat, "Ah 3c"}, {2, "Ad 4c"}}, "Ks Qd Jc Ts 7h");
    headsUp();
    driver().click("callButton");
    // Round 0 is only Ann's check of her big blind, as the viewer has called before the loop. In
    // rounds 1 to 3 both check the flop, the turn and the river, so the pot stays at 400 and each
    // takes 200.
    for (int round = 0; round < 4; ++round) {
        annActs(Action::call());
        if (round > 0)
            driver().click("callButton");
    }
    awaitWin(2);
    driver().advance(1s);
    for (const int seat : {2, kOwnSeat}) {
        EXPECT_EQ(winAt(seat), "Straight 200 Fee (0)");
        EXPECT_EQ(driver().find(u"newcard%1%2"_s.arg(seat).arg(0))->opacity(), 1);
        EXPECT_EQ(driver().find(u"newcard%1%2"_s.arg(seat).arg(1))->opacity(), 0.5);
    }
}

TEST_F(HandJourney, NineSeatsGoAllInWithSidePots)
{
    // The entry for seat 7 stays empty, since the viewer sits there.
    const QStringList names{"Maya", "Dimas", "Bartholomew", "Sari", "Wulan", "Agus", "Rina", "", "Budi"};
    for (int seat = 0; seat < 9; ++seat) {
        if (seat != kOwnSeat)
            house.seat(names[seat], kTable, seat, seat == 0 ? 2'000 : seat == 3 ? 5'000 : 9'000);
    }
    // The board pairs nines and gives aces, kings and queens a full house each. The shorter the
    // stack, the better the hand, so each of the three pots has a winner of its own.
    dealer().stackDeck({{0, "Ah Ad"},
                        {3, "Kh Kd"},
                        {kOwnSeat, "Qh Qd"},
                        {1, "3c 4d"},
                        {2, "3d 5c"},
                        {4, "3h 5d"},
                        {5, "4c 5h"},
                        {6, "4h 8c"},
                        {8, "8d 4s"}},
                       "As Ks Qc 9h 9d");
    dealer().placeButton(1);
    goToTable();
    driver().keepShot("table-watching");
    sit(kOwnSeat, 9'000);
    // The helper deal would run on to the first turn. Here the wait ends as soon as seat 8 shows
    // the back of a card, to catch the picture of the deal.
    dealer().setDealing(true);
    ASSERT_TRUE(driver().waitFor([this] { return driver().isShown("back8"); }, 30s));
    driver().keepShot("table-deal");

    // Plays for the other seats from inside the wait's condition, at most one move at each check.
    // The goal is tested before a move, so that nobody acts past it, and the viewer's seat is left
    // to the clicks.
    const auto playUntil = [this](const std::function<bool()>& done, const std::function<Action(int)>& choice) {
        ASSERT_TRUE(driver().waitFor(
            [&] {
                if (const auto seat = dealer().turn(); seat && seat != kOwnSeat && !done()) {
                    EXPECT_FALSE(dealer().act(*seat, choice(*seat)));
                }
                return done();
            },
            60s));
    };
    const auto ownTurn = [this] { return dealer().turn() == kOwnSeat; };
    playUntil(ownTurn, [](int seat) { return seat == 5 ? Action::raiseTo(700) : Action::call(); });
    driver().advance(6s);
    driver().click("raiseButton");
    driver().keepShot("table-turn");
    driver().click("callButton");
    playUntil(ownTurn, [](int) { return Action::call(); });
    driver().advance(1500ms);
    // Seat 5 raised to 700 and all nine players paid it: 9 x 700 = 6,300.
    EXPECT_EQ(label("pot0"), "6.3 K");
    driver().keepShot("table-flop");

    driver().click("raiseButton");
    driver().click("betHitter");
    // More than the stack holds: the bet is cut to the 8,300 that the viewer has left of his
    // 9,000.
    driver().type("99999\n");
    playUntil([this] { return dealer().pots().size() == 3; }, [](int) { return Action::call(); });
    driver().advance(2800ms);
    // All nine match the 2,000 of seat 0, which makes 18,000. Eight go on to 5,000 and add 8 x
    // 3,000 = 24,000, and seven go on to 9,000 and add 7 x 4,000 = 28,000.
    EXPECT_EQ(label("pot0") + label("pot1") + label("pot2"), "18 K24 K28 K");
    driver().keepShot("table-allin");

    // The pots are paid from the last side pot back to the main one, so the waits run through
    // seats 7, 3 and 0 in that order.
    awaitWin(kOwnSeat);
    EXPECT_EQ(winAt(kOwnSeat), "Full House 28,000 Fee (0)");
    awaitWin(3);
    EXPECT_EQ(winAt(3), "Full House 24,000 Fee (0)");
    driver().advance(700ms);
    driver().keepShot("table-sidepot");
    awaitWin(0);
    driver().advance(1200ms);
    driver().keepShot("table-showdown");
    EXPECT_EQ(chipsAt(0) + ' ' + chipsAt(3) + ' ' + chipsAt(kOwnSeat), "18000 24000 28000");
    EXPECT_THAT(actions(), ElementsAre("c 700", "r 8300"));
}

TEST_F(HandJourney, APotThatNobodyCanWinStaysOnTheTableUntilThePayout)
{
    // Bob is all-in, and Ann and the viewer make a side pot on the flop. On the turn the viewer folds to Ann's bet and
    // Ann walks out: nobody left can win the side pot, which goes back, but only when the main pot is paid.
    house.seat(u"Bob"_s, kTable, 0, 2'000);
    house.seat(u"Ann"_s, kTable, 2, 6'000);
    dealer().stackDeck({{0, "Ah Ad"}, {2, "2c 7d"}, {kOwnSeat, "Kh Kd"}}, "3s 8h 9c Jd 4s");
    dealer().placeButton(0);
    goToTable();
    sit(kOwnSeat, 6'000);
    deal();
    ASSERT_FALSE(dealer().act(0, Action::raiseTo(2'000)));
    annActs(Action::call());
    // In the first round the viewer calls Bob's 2,000 with 1,800 on top of his big blind, and Ann
    // bets 1,000 on the flop. In the second he calls that, and Ann bets 1,000 on the turn.
    for (int round = 0; round < 2; ++round) {
        awaitTurn(kOwnSeat);
        driver().click("callButton");
        annActs(Action::raiseTo(1'000));
    }
    awaitTurn(kOwnSeat);
    driver().click("foldButton");
    EXPECT_THAT(actions(), ElementsAre("c 1800", "c 1000", "f -1"));
    house.table(kTable).standUp(house.account("Ann"));
    driver().advance(1500ms);
    EXPECT_TRUE(driver().isShown("pot1"));
    // The main pot holds 3 x 2,000. The viewer has paid 2,000 into it and 1,000 into the side pot,
    // which leaves 3,000 of his 6,000.
    EXPECT_EQ(label("pot0") + ' ' + chipsAt(kOwnSeat), "6 K 3000");
    driver().keepShot("table-walkout");

    // His 1,000 comes back from the side pot although he has folded, and Bob receives the 6,000 of
    // the main pot.
    ASSERT_TRUE(driver().waitFor([this] { return chipsAt(kOwnSeat) == "4000"; }, 30s));
    EXPECT_EQ(chipsAt(0), "6000");
    EXPECT_FALSE(driver().isShown("pot1"));
}

TEST_F(HandJourney, ThePotsOfAPlayerAllInWhoWalksOutKeepTheirLines)
{
    // Ann is all-in for her small blind of 100 and Bob for 300, and Cal and Dan bet on. Ann walks out on the turn:
    // her pot stays apart from Bob's, which covered it, and Bob wins both.
    house.seat(u"Ann"_s, kTable, 0, 100);
    house.seat(u"Bob"_s, kTable, 1, 300);
    house.seat(u"Cal"_s, kTable, 2, 1'000);
    house.seat(u"Dan"_s, kTable, 3, 1'000);
    dealer().stackDeck({{0, "Ah Ad"}, {1, "Kh Kd"}, {2, "Qh Qd"}, {3, "2c 7d"}}, "3s 8h 9c Jd 4s");
    dealer().placeButton(3);
    goToTable();
    // The viewer takes no seat in this journey and only watches, so all four players are moved in
    // the house.
    deal();
    for (const auto& [seat, action] : std::initializer_list<std::pair<int, Action>>{{2, Action::call()},
                                                                                    {3, Action::call()},
                                                                                    {1, Action::raiseTo(300)},
                                                                                    {2, Action::call()},
                                                                                    {3, Action::call()},
                                                                                    {2, Action::raiseTo(200)},
                                                                                    {3, Action::call()}})
        actAt(seat, action);
    awaitTurn(2);
    driver().advance(3s);
    // Four players paid Ann's 100, three paid the 200 by which Bob went beyond her, and Cal and
    // Dan added 200 each on the flop.
    EXPECT_EQ(label("pot0") + ' ' + label("pot1") + ' ' + label("pot2"), "400 600 400");
    driver().keepShot("table-walkout-allin-before");

    house.table(kTable).standUp(house.account("Ann"));
    actAt(2, Action::raiseTo(500));
    actAt(3, Action::call());
    // Cal and Dan put in 500 more each, which lifts their pot from 400 to 1,400. The two before it
    // must keep their amounts and their places.
    ASSERT_TRUE(driver().waitFor([this] { return label("pot2") == u"1.4 K"; }, 30s));
    driver().advance(1s);
    EXPECT_EQ(label("pot0") + ' ' + label("pot1"), "400 600");
    driver().keepShot("table-walkout-allin-after");

    // Bob's kings take 400 + 600 once Ann's aces are gone, and Cal's queens take the 1,400 from
    // Dan.
    ASSERT_TRUE(driver().waitFor([this] { return chipsAt(1) == "1000"; }, 60s));
    EXPECT_EQ(chipsAt(2), "1400");
}

TEST_F(HandJourney, AJackpotBetAndAChatLineReachTheHouse)
{
    headsUp();
    driver().click("bj2");
    driver().click("chatIcon");
    // The tags and the ampersand have to come out in the log as they were typed, not as
    // formatting.
    driver().type("<b>hi</b> & all\n");
    ASSERT_TRUE(driver().waitFor([this] { return driver().isShown("bubble7"); }));
    house.table(kTable).say(house.account("Ann"), "good luck to you");
    driver().click("chatIcon");
    EXPECT_THAT(driver().textOf("mainChat").toStdString(),
                testing::HasSubstr(": <b>hi</b> & all\nAnn: good luck to you"));
    driver().keepShot("table-chat");
    driver().click("closeChat");

    driver().click("foldButton");
    EXPECT_TRUE(driver().waitForText("Beli Jackpot 500", 30s));
    driver().hover("mcJackpot2");
    EXPECT_TRUE(driver().sees("Royal Flush"));
    driver().keepShot("table-jackpot");
    // The second click on the same box takes the bet back, which goes out as "-1" after the "2" of
    // the first.
    driver().click("bj2");
    const auto bets = house.gameRequests("betJackpot");
    ASSERT_EQ(bets.size(), 2);
    EXPECT_EQ(bets[0].params["action"].toText() + bets[1].params["action"].toText(), "2-1");
}

TEST_F(HandJourney, AJackpotBetThatTheStackCannotTakeIsNotLeftTicked)
{
    // The viewer brings the table's least buy-in, and leaves half of it in a pot.
    headsUp(2'000);
    driver().click("raiseButton");
    driver().click("betHitter");
    driver().type("1000\n");
    annActs(Action::call());
    annActs(Action::call());
    driver().click("bj3");
    driver().click("foldButton");
    // The fold leaves the viewer with 1,000. Cards in his hand again mean that the next hand has
    // begun, by which time the house has answered the bet.
    ASSERT_TRUE(driver().waitFor([this] { return dealer().holdsCards(kOwnSeat); }, 30s));
    driver().advance(1s);
    driver().keepShot("table-jackpot-bet-not-taken");
    EXPECT_THAT(actions(), ElementsAre("r 1000", "f -1"));
    EXPECT_FALSE(driver().find<CheckBox>("bj3")->isSelected());
    const auto bets = house.gameRequests("betJackpot");
    ASSERT_EQ(bets.size(), 2);
    // The tick sent "3", and the "-1" after it is the client withdrawing the bet, with no click of
    // the viewer's.
    EXPECT_EQ(bets[0].params["action"].toText() + bets[1].params["action"].toText(), "3-1");
    EXPECT_EQ(house.table(kTable).seats().at(kOwnSeat).sideBet, 0);
}

TEST_F(HandJourney, AJackpotBetTickedBeforeStandingUpIsNotTickedAtTheNextSeat)
{
    headsUp();
    driver().click("bj3");
    // The bet must have reached the house before the viewer stands up, so that the count of one at
    // the end is surely this request.
    ASSERT_TRUE(driver().waitFor([this] { return house.gameRequests("betJackpot").size() == 1; }, 5s));
    chooseOption("standButton");
    // The place to sit shows again once the seat is free. Only then can the viewer buy in anew.
    ASSERT_TRUE(driver().waitFor([this] { return driver().isShown("dp7.playerSit"); }, 10s));
    sit(kOwnSeat, 10'000);
    deal();
    driver().advance(1s);
    EXPECT_TRUE(driver().isShown("bj3"));
    EXPECT_FALSE(driver().find<CheckBox>("bj3")->isSelected());
    // The house keeps no side bet for a new seat, and the old one is not placed again without his word.
    EXPECT_EQ(house.table(kTable).seats().at(kOwnSeat).sideBet, 0);
    EXPECT_EQ(house.gameRequests("betJackpot").size(), 1);
}

TEST_F(HandJourney, APeersWordOfAMebibyteShowsWrappedAndLeavesTheTableAnswering)
{
    house.seat("Ann", kTable, 2, 10'000);
    goToTable();
    // The frame takes 88 bytes: 1,048,488 + 88 = 1,048,576.
    const QString word(1'048'488, u'B'); // with the frame around it, one mebibyte
    house.table(kTable).say(house.account("Ann"), word);
    ASSERT_TRUE(driver().waitFor([this] { return driver().isShown("bubble2"); }));

    // Some 50,000 lines would hold the whole word, and the bubble shows ten.
    const auto* bubble = driver().find<Text>("bubble2.text");
    // The bubble keeps the word whole and limits only the lines that it lays out, which the two
    // bounds below pin down.
    EXPECT_EQ(bubble->text(), word);
    EXPECT_GT(bubble->lineCount(), 5);
    EXPECT_LT(bubble->lineCount(), 100);
    EXPECT_THAT(driver().textOf("bubble2").toStdString(), testing::StartsWith("BBBBBBBBBB"));
    const QString last = driver().textOf("curChat");
    EXPECT_TRUE(last.startsWith("BBBBBBBBBB") && last.endsWith(u'…')) << last.size();
    driver().keepShot("table-huge-word");

    // The log keeps the word's last 200 pieces, which show without the name.
    driver().click("chatIcon");
    EXPECT_THAT(driver().textOf("mainChat").toStdString(), testing::StartsWith("BBBBBBBBBB"));
    // A line sent and shown afterwards proves that the client still takes input and gets its
    // answers.
    driver().type("still here\n");
    EXPECT_TRUE(driver().waitFor([this] { return driver().textOf("curChat") == "still here"; }));
}

TEST_F(HandJourney, APeersNameOfSixtyFourKibibytesLeavesTheNewerLinesOfTheLogShowing)
{
    // 65,536 letters, with a second speaker after it whose short line has to stay in view.
    const QString name(1 << 16, u'N');
    house.seat(name, kTable, 2, 10'000);
    house.seat("Ann", kTable, 4, 10'000);
    goToTable();
    house.table(kTable).say(house.account(name), "first");
    house.table(kTable).say(house.account("Ann"), "second");
    ASSERT_TRUE(driver().waitFor([this] { return driver().textOf("curChat") == "second"; }));

    driver().click("chatIcon");
    const QString log = driver().textOf("mainChat");
    // The name is cut in the log alone, so that the newer lines still show after it.
    EXPECT_TRUE(log.startsWith("NNNNNNNNNN") && log.contains(u"…: first\nAnn: second")) << log.size();
    driver().keepShot("table-huge-name");
}

TEST_F(HandJourney, AJoinerSeesTheHandUnderWayAndTheNextTableNothingOfIt)
{
    house.seat("Ann", kTable, 2, 10'000);
    house.seat("Bob", kTable, 5, 10'000, Control::CheckCall);
    // Only the flop is fixed, as the hands themselves do not matter here.
    dealer().stackDeck({}, "As Td 2c");
    dealer().placeButton(2);
    dealer().setDealing(true);
    // Ann has the button and calls first, and Bob checks both his blind and the flop. Her raise to
    // 600 then leaves 400 in the pot and 600 in front of her, with Bob to act.
    for (const Action action : {Action::call(), Action::raiseTo(600)}) {
        // The viewer has not logged in yet, so the house is moved on by itself and not through the
        // driver.
        ASSERT_TRUE(house.advanceUntil([this] { return dealer().turn() == 2; }));
        ASSERT_FALSE(dealer().act(2, action));
    }
    goToTable();
    driver().advance(300ms);
    EXPECT_EQ(driver().textOf("cardCont"), "A 10 2");
    EXPECT_EQ(label("pot0") + ' ' + label("bet2"), "400 600");
    EXPECT_TRUE(driver().isShown("back2") && driver().isShown("back5"));

    house.table(kTable).say(house.account("Ann"), "hello");
    driver().click("btn_oppanel");
    driver().keepShot("table-options");
    driver().click("leaveButton");
    awaitLobby();
    joinTable("Ruby");
    // An empty second table shows whatever the client failed to clear from the first: cards,
    // chips, bubbles, the chat line or the period.
    for (const char* layer : {"cardCont", "chipCont", "bubleCont", "curChat", "periodeTf"})
        EXPECT_EQ(driver().textOf(layer), "") << layer;
    for (const char* node : {"back2", "clock", "dealerPuck", "dp2.player"})
        EXPECT_FALSE(driver().isShown(node)) << node;
}

TEST_F(HandJourney, StandingUpFreesTheSeatAndReturnsTheChips)
{
    const house::Chips before = house.account("demo").balance;
    headsUp();
    chooseOption("standButton");
    EXPECT_TRUE(driver().isShown("dp7.playerSit"));
    EXPECT_FALSE(driver().isShown("betControls") || driver().isShown("betjackControls") ||
                 driver().isShown("newcard70"));
    chooseOption("leaveButton");
    awaitLobby();
    // The buy-in comes back except for the small blind of 100, which stays in the hand that he
    // left.
    EXPECT_EQ(driver().textOf("userInfo.points"), StringUtility::StringToMoney(double(before - 100)));
}

struct LongGameJourney : TableJourney {
    // Only the house players are turned off. The fee keeps the default of house::Options, unlike
    // the zero that other table journeys start with.
    LongGameJourney() : TableJourney({.housePlayers = false}) {}
};

TEST_F(LongGameJourney, EveryStackAndPotOnTheScreenIsTheHouses)
{
    for (const int seat : {0, 1, 3, 4, 6})
        house.seat(u"Bot%1"_s.arg(seat), kTable, seat, 20'000, Control::House);
    goToTable();
    sit(kOwnSeat, 30'000);
    deal();

    // A fixed seed gives the same run of choices each time, so a failure can be repeated.
    Random whim(7);
    qsizetype turns = 0;
    const auto shortForm = [](house::Chips chips) { return StringUtility::StringToMoney(double(chips), true); };
    // An earlier failure ends the run too, since every later comparison could only repeat it. The
    // hand counter moves inside the loop and not in its header.
    for (int hands = 0; hands < 25 && !HasFailure();) {
        ASSERT_TRUE(
            driver().waitFor([&] { return dealer().turn() == kOwnSeat || dealer().handCount() > hands; }, 10min));
        // A new hand count is handled first, even if the turn is already the viewer's. The next
        // pass finds that turn still waiting.
        if (dealer().handCount() > hands) {
            hands = dealer().handCount();
            for (const auto& [seat, chips] : house.table(kTable).stacks())
                EXPECT_EQ(chipsAt(seat), QString::number(chips)) << "hand " << hands << ", seat " << seat;
            // A viewer who has lost everything is no longer among the stacks and buys in again, so
            // the run can reach its 25 hands.
            if (!house.table(kTable).stacks().contains(kOwnSeat))
                sit(kOwnSeat, 30'000);
            continue;
        }

        // Gives the chips time to settle before the labels are compared with the house's pots and
        // bets.
        driver().advance(3s);
        for (int id = 0; const house::Chips pot : dealer().pots())
            EXPECT_EQ(driver().textOf(u"pot%1"_s.arg(id++)), shortForm(pot));
        for (const auto& [seat, bet] : dealer().bets())
            EXPECT_EQ(driver().textOf(u"bet%1"_s.arg(seat)), shortForm(bet));

        // Of the six values 0 raises, 1 folds and the rest call or check. A 0 without a raise
        // button also falls through to the call button.
        const int choice = whim.below(6);
        if (choice == 0 && driver().isShown("raiseButton")) {
            driver().click("raiseButton");
            // The first click opens the slider, whose amount is what the second must send: "1,200"
            // on the screen has to arrive as "r 1200".
            const QString shown = driver().textOf("betDisplay").remove(u',');
            look();
            driver().click("raiseButton");
            EXPECT_EQ(actions().last(), "r " + shown);
        } else {
            driver().click(choice == 1 ? "foldButton" : "callButton");
        }
        // Each turn of the viewer's sends exactly one action, so a missing or a doubled one shows
        // at the turn where it happens.
        EXPECT_EQ(actions().size(), ++turns);
        EXPECT_FALSE(driver().isShown("ErrorPop")) << driver().textOf("ErrorPop").toStdString();
    }
}

} // namespace
} // namespace holdem
