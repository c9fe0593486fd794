/*
 * Checks how the lobby leads a player from one server to another, by a tab or by following a
 * friend, and what it does with friends, pictures and ads on the way. A move shows itself as a
 * dropped connection and, for the tabs, as a new server id in the shared page data. The fixture
 * starts on server 1 with tables 7 and 8 listed, and sets a load balancer only when a test calls
 * addServices. The next room list then completes a pending follow.
 */
#include "poker/core/PokerStatsManager.h"
#include "poker/core/ServerDirectory.h"
#include "poker/lobby/FriendsFeed.h"
#include "poker/lobby/LobbyTest.h"
#include "poker/lobby/view/FriendsBox.h"
#include "poker/lobby/view/SeatedPlayersFrame.h"
#include "support/FakeWebServer.h"

namespace holdem {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Knows four servers, each of a different type, and keeps the ids that the lobby reports as left.
// An id outside the table, such as "9", gets an empty type.
struct FakeDirectory : ServerDirectory {
    QString getServerType(const QString& serverId) const override { return types.value(serverId); }
    void addPrevServerId(const QString& serverId) override { left.append(serverId); }
    // The reverse lookup has one possible answer because no two ids share a type. The ids in left
    // play no part in it.
    QString getPrevServerOfType(const QString& type) const override { return types.key(type); }

    QHash<QString, QString> types{
        {u"1"_s, u"normal"_s}, {u"2"_s, u"vip"_s}, {u"3"_s, u"sitngo"_s}, {u"4"_s, u"tourney"_s}};
    QStringList left;
};

/// The lobby as a build with a load balancer and a friends box would have it.
struct LobbyRoadsTest : LobbyTest {
    LobbyRoadsTest()
    {
        pgData.serverId = u"1"_s;
        listRooms();
        // Drops the calls that the setup caused, so that a test compares only its own.
        pControl.takeCalls();
        stats.startPokerStatsManager(pgData);
    }

    void addServices()
    {
        pControl.loadBalancer = &directory;
        pControl.pStats = &stats;
    }

    // The name doubles as the id, so a test can click the text "Dora" and then expect the uid
    // "Dora".
    void addFriend(const QString& name, const QString& serverId, int table)
    {
        pControl.friends->addPlayer(
            {.sQid = name, .nServerId = serverId, .nRoomId = double(table), .sFirstName = name});
        driver.advance(1ms);
    }

    FriendsBox& box() { return *lobby.plView()->friendInfo; }

    FakeDirectory directory;
    PokerStatsManager stats;
};

TEST_F(LobbyRoadsTest, WithoutALoadBalancerNoRoadChangesAnything)
{
    for (const LVEvent event : {LVEvent::onTourneyTabClick, LVEvent::SHOOTOUT_CLICK, LVEvent::SITNGO_CLICK})
        raise(event);
    lobby.setShootoutMode();
    lobby.roads().onGoToVipLobby();
    lobby.roads().updateShootoutUser({});
    lobby.roads().gotoShootoutServer();
    lobby.roads().followFriend({{}, {}, u"bob"_s, u"1"_s, 7}, true);

    // Connection, flags, display mode and sent commands are all checked, so that a road abandoned
    // halfway would show too.
    EXPECT_TRUE(pcmConnect.isConnected());
    EXPECT_FALSE(pgData.bVipNav || pgData.joiningContact);
    EXPECT_EQ(pgData.dispMode, DisplayMode::Challenge);
    EXPECT_THAT(server.commands(), IsEmpty());
}

TEST_F(LobbyRoadsTest, TheSitAndGoLobbyLiesOnItsOwnServerAndThePublicTabLeadsBack)
{
    addServices();
    raise(LVEvent::SITNGO_CLICK);
    EXPECT_FALSE(pcmConnect.isConnected());
    // Server 3 is the one of type sitngo in the directory, and server 1 is where the fixture
    // began.
    EXPECT_EQ(pgData.newServerId, "3");
    EXPECT_THAT(directory.left, ElementsAre("1"));

    receive(RDisplayRoomList{{room({.gameType = u"Tournament"_s, .status = u"0"_s})}});
    EXPECT_TRUE(driver.sees(u"100 + 10"_s));
    EXPECT_FALSE(pgData.bVipNav);

    raise(LVEvent::onPointsTabClick);
    EXPECT_EQ(pgData.newServerId, "1");
    EXPECT_TRUE(pgData.bVipNav && pgData.joinPrevServ);
}

TEST_F(LobbyRoadsTest, TheShootoutBuyInNeedsTheChips)
{
    pgData.dispMode = DisplayMode::Shootout;
    pControl.soConfig = {.nId = 6, .nBuyin = 500};
    // With 499 chips the buy-in of 500 is refused by a notice and nothing is sent; with exactly
    // 500 the command goes out. Two clicks therefore leave one notice and one command.
    for (const Amount chips : {499, 500}) {
        pgData.points = chips;
        raise(LVEvent::BUYIN_CLICK);
    }
    EXPECT_THAT(notices, ElementsAre("You don't have enough chips to play the game."));
    EXPECT_THAT(server.commands(), ElementsAre("pickRoom"));
}

TEST_F(LobbyRoadsTest, TheSelectionStaysWithTheFriendWhoIsThenFollowed)
{
    addServices();
    box().show();
    addFriend(u"Dora"_s, u"1"_s, 7);
    addFriend(u"Vera"_s, u"2"_s, 8);
    driver.clickText(u"Dora"_s);
    // Abe joins the list after Dora was clicked. The selection has to follow her uid, not her
    // place in the list.
    addFriend(u"Abe"_s, u"1"_s, -1);
    EXPECT_EQ(box().selectedFriend().value_or(FriendTile{}).uid, "Dora");

    lobby.plView()->seatedPlayers->show();
    receive(RRoomInfo2{{{u"Zoe"_s, 1500}, {u"Bartholomew Kuma Jr"_s, 20}}});
    driver.keepShot(u"lobby-hidden-lists"_s);

    driver.clickText(u"Abe"_s);
    raise(LVEvent::ON_SELECT_FRIEND);
    // Abe's table is -1, so there is nothing to join and the button stays disabled even though he
    // is selected.
    EXPECT_FALSE(driver.find(u"joinUser"_s)->isEnabled());

    // Only a VIP may follow onto a VIP server.
    for (const QString& name : {u"Vera"_s, u"Dora"_s}) {
        // On the second pass this proves that trying to join Vera, who is on the vip server 2,
        // left the connection up. Dora's turn then drops it.
        EXPECT_TRUE(pcmConnect.isConnected());
        driver.clickText(name);
        raise(LVEvent::ON_SELECT_FRIEND);
        driver.click(u"joinUser"_s);
    }
    EXPECT_FALSE(pcmConnect.isConnected());
    EXPECT_THAT(pControl.calls, ElementsAre("updateLobbyTabs(normal)"));
    // The follow ends only when a room list arrives. Table 7 is joined because Dora sits there;
    // Vera's table 8 is listed as well but is not joined.
    listRooms();
    EXPECT_THAT(joins, ElementsAre(7));
}

TEST_F(LobbyRoadsTest, HiddenListsFetchNoPictures)
{
    FakeWebServer web;
    pControl.friends->addPlayer({.sQid = u"bob"_s, .sPicURL = web.address(u"/bob.png"_s)});
    receive(RRoomInfo2{{{u"Zoe"_s, 1500, web.address(u"/zoe.png"_s)}}});
    driver.advance(1ms);
    // Both ends are checked: no request is under way here, and none has reached the web server.
    EXPECT_EQ(http.requestsInFlight(), 0);
    EXPECT_THAT(web.requests(), IsEmpty());

    box().show();
    EXPECT_TRUE(waitUntil([&] { return web.requestsTo("/bob.png").size() == 1; }));
}

TEST_F(LobbyRoadsTest, ThePresencePageNamesTheContactsWhoCanBeJoined)
{
    addServices();
    FakeWebServer web;
    // Only bob's row becomes a contact. Server 4 is of type tourney, server 9 is not in the
    // directory, and the row of ed lacks the line end that the others have. The surname
    // "undefined" must not reach bob's label either.
    web.answer("/get_networks_presence.php", "bob|1|2|5|Bob|undefined|work\n"
                                             "ann|1|1|5|Ann|Lee|\n"
                                             "cy|1|4|5|In|Tourney|\n"
                                             "di|1|9|5|Unknown|Server|\n"
                                             "ed|1|1|5|Cut|Off|");
    pgData.presence_url = web.address(u"/"_s);
    pgData.useQuadrinForNetwork = 0;
    box().switchToNetworks();

    // A reference into the model, so the wait below sees the list being filled.
    const QList<FriendTile>& contacts = lobby.plModel().networkObj;
    ASSERT_TRUE(waitUntil([&] { return !contacts.isEmpty(); }));
    EXPECT_EQ(web.requests().at(0).variable(u"uid"_s), "1:0");
    ASSERT_EQ(contacts.size(), 1);
    EXPECT_EQ(contacts[0].label + contacts[0].playStatus, "Bob Vip");
}

TEST_F(LobbyRoadsTest, AnAdOpensOnlyWebAddressesAndRegisteredFunctions)
{
    int calls = 0;
    pgData.page.addFunction(u"promo"_s, [&](const auto&) { ++calls; });
    lobby.onBuzzAdClick({u"promo"_s, u"javascript"_s});
    // The text is looked up as the name of a function and is not run as script, so this one
    // matches nothing and the count stays at 1.
    lobby.onBuzzAdClick({u"promo();promo"_s, u"javascript"_s});
    lobby.onBuzzAdClick({u"file:///etc/passwd"_s, u"same"_s});
    lobby.onBuzzAdClick({u"https://example.com/offer"_s, u"new"_s});
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(desktop.opened, ElementsAre(QUrl(u"https://example.com/offer"_s)));
}

} // namespace
} // namespace holdem
