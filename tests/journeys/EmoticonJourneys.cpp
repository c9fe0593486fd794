/*
 * Checks that an emoticon appears at its sender's seat, reaches the other clients with the right
 * id and seat, and goes away when its time is up. Emoticons come from the viewer's panel, from a
 * second client that speaks to the house directly, or from the house's table itself. The tests
 * move the time forward in steps and look at the screen between them.
 */
#include "house/WireClient.h"
#include "journeys/TableJourney.h"
#include "poker/client/PokerController.h"
#include "poker/client/PokerLoader.h"

namespace holdem {
namespace {

struct EmoticonJourney : TableJourney {
    void openPanel()
    {
        driver().click(u"emoIcon"_s);
        ASSERT_TRUE(driver().isShown(u"EmoPanel"_s));
    }

    QPointF panelPlace() { return driver().find(u"EmoPanel"_s)->scenePos(); }
};

TEST_F(EmoticonJourney, AChosenEmoticonShowsAtTheSeatForEverybodyAtEachPlay)
{
    house::WireClient guest(house, u"guest"_s);
    guest.join(kTable);
    enterLobby();
    // The second round plays after the game has been left and started again, so it shows that the
    // panel and the art work more than once in one run of the client.
    for (const auto& [name, id] : {std::pair{u"Rolling"_s, 1010}, {u"Cry"_s, 104}}) {
        joinTable();
        sit(7, 10'000);
        openPanel();
        driver().setScale(1.5);
        driver().clickText(name);
        driver().advance(1s);
        driver().keepShot(u"emoticon-panel"_s);
        driver().clickText(u"Used"_s);

        EXPECT_FALSE(driver().isShown(u"EmoPanel"_s));
        EXPECT_TRUE(driver().isShown(u"emoCont.%1.mChildImage"_s.arg(name)));
        guest.received();
        EXPECT_EQ(guest.last("boughtEmo")["giftId"].toWhole(), id);
        EXPECT_EQ(guest.last("boughtEmo")["toSit"].toWhole(), 7);
        driver().advance(7s);
        EXPECT_FALSE(driver().isShown(u"emoCont."_s + name));

        // Leaves by way of the login menu, so play() starts the game anew while the guest stays at
        // the table.
        driver().find<PokerLoader>(u"txhGame"_s)->controller()->toLoginMenu();
        driver().settle();
        play();
        awaitLobby();
    }
}

TEST_F(EmoticonJourney, AnotherClientsEmoticonShowsAtItsSendersSeat)
{
    house::WireClient guest(house, u"guest"_s);
    guest.join(kTable);
    guest.sit(5, 10'000);
    goToTable();

    guest.send("buyEmo", Value::object({{"number", 1011}, {"tosit", 5}, {"fromsit", 5}, {"str", "Sendlove"}}));
    const QString art = u"emoCont.Sendlove.mChildImage"_s;
    ASSERT_TRUE(driver().waitFor([&] { return driver().isShown(art); }));
    driver().keepShot(u"emoticon-received"_s);
    // The centre of the art has to lie within seat 5's box, which shows that it was placed at the
    // sender's seat and not at the viewer's.
    EXPECT_TRUE(driver().boxOf(u"dp5"_s).contains(driver().boxOf(art).center()));
    driver().advance(7s);
    EXPECT_FALSE(driver().isShown(art));
}

TEST_F(EmoticonJourney, AnAnimationPlaysItsTimeAndLeavingTakesEverythingAway)
{
    house.seat(u"Ann"_s, kTable, 2, 10'000);
    goToTable();
    sit(7, 10'000);
    deal();
    house.table(kTable).showEmoticon(2, 207, u"DancingHippo"_s);
    house.table(kTable).showEmoticon(2, 108, u"Magic"_s);
    house.table(kTable).showEmoticon(7, 105, u"Great"_s);
    driver().setScale(1.5);
    driver().advance(3s);
    driver().keepShot(u"emoticons-at-table"_s);
    driver().advance(16s);
    // 3 + 16 = 19 seconds after its start the animation is still running, and at 21 it is gone.
    // The emoticons in the tests above are gone within 8 seconds.
    EXPECT_TRUE(driver().isShown(u"DancingHippo.mChildImage"_s));
    driver().advance(2s);
    EXPECT_FALSE(driver().isShown(u"DancingHippo"_s));

    openPanel();
    driver().drag({300, 65}, {500, 85});
    // The panel opens at (15, 45) and the drag covers (200, 20), which gives (215, 65). The screen
    // scale of 1.5 must not change that distance.
    EXPECT_EQ(panelPlace().toPoint(), QPoint(215, 65));
    driver().clickText(u"Cancel"_s);
    openPanel();
    // Opening the panel again puts it back in its first place, not where it was dragged to.
    EXPECT_EQ(panelPlace(), QPointF(15, 45));

    // The player leaves with the panel open and moved and with an emoticon still playing. Neither
    // may be there when he comes back to the table.
    driver().drag({300, 65}, {600, 65});
    house.table(kTable).showEmoticon(2, 201, u"Alien"_s);
    chooseOption(u"leaveButton"_s);
    awaitLobby();
    joinTable();
    EXPECT_FALSE(driver().isShown(u"EmoPanel"_s) || driver().isShown(u"Alien"_s));
}

} // namespace
} // namespace holdem
