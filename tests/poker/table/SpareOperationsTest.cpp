// Operations of the table screen that no road of the client calls yet: each still does what it says.

#include "poker/table/TableTest.h"
#include "poker/table/asset/Card.h"
#include "poker/table/asset/SliderControl.h"
#include "poker/table/view/CardController.h"
#include "poker/table/view/ChickletController.h"
#include "poker/table/view/EmoController.h"
#include "poker/table/view/JackpotBoard.h"
#include "poker/table/view/TableLayout.h"

namespace holdem {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SpareOperationsTest : TableTest {
    /// With "ann", the viewer, at seat 0 and "bob" at seat 4, for widgets that are made without a table screen.
    TableModel makeModel() const { return {{player(u"ann"_s, 0), player(u"bob"_s, 4)}, User(u"ann"_s), room}; }
};

TEST_F(SpareOperationsTest, AClearedSeatIsFreeUnlessItIsTheViewers)
{
    const TableModel model = makeModel();
    // The controller is built straight on the model, so the players show without any message. No
    // free seat offers a place yet, as seat 3 shows.
    ChickletController seats(model, *root.add(u"seats"_s), *root.add(u"wins"_s));
    EXPECT_TRUE(driver.isShown(u"dp4.player"_s));
    EXPECT_FALSE(driver.isShown(u"dp3.playerSit"_s));

    // Clearing changes what the seat displays; Bob's empty place is then offered even though Ann
    // still sits.
    seats.clearSit(4);
    EXPECT_FALSE(driver.isShown(u"dp4.player"_s));
    EXPECT_TRUE(driver.isShown(u"dp4.playerSit"_s));

    // The viewer's own place goes blank without an offer to sit.
    seats.clearSit(0);
    EXPECT_FALSE(driver.isShown(u"dp0.player"_s));
    EXPECT_FALSE(driver.isShown(u"dp0.playerSit"_s));
}

TEST_F(SpareOperationsTest, ACardPutAwayInFlightStaysAwayAndOneBoardCardCanBeHidden)
{
    TableModel model = makeModel();
    CardController cards(model, *root.add(u"backs"_s), *root.add(u"cards"_s));
    model.setFlopCards(CardData(14, 0), CardData(13, 1), CardData(12, 2));
    cards.dealFlop();
    cards.dealComCard(1, true);
    auto* flying = driver.find<Card>(u"comcard0"_s);
    // 200 ms into the deal the first flop card is visible and still on its way, which is the state
    // that clearCard has to interrupt.
    clock.advance(200ms);
    ASSERT_TRUE(flying->isVisible());

    flying->clearCard({5, 6});
    // Two more seconds would let a flight that was not stopped go on and move, turn or show the
    // card again. The position must stay the (5, 6) given to clearCard, with the card face down
    // and transparent.
    clock.advance(2s);
    EXPECT_FALSE(flying->isVisible());
    EXPECT_FALSE(flying->isUp());
    EXPECT_EQ(flying->pos(), QPointF(5, 6));
    EXPECT_EQ(flying->rotation(), 0);
    EXPECT_EQ(flying->opacity(), 0);

    // 5 and -1 are outside the five board cards and must be ignored; index 1 hides its own card
    // and leaves its neighbour.
    for (const int index : {1, 5, -1})
        cards.clearCommCards(index);
    EXPECT_FALSE(driver.isShown(u"comcard1"_s));
    EXPECT_TRUE(driver.isShown(u"comcard2"_s));
}

TEST_F(SpareOperationsTest, APhoneMarkTakesTheEmoticonSpotUntilTheSeatIsCleared)
{
    emoticons.AddInfoList({{.id = 101, .picSmallUrl = u"emo/Happy.svg"_s, .name = u"101"_s}});
    Node& layer = *root.add(u"layer"_s);
    EmoController emo(layer);
    const auto shown = [&layer] {
        QStringList names;
        for (const Node* item : layer.childNodes())
            names.append(item->objectName());
        return names;
    };

    emo.setPhoneIcon(3);
    ASSERT_THAT(shown(), ElementsAre("PhoneIcon"));
    EXPECT_EQ(layer.childNodes().front()->pos(), table_layout::kSeats[3].emoticon);
    // The emoticon and the phone mark share one spot, so whichever comes last removes the other.
    emo.sendEmo2(3, 3, 101);
    EXPECT_THAT(shown(), ElementsAre("101"));
    emo.setPhoneIcon(3);
    // An emoticon lasts 7 s; ten seconds show that the end of the replaced one does not take the
    // phone mark along.
    clock.advance(10s);
    EXPECT_THAT(shown(), ElementsAre("PhoneIcon"));
    emo.clearEmoFromSit(3);
    drainEvents();
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(SpareOperationsTest, TheTickedJackpotBoxCanBeSentAgain)
{
    open({player(u"bob"_s, 4)});
    receive(RSitJoined{.user = player(u"ann"_s, 0)});
    JackpotBoard& jackpots = table.ptView()->jackpots();
    // No box is ticked yet, so there is no bet to repeat; the request taken below has to be the 2
    // of the click.
    jackpots.handleBetJackpot();
    driver.click(u"bj2"_s);
    EXPECT_EQ(server.take("betJackpot").params["action"].toText(), "2");
    jackpots.handleBetJackpot();
    EXPECT_EQ(server.take("betJackpot").params["action"].toText(), "2");

    // A second click on the ticked box takes the bet back, which the server hears as -1. From then
    // on handleBetJackpot has nothing to send.
    driver.click(u"bj2"_s);
    EXPECT_EQ(server.take("betJackpot").params["action"].toText(), "-1");
    jackpots.handleBetJackpot();
    server.settle();
    EXPECT_THAT(server.requests, IsEmpty());
}

TEST_F(SpareOperationsTest, TheSliderShowsItsMinimumWithoutMovingTheHandle)
{
    open();
    receive(RTurnChanged{.sit = 4});
    offerTurn(RRaiseOption{.chipsCall = 20, .minVal = 200, .maxVal = 1'000});
    driver.click(u"raiseButton"_s);
    auto* slider = driver.find<SliderControl>(u"slider"_s);
    // 360 lies a fifth of the way from 200 to 1,000, so the handle has left its end of the track
    // before the minimum is asked for.
    slider->updateText(360);
    const Node* handle = driver.find(u"slider.handle"_s);
    EXPECT_EQ(handle->y(), 196);

    // The amount and its display drop to 200 while the handle keeps its y of 196: the handle's
    // place is no measure of the bet after this call.
    slider->setToMin();
    EXPECT_EQ(slider->betAmount(), 200);
    EXPECT_EQ(driver.textOf(u"betDisplay"_s), "200");
    EXPECT_EQ(handle->y(), 196);
}

} // namespace
} // namespace holdem
