#include "journeys/TableJourney.h"

namespace holdem {
namespace {

using house::Action;
using testing::ElementsAre;

constexpr int kOwnSeat = 7;
constexpr int kAnn = 2;

/// Once nobody can bet any more, the panel has nothing to offer; it comes back with the viewer's next turn.
struct AllInJourney : TableJourney {
    bool offersAction() { return driver().isShown("betControls"); }

    /// Follows the board to the first payout, and says whether the panel showed on the way.
    bool panelShowsBeforeTheResult()
    {
        bool shown = false;
        EXPECT_TRUE(driver().waitFor(
            [&] {
                shown = shown || offersAction();
                return driver().sees("Fee (");
            },
            60s));
        return shown;
    }
};

/// The viewer against Ann, heads-up, until nobody is left to bet.
struct HeadsUpRoad {
    const char* name;
    int button;
    house::Chips annStack;
    house::Chips ownStack;
    const char* deck;              ///< Ann's cards, the viewer's.
    Action annFirst;               ///< when Ann has the button and opens
    const char* raise;             ///< the raise that the viewer types, or null for a call
    std::optional<Action> annLast; ///< Ann's answer, which ends the betting
    const char* sent;
};

const HeadsUpRoad kHeadsUpRoads[] = {
    {"CallingAnAllIn", kAnn, 2'388, 10'000, "Ah Ad|7c 2d", Action::raiseTo(2'388), nullptr, {}, "c 2188"},
    {"GoingAllInAndBeingCalled", kOwnSeat, 10'000, 2'000, "7c 2d|Ah Ad", {}, "99999", Action::call(), "r 2000"},
    {"CallingAllInForLess", kAnn, 10'000, 2'000, "7c 2d|Ah Ad", Action::raiseTo(5'000), nullptr, {}, "c 1800"},
    {"BeingCalledAllInForLess", kOwnSeat, 2'000, 10'000, "Ah Ad|7c 2d", {}, "3000", Action::call(), "r 3000"},
};

void PrintTo(const HeadsUpRoad& road, std::ostream* out)
{
    *out << road.name;
}

struct HeadsUpAllInJourney : AllInJourney, testing::WithParamInterface<HeadsUpRoad> {};

TEST_P(HeadsUpAllInJourney, ThePanelIsGoneUntilTheResultAndBackAtTheNextTurn)
{
    const HeadsUpRoad& road = GetParam();
    const QStringList deck = QString(road.deck).split(u'|');
    dealer().stackDeck({{kAnn, deck[0]}, {kOwnSeat, deck[1]}}, "Kc 9h 5s 4d 3h");
    house.seat(u"Ann"_s, kTable, kAnn, road.annStack);
    dealer().placeButton(road.button);
    goToTable();
    sit(kOwnSeat, road.ownStack);
    deal();
    if (road.button == kAnn)
        actAt(kAnn, road.annFirst);

    awaitTurn(kOwnSeat);
    const QPointF fold = driver().find("foldButton")->sceneBoundingRect().center();
    if (road.raise) {
        driver().click("raiseButton");
        driver().click("betHitter");
        driver().type(QString(road.raise) + u'\n');
    } else {
        driver().click("callButton");
    }
    driver().keepShot(u"allin-%1-sent"_s.arg(road.name));
    if (road.annLast) {
        // A viewer who can still bet may tick a box while Ann thinks; an all-in viewer may not.
        awaitTurn(kAnn);
        EXPECT_EQ(offersAction(), chipsAt(kOwnSeat) != "0");
        actAt(kAnn, *road.annLast);
    }

    driver().advance(3s);
    driver().keepShot(u"allin-%1-board"_s.arg(road.name));
    EXPECT_FALSE(offersAction());
    driver().clickAt(fold);
    EXPECT_FALSE(panelShowsBeforeTheResult());
    EXPECT_THAT(actions(), ElementsAre(road.sent));

    // Both still have chips, so the next hand brings the buttons back.
    if (road.button == kOwnSeat)
        actAt(kAnn, Action::call());
    awaitTurn(kOwnSeat);
    EXPECT_TRUE(driver().isShown("foldButton") && driver().isShown("callButton"));
}

INSTANTIATE_TEST_SUITE_P(Roads, HeadsUpAllInJourney, testing::ValuesIn(kHeadsUpRoads),
                         [](const auto& road) { return std::string(road.param.name); });

TEST_F(AllInJourney, AnAllInViewerIsOfferedNothingWhileTheOthersBetSidePots)
{
    // The viewer has the button; Cid and Ann post the blinds and Bob opens.
    constexpr int kCid = 0, kBob = 4, kDee = 5;
    house.seat(u"Cid"_s, kTable, kCid, 10'000);
    house.seat(u"Ann"_s, kTable, kAnn, 10'000);
    house.seat(u"Bob"_s, kTable, kBob, 10'000);
    house.seat(u"Dee"_s, kTable, kDee, 1'241);
    dealer().stackDeck({{kOwnSeat, "Ah Ad"}, {kDee, "Kh Kd"}, {kAnn, "Qh Qd"}, {kBob, "Jh Jd"}, {kCid, "7c 2d"}},
                       "As 9c 5h 4s 2h");
    dealer().placeButton(kOwnSeat);
    goToTable();
    sit(kOwnSeat, 2'000);
    deal();

    actAt(kBob, Action::raiseTo(600));
    actAt(kDee, Action::call());
    awaitTurn(kOwnSeat);
    driver().click("raiseButton");
    driver().click("betHitter");
    driver().type("99999\n");
    driver().keepShot("allin-sidepots");
    EXPECT_FALSE(offersAction());

    // Cid folds, Ann and Bob call, Dee is all-in short; then Ann and Bob bet on every street.
    const std::pair<int, Action> rest[] = {
        {kCid, Action::fold()},         {kAnn, Action::call()}, {kBob, Action::call()}, {kDee, Action::call()},
        {kAnn, Action::raiseTo(1'000)}, {kBob, Action::call()}, {kAnn, Action::call()}, {kBob, Action::call()},
        {kAnn, Action::raiseTo(2'000)}, {kBob, Action::call()},
    };
    for (const auto& [seat, action] : rest) {
        awaitTurn(seat);
        EXPECT_FALSE(offersAction()) << "at seat " << seat;
        actAt(seat, action);
    }
    EXPECT_FALSE(panelShowsBeforeTheResult());
    EXPECT_THAT(actions(), ElementsAre("r 2000"));
}

TEST_F(AllInJourney, TheLobbyShowsTheChipsThatComeBackAfterTheViewerLeftAllIn)
{
    // The viewer opens all-in on the button and leaves for the lobby, which folds his hand. Ann never matched his
    // chips above her big blind: they come back to his balance once the hand is paid.
    house.seat(u"Ann"_s, kTable, kAnn, 2'000);
    dealer().placeButton(kOwnSeat);
    goToTable();
    sit(kOwnSeat, 10'000);
    deal();
    awaitTurn(kOwnSeat);
    driver().click("raiseButton");
    driver().click("betHitter");
    driver().type("99999\n");
    ASSERT_TRUE(driver().waitFor([&] { return chipsAt(kOwnSeat) == "0"; }));
    chooseOption(u"leaveButton"_s);
    awaitLobby();
    EXPECT_EQ(driver().textOf(u"userInfo.points"_s), "990,000");

    const auto roomLists = house.gameRequests(u"displayRoomList"_s).size();
    ASSERT_TRUE(driver().waitFor([&] { return house.account("demo").balance == 999'800; }, 30s));
    EXPECT_TRUE(driver().waitFor([&] { return driver().textOf(u"userInfo.points"_s) == "999,800"; }, 1s));
    driver().keepShot("allin-chips-back-in-lobby");
    EXPECT_EQ(house.gameRequests(u"displayRoomList"_s).size(), roomLists);
}

} // namespace
} // namespace holdem
