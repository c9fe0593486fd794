/*
 * Drives the poker client's lobby against the house and checks both what the player sees and which
 * requests arrive there. The tests enter through the base fixture and mostly read the grid back by
 * its texts, so tabs, filters and sorting are judged by what stands on the screen. The later ones
 * take the ways out of the lobby: a join, a lost connection, a change of casino and the return to
 * the menu.
 */
#include "journeys/Journey.h"
#include "platform/controls/CheckBox.h"
#include "poker/client/PokerController.h"
#include "poker/client/PokerLoader.h"
#include "poker/lobby/view/RoomGrid.h"
#include "poker/protocol/Message.h"
#include "poker/protocol/PokerConnectionManager.h"

#include <QUrlQuery>

namespace holdem {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class LobbyJourney : public Journey {
protected:
    /// The texts of one column as they stand on the screen, from the top down.
    QStringList column(const QString& field)
    {
        // The map sorts by height, so the order of the child nodes does not matter. Two shown rows
        // at the same height would fall together into one entry.
        QMap<double, QString> byHeight;
        // One row is enough to reach the parent, whose children are all taken for rows. A shown
        // child must therefore have a child named after the field.
        for (const Node* row : driver().find(u"lobbyGrid.row"_s)->parentNode()->childNodes()) {
            if (row->isShown())
                byHeight.insert(row->y(), row->childNamed(field)->shownTexts().value(0).text);
        }
        return byHeight.values();
    }

    QStringList tables() { return column(u"Room"_s); }
    bool isTicked(const QString& box) { return driver().find<CheckBox>(box)->isSelected(); }
};

TEST_F(LobbyJourney, EachTabListsItsOwnTables)
{
    enterLobby(u"guest"_s);
    EXPECT_THAT(tables(), ElementsAre("Sapphire", "Emerald", "Topaz", "Ruby", "Amber", "Onyx", "Opal"));
    EXPECT_EQ(driver().textOf(u"userInfo.points"_s), "5,000,000");
    driver().keepShot(u"lobby-public"_s);

    driver().clickText(u"PRIVATE"_s);
    EXPECT_THAT(tables(), UnorderedElementsAre("Library", "Cellar", "Study", "Terrace"));
    EXPECT_THAT(column(u"Status"_s), UnorderedElementsAre("Available", "Available", "demo", "guest"));
    EXPECT_TRUE(driver().isShown(u"createRoom_btn"_s));
    EXPECT_FALSE(driver().isShown(u"hideEmptyTables"_s));
    driver().keepShot(u"lobby-private"_s);

    driver().click(u"mcVipTabOff"_s);
    EXPECT_THAT(tables(), ElementsAre("Crown", "Sceptre"));
    EXPECT_FALSE(driver().isShown(u"createRoom_btn"_s));

    driver().clickText(u"FAST"_s);
    EXPECT_THAT(tables(), ElementsAre("Comet", "Meteor"));
    EXPECT_TRUE(driver().isShown(u"hideFullTables"_s));
    // The off part is what can be clicked while another tab is open; the on part shows that the
    // tab has been chosen.
    driver().click(u"mcVipTabOff"_s);
    EXPECT_TRUE(driver().isShown(u"mcVipTabOn"_s));
}

TEST_F(LobbyJourney, FiltersSurviveARestartAndReachTheTabsThatHideThem)
{
    enterLobby();
    EXPECT_FALSE(driver().isShown(u"mcVipTabOff"_s));
    driver().click(u"hideFullTables"_s);
    EXPECT_THAT(tables(), ElementsAre("Sapphire", "Emerald", "Ruby", "Amber", "Onyx", "Opal"));
    driver().click(u"hideEmptyTables"_s);

    // This replaces the whole program, while the environment and the house stay. The ticks can
    // therefore come back only from something stored outside the old program.
    start();
    enterLobby();
    EXPECT_TRUE(isTicked(u"hideFullTables"_s) && isTicked(u"hideEmptyTables"_s));
    EXPECT_THAT(tables(), ElementsAre("Sapphire", "Emerald", "Ruby", "Amber"));
    // The private tab does not show these check boxes, yet both filters still hold there: of its
    // four tables one is left.
    driver().clickText(u"PRIVATE"_s);
    EXPECT_THAT(tables(), ElementsAre("Terrace"));
}

TEST_F(LobbyJourney, EveryHeaderSortsAndTheOrderOutlastsARefresh)
{
    enterLobby();
    // The tables' numbers after the first click on the header, and after the second.
    const std::tuple<const char*, const char*, const char*> orders[] = {
        {"Players", "7563412", "2143675"}, {"NO", "1234567", "7654321"},     {"Room", "6175324", "4235716"},
        {"Max", "7421536", "6315247"},     {"Stakes", "7421536", "6315247"}, {"Status", "2143657", "7214365"},
    };
    // The second click does not simply turn the rows around. Under Players the first gives
    // 7563412, whose reverse is 2143657, but 2143675 is expected: tables 7 and 5, Onyx and Opal,
    // are both empty and keep their order in either direction.
    for (const auto& [field, first, second] : orders) {
        for (const char* order : {first, second}) {
            driver().click(u"lobbyGrid.header."_s + QString::fromLatin1(field));
            EXPECT_EQ(column(u"NO"_s).join(QString()), order) << field;
        }
    }

    // The house's tables share one jackpot, so the ties decide.
    driver().click(u"lobbyGrid.header.Jackpot"_s);
    // With all rows tied this is the order in which the public tab first lists them, from
    // Sapphire, number 2, down to Opal, number 5.
    EXPECT_EQ(column(u"NO"_s).join(QString()), "2143675");

    driver().click(u"lobbyGrid.header.NO"_s);
    house.seat(u"ann"_s, 5, 0, 5'000);
    driver().click(u"refresh_btn"_s);
    // Sorted by number, row 4 counted from 0 is table 5, where ann has just sat down as the first
    // player. Waiting for her ensures that the order below is read after the refresh and not
    // before it.
    EXPECT_TRUE(driver().waitFor([this] { return column(u"Players"_s).value(4) == u"1 / 9"; }));
    EXPECT_EQ(column(u"NO"_s).join(QString()), "1234567");
}

TEST_F(LobbyJourney, OneClickOnARowJoinsThatTable)
{
    enterLobby();
    // No row is selected yet, so the button has nothing to join and no request may go out.
    driver().click(u"joinRoom_btn"_s);
    EXPECT_TRUE(house.gameRequests(u"superJoin"_s).empty());

    driver().clickText(u"Ruby"_s);
    ASSERT_TRUE(driver().waitFor([this] { return !house.gameRequests(u"superJoin"_s).empty(); }));
    // Exactly one request: a click that both selected the row and joined twice would show here.
    ASSERT_EQ(house.gameRequests(u"superJoin"_s).size(), 1);
    EXPECT_EQ(house.gameRequests(u"superJoin"_s)[0].params["roomId"].toWhole(), 3);
    EXPECT_FALSE(driver().isShown(u"lobbyView"_s));
}

TEST_F(LobbyJourney, ALostConnectionLeavesOnlyItsMessageToClick)
{
    enterLobby();
    house.dropConnections(u"demo"_s);
    ASSERT_TRUE(driver().waitForText(u"unexpectedly disconnected"_s));
    driver().keepShot(u"lobby-lost"_s);

    // The three clicks aim at a row, a tab and the casino switch. The checks below show that none
    // of them got through: no row selected, no private table in the grid, no casino to pick.
    driver().clickText(u"Ruby"_s);
    driver().clickText(u"PRIVATE"_s);
    driver().clickText(u"Change Server"_s);
    const Node* join = driver().find(u"joinRoom_btn"_s);
    ASSERT_TRUE(join);
    EXPECT_FALSE(application().stage().isReachable(*join));
    EXPECT_EQ(driver().find<RoomGrid>(u"lobbyGrid"_s)->selectedIndex(), -1);
    EXPECT_FALSE(tables().contains(u"Library"_s));
    EXPECT_FALSE(driver().isShown(u"casino1"_s));

    driver().click(u"btnSubmitOk"_s);
    EXPECT_TRUE(environment.desktop.exited);
}

TEST_F(LobbyJourney, ARefusedJoinBringsTheLobbyBack)
{
    enterLobby();
    driver().clickText(u"Onyx"_s);
    awaitLobby();
    // The one request proves that the click did reach the house before the lobby came back, and -1
    // that no row stays selected.
    EXPECT_EQ(house.gameRequests(u"superJoin"_s).size(), 1);
    EXPECT_EQ(driver().find<RoomGrid>(u"lobbyGrid"_s)->selectedIndex(), -1);
}

TEST_F(LobbyJourney, TheCasinoSwitchLandsOnTheOtherCasinosPublicTab)
{
    enterLobby();
    // Leaving the public tab first gives the later check its meaning, since the switch must bring
    // the player back to it.
    driver().clickText(u"FAST"_s);
    driver().clickText(u"Change Server"_s);
    ASSERT_TRUE(driver().waitFor([this] { return driver().isShown(u"casino2"_s); }));
    EXPECT_FALSE(driver().sees(u"Disconnect"_s));
    driver().keepShot(u"lobby-casinos"_s);

    driver().click(u"casino2"_s);
    awaitLobby();
    EXPECT_EQ(driver().textOf(u"lokasi"_s), "Casino 2");
    EXPECT_TRUE(driver().isShown(u"mcPointsTabOn"_s));
    EXPECT_FALSE(tables().isEmpty() || tables().contains(u"Emerald"_s));
    EXPECT_EQ(house.gameRequests(u"displayRoomList"_s).back().casino, 2);
}

TEST_F(LobbyJourney, AnInvitationAcceptedWhileChoosingACasinoLeavesThePickerInPlace)
{
    enterLobby();
    // The message is emitted on the client's own connection, so the invitation arrives without
    // another player at the house.
    emit driver()
        .find<PokerLoader>(u"txhGame"_s)
        ->controller()
        ->pcmConnect()
        .onMessage(RInviteSend{.uid = u"ann"_s, .tabid = 3, .game = u"TXH"_s});
    driver().clickText(u"Change Server"_s);
    ASSERT_TRUE(driver().waitFor([this] { return driver().isShown(u"casino2"_s); }));

    // This OK answers the invitation. The casino picker must still be there afterwards, or the
    // next click would have nothing to hit.
    driver().click(u"btnSubmitOk"_s);
    ASSERT_TRUE(driver().isShown(u"casino2"_s));
    driver().click(u"casino2"_s);
    awaitLobby();
    // One login for the first casino and one for the second. A join for the invitation's table
    // must not slip in between.
    EXPECT_EQ(house.gameRequests(u"cekUserLogin"_s).size(), 2);
    EXPECT_TRUE(house.gameRequests(u"superJoin"_s).empty());
}

TEST_F(LobbyJourney, BothMainMenuButtonsHandBackQuietly)
{
    // Leaving by choice must not look like a loss: the menu is back, no message speaks of a
    // disconnection and the program goes on running.
    const auto expectMenu = [this] {
        ASSERT_TRUE(driver().waitFor([this] { return driver().isShown(u"mc_menu.lobby_btn"_s); }));
        EXPECT_FALSE(driver().isShown(u"lobbyView"_s));
        EXPECT_FALSE(driver().sees(u"Disconnect"_s));
        EXPECT_FALSE(environment.desktop.exited);
    };
    enterLobby();
    driver().clickText(u"Keluar"_s);
    expectMenu();

    play();
    awaitLobby();
    driver().clickText(u"Change Server"_s);
    ASSERT_TRUE(driver().waitFor([this] { return driver().isShown(u"casino1"_s); }));
    driver().clickText(u"Main Menu"_s);
    expectMenu();
}

TEST_F(LobbyJourney, TheChatLinkOpensTheChatPageForTheViewer)
{
    enterLobby();
    driver().click(u"logochat_btn.link"_s);
    ASSERT_EQ(environment.desktop.opened.size(), 1);
    const QUrl chat = environment.desktop.opened.front();
    // The page is compared without its query, which is then taken apart: user must be the id that
    // the client itself holds, while join merely needs some value.
    EXPECT_EQ(chat.adjusted(QUrl::RemoveQuery), QUrl(house.webAddress() + u"/chat/index.php"_s));
    const QUrlQuery query(chat);
    EXPECT_EQ(query.queryItemValue(u"user"_s), driver().find<PokerLoader>(u"txhGame"_s)->controller()->pgData().qid);
    EXPECT_FALSE(query.queryItemValue(u"join"_s).isEmpty());
}

TEST_F(LobbyJourney, TheServersOrderToLeaveOpensTheMenuPageAndHandsBack)
{
    enterLobby();
    house.push(u"demo"_s, Value::list({"toMenu"}));
    ASSERT_TRUE(driver().waitFor([this] { return driver().isShown(u"mc_menu.lobby_btn"_s); }));
    // The match is on the whole list, so a second opened page would fail it as well.
    EXPECT_THAT(environment.desktop.opened, ElementsAre(QUrl(house.webAddress() + u"/menu.php"_s)));
    EXPECT_FALSE(driver().sees(u"Disconnect"_s));
}

} // namespace
} // namespace holdem
