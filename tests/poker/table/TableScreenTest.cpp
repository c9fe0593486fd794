#include "poker/friends/QshimModel.h"
#include "poker/table/TableTest.h"
#include "poker/table/asset/Chip.h"
#include "poker/table/asset/ChipLabel.h"

namespace holdem {
namespace {

using testing::ElementsAre;
using TableScreenTest = TableTest;

TEST_F(TableScreenTest, AmountsBreakDownIntoChipsAndCountUp)
{
    EXPECT_THAT(ChipCalc::breakdown(1'234, 5), ElementsAre(5, 25, 100, 100, 1'000));
    EXPECT_THAT(ChipCalc::breakdown(7.9, 5), ElementsAre(1, 1, 5));
    EXPECT_TRUE(ChipCalc::breakdown(-5, 5).empty() && ChipCalc::breakdown(kNaN, 5).empty());

    root.add<ChipLabel>("label", 0, ChipLabel::Kind::Pot)->countUp(1'000);
    QStringList steps;
    for (int step = 0; step < 5; ++step) {
        clock.advance(50ms);
        steps << driver.textOf("label");
    }
    EXPECT_THAT(steps, ElementsAre("250", "334", "500", "1 K", "1 K"));
}

TEST_F(TableScreenTest, AFloodingOrMutedSenderIsLeftOutOfTheLogButKeepsTheBubble)
{
    open();
    driver.click("chatIcon");
    for (int line = 1; line <= 20; ++line)
        receive(RReceiveChat{"bob", QString::number(line), "Bob"});
    const Node& bubbles = *driver.find<Node>("bubble4")->parentNode();
    EXPECT_EQ(std::ranges::count(bubbles.childNodes(), "bubble4", &Node::objectName), 4) << "a flood keeps a few";
    EXPECT_EQ(driver.textOf("bubble4"), "1") << "the oldest on top";
    driver.advance(61s);
    receive(RReceiveChat{"bob", "again", "Bob"});
    table.muteToggle("x'y", true);
    receive(RReceiveChat{"x'y", "muted", "X"});
    EXPECT_TRUE(driver.textOf("mainChat").endsWith("Bob: 19\n"));
    EXPECT_EQ(driver.textOf("bubble4"), "again");

    // The wheel leads away from the end, and a new line then leaves the reader there.
    driver.wheel({200, 100}, 20);
    receive(RReceiveChat{"cid", "news", "Cid"});
    EXPECT_TRUE(driver.textOf("mainChat").startsWith("Bob: 1\n"));
}

TEST_F(TableScreenTest, TheExpiryLineShowsOnlyNearTheDayAndFollowsAnExtension)
{
    const QDate today = clock.dateTime().date();
    room->expDate = today.addDays(1).toString(Qt::ISODate);
    open();
    EXPECT_EQ(driver.textOf("dateoutTf"), "Table Exp : " + QLocale::c().toString(today.addDays(1), "d MMM yyyy"));
    receive(RUpdateTable{30});
    EXPECT_EQ(driver.textOf("dateoutTf"), "");
    EXPECT_EQ(room->expiryDate(), today.addDays(31));
}

TEST_F(TableScreenTest, TheHiddenListsWorkWhenTheyAreShown)
{
    open();
    for (const char* name : {"Cid", "Dee"})
        pControl.quadrinModel().addPlayer({.sQid = name, .nRoomId = 8, .sRoomDesc = "Table 8", .sFirstName = name});
    receive(RBuddyRequest{1, "bob", "Bob"});
    driver.settle();
    table.ptView()->showJoinPanels();
    emit table.ptView()->mutePressed();
    receive(RGetUsersInRoom{{{"bob", "bob"}, {"a-very-long-user-name", ""}}});
    driver.click("chatIcon");
    EXPECT_EQ(driver.textOf("muteListCont"), "User's List bob a-very-long...");
    driver.clickAt(driver.find("muteListCont")->mapToScene(QPointF(30, -45)));
    EXPECT_TRUE(table.isUserMuted("bob"));
    driver.keepShot("table-lists");
    driver.click("closeChat");

    driver.click("joinFriends.joinButton");
    EXPECT_EQ(leaves, 0);
    driver.clickText("Dee");
    driver.click("joinFriends.joinButton");
    EXPECT_EQ(pgData.nNewRoomId, 8);
}

} // namespace
} // namespace holdem
