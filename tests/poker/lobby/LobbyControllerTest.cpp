/*
 * Runs the whole lobby through its fixture: server messages go in, a driver clicks and types on
 * the drawn view, and the tests read back joins, notices, sent commands and calls to the control.
 * The first room list is the turning point, since the view is built then and earlier messages
 * merely change the state. Several tests send a further room list midway, because it can rejoin a
 * table, follow a friend or arrive during a casino switch.
 */
#include "poker/lobby/LobbyTest.h"

#include "support/FakeWebServer.h"
#include "support/Pictures.h"
#include "toolkit/SafeImageLoader.h"

#include <cmath>

namespace holdem {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

RServerList casinos(int count)
{
    RServerList list;
    for (int number = 1; number <= count; ++number) {
        list.ip.append(u"10.0.0.%1:9339"_s.arg(number));
        list.name.append(u"Casino %1"_s.arg(number));
        list.id.append(QString::number(number));
    }
    return list;
}

TEST_F(LobbyTest, MessagesBeforeTheFirstRoomListOnlyUpdateTheState)
{
    receive(RPointsUpdate{1'234'567, 0.9});
    receive(RGetChat{.pop = 1});
    receive(RRoomInfo2{});
    lobby.showLobby();
    receive(casinos(2));
    // Nothing has been drawn so far, not even by showLobby().
    EXPECT_EQ(mainDisp.childCount(), 0);

    listRooms();
    EXPECT_EQ(driver.textOf(u"welcome"_s), "Ann");
    // The points came before the view existed and were kept in the state. The balance of 0.9 is
    // shown without its fraction, as 0.
    EXPECT_EQ(driver.textOf(u"points"_s), "1,234,567");
    EXPECT_EQ(driver.textOf(u"balance"_s), "0");
    EXPECT_FALSE(driver.isShown(u"logochat_btn"_s));
    EXPECT_TRUE(pControl.bInLobbyRoom);
}

TEST_F(LobbyTest, AClickJoinsAndAnArrowKeyOnlySelects)
{
    listRooms();
    driver.clickText(u"Zero"_s);
    EXPECT_THAT(joins, IsEmpty());
    EXPECT_THAT(server.commands(), IsEmpty());

    // The key moves the selection to room 8 and asks the server for its details. Joining it takes
    // the button.
    driver.key(u"Up"_s);
    EXPECT_EQ(server.take(u"getRoomInfo2"_s).params["id"].toWhole(), 8);
    EXPECT_THAT(joins, IsEmpty());
    driver.click(u"joinRoom_btn"_s);
    EXPECT_THAT(joins, ElementsAre(8));

    // A click on the selected row leaves the join to the next change of selection.
    lobby.showLobby();
    lobby.plView()->autoSelectRoom();
    driver.clickText(u"Ruby"_s);
    EXPECT_THAT(joins, ElementsAre(8));
    // The click on Ruby is still pending, so this key press joins room 7 and does not merely
    // select it.
    driver.key(u"Up"_s);
    EXPECT_THAT(joins, ElementsAre(8, 7));
}

TEST_F(LobbyTest, ARoomListThatJoinsAFriendsTableLeavesTheLobbyHidden)
{
    listRooms();
    // The flag and the room number are read when the next room list arrives, which then joins and
    // keeps the lobby hidden.
    pgData.joiningContact = true;
    pgData.nNewRoomId = 7;
    listRooms();
    EXPECT_THAT(joins, ElementsAre(7));
    EXPECT_FALSE(driver.isShown(u"lobbyView"_s));

    // With -1 there is no room to join, and 99 is not in the list but is still asked for. In both
    // cases the lobby comes back and the flag is cleared.
    for (const int nowhere : {-1, 99}) {
        // Hidden first, so that seeing Emerald proves the list brought the lobby back.
        lobby.hideLobby();
        pgData.joiningContact = true;
        pgData.nNewRoomId = nowhere;
        listRooms();
        EXPECT_TRUE(driver.sees(u"Emerald"_s));
        EXPECT_FALSE(pgData.joiningContact);
    }
    EXPECT_THAT(joins, ElementsAre(7, 99));
}

TEST_F(LobbyTest, EveryRoomListRejoinsExceptDuringATournament)
{
    pgData.rejoinRoom = 8;
    listRooms();
    // The room to rejoin is not used up by the first list, so the second joins it again.
    listRooms();
    pgData.tourneyId = 3;
    // An empty list during a tournament neither rejoins nor leaves the game rooms empty: there are
    // still three.
    receive(RDisplayRoomList{});
    EXPECT_THAT(joins, ElementsAre(8, 8));
    EXPECT_EQ(pgData.aGameRooms.size(), 3);
}

TEST_F(LobbyTest, TheCasinoSwitchSurvivesARoomListInBetween)
{
    std::optional<bool> markedAtLoss;
    // Records the flag at the moment the loss is announced. It is false again by the end of the
    // switch, so a later look would miss it.
    QObject::connect(&pcmConnect, &PokerConnectionManager::onMessage, &lobby, [&](const Message& message) {
        if (message.as<RConnectionLost>())
            markedAtLoss = pgData.bUserDisconnect;
    });
    listRooms();
    driver.click(u"mcLobby.changeCasino_btn"_s);
    server.take(u"getServerList"_s);
    // Arrives between the request for casinos and its answer, and must not cancel the switch.
    listRooms();
    receive(casinos(6));

    EXPECT_EQ(markedAtLoss, true);
    EXPECT_FALSE(pgData.bUserDisconnect);
    EXPECT_FALSE(driver.isShown(u"lobbyGrid"_s));
    EXPECT_TRUE(driver.sees(u"Casino 5"_s));
    // Six casinos were sent but five fit on the page.
    EXPECT_FALSE(driver.sees(u"Casino 6"_s));
    driver.keepShot(u"lobby-five-casinos"_s);

    // Discards the calls made so far, so the check below sees what the click alone caused.
    pControl.takeCalls();
    driver.click(u"casino5"_s);
    EXPECT_THAT(pControl.takeCalls(), ElementsAre("connectToServer()"));
    EXPECT_EQ(pgData.ip, "10.0.0.5:9339");
    EXPECT_EQ(pgData.serverId, "5");
}

TEST_F(LobbyTest, ThePickerForgetsTheEarlierListAndChoice)
{
    listRooms();
    receive(casinos(3));
    driver.click(u"casino3"_s);
    listRooms();
    pControl.takeCalls();

    driver.click(u"userInfo.changeCasino_btn"_s);
    // The picker opens empty until a new answer comes, and does not show the three casinos from
    // before.
    EXPECT_FALSE(driver.isShown(u"casino1"_s));
    // The earlier choice of casino 3 was dropped, so with nothing chosen this event makes no call
    // and raises no notice.
    raise(LVEvent::CONNECT_TO_NEW_CASINO);
    receive(casinos(2));
    EXPECT_FALSE(driver.isShown(u"casino3"_s));
    EXPECT_THAT(pControl.calls, IsEmpty());
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(LobbyTest, TheChatOpensWhenTheServerAllowsOrOrdersIt)
{
    pgData.chatStat = 1;
    pgData.chatPop = u"0"_s;
    pgData.jt = u"a&b=c"_s;
    listRooms();
    const auto clickChat = [this] {
        const Node* button = driver.find(u"logochat_btn"_s);
        // Clicks by position at the middle of the button.
        driver.clickAt(button->mapToScene(button->bounds().center()));
    };
    clickChat();
    EXPECT_THAT(desktop.opened, IsEmpty());

    receive(RGetChat{.resp = 1, .pop = 0});
    // This message opens the chat by itself, and the click after it opens the same address again.
    receive(RGetChat{.resp = 0, .pop = 1});
    clickChat();
    // The value "a&b=c" is encoded in the address, so it remains one query value and does not
    // split into two.
    const QUrl address(u"http://127.0.0.1:8080/chat/index.php?user=ann&join=a%26b%3Dc"_s);
    EXPECT_THAT(desktop.opened, ElementsAre(address, address));
}

TEST_F(LobbyTest, NoticesAreRaisedAsEventsAndNeverAsPopups)
{
    // Raises no notice, as the list below starts with the wrong round.
    receive(RTM{500});
    receive(RWrongRound{.nUserRound = 1, .nRoomRound = 2});
    // Rounds that are not finite numbers are shown as 0.
    receive(RWrongRound{.nUserRound = kNaN, .nRoomRound = HUGE_VAL});
    receive(RShootoutConfigChanged{});
    EXPECT_THAT(notices, ElementsAre("You cannot sit at this table because it is a Shootout Round 2 table. "
                                     "You are currently qualified for Round 1.",
                                     "You cannot sit at this table because it is a Shootout Round 0 table. "
                                     "You are currently qualified for Round 0."));
    EXPECT_THAT(pControl.popups, IsEmpty());
    EXPECT_THAT(server.commands(), ElementsAre("getShootoutConfig"));
}

TEST_F(LobbyTest, LongFilterLabelsStayClearOfTheTabs)
{
    // Longer translated labels and a long VIP name widen both sides of the row, which is where an
    // overlap would appear.
    lobby.plModel().langs = bahasa::table(u"IND"_s);
    pgData.isVip = true;
    pgData.vipName = u"Platinum"_s;
    listRooms();
    driver.keepShot(u"lobby-indonesian"_s);
    EXPECT_LT(driver.find(u"mcVipTabOff"_s)->sceneBoundingRect().right(),
              driver.find(u"hideFullTables"_s)->sceneBoundingRect().left());
}

TEST_F(LobbyTest, LongAndMarkedUpTextsShowPlainly)
{
    FakeWebServer web;
    web.answer("/ann.png", pngOf({120, 90}));

    pgData.pic_url = web.address(u"/ann.png"_s);
    pgData.name = u"Wolfeschlegelsteinhausenbergerdorff"_s;
    pgData.isVip = true;
    pgData.vipName = u"Platinum"_s;
    pgData.points = pgData.deposit = 9'999'999'999'999;
    pgData.serverName = u"Casino 1"_s;
    pgData.usersOnline = 120'400;
    // Markup from the server has to appear letter by letter. Repeated four times, the text is also
    // too long for its line and is cut there.
    pgData.serverInfo = u"<b>Maintenance</b> tonight from two until four. "_s.repeated(4);
    RoomList rooms{room({.name = u"<i>The longest name of all</i>"_s,
                         .players = 9,
                         .bigBlind = 2e7,
                         .maxBuyin = 1e12,
                         .jackpot = 123456789012,
                         .pubId = 600})};
    // Fills the list to 2000 rooms, so the long texts are drawn along with a long table.
    for (int id = 2; id <= 2000; ++id)
        rooms.append(room({.id = double(id), .name = u"Table %1"_s.arg(id), .players = double(id % 9), .pubId = 600}));
    receive(RDisplayRoomList{rooms});

    const auto* picture = driver.find<SafeImageLoader>(u"mcPic.picture"_s);
    // The picture loads in the background, so its size means nothing until the image is there.
    ASSERT_TRUE(driver.waitFor([&] { return !picture->image().isNull(); }));
    // The 120 by 90 picture is halved on both sides, which keeps its proportions.
    EXPECT_EQ(picture->bounds().size(), QSizeF(60, 45));
    EXPECT_TRUE(driver.sees(u"<i>The"_s));
    EXPECT_TRUE(driver.sees(u"PLATINUM"_s));
    EXPECT_EQ(driver.textOf(u"remark"_s), "<b>Maintenance</b> tonight from two.....");

    driver.moveTo({300, 240});
    driver.keepShot(u"lobby-long-texts"_s);
    const QPointF onLine(60, 500);
    // Holding the button on the shortened line shows the full text. Letting go closes it, even
    // with the pointer elsewhere.
    driver.press(onLine);
    EXPECT_EQ(driver.textOf(u"remark_mc.over"_s), pgData.serverInfo);
    driver.keepShot(u"lobby-notice"_s);
    driver.release({400, 20});
    EXPECT_FALSE(driver.isShown(u"remark_mc.over"_s));
}

} // namespace
} // namespace holdem
