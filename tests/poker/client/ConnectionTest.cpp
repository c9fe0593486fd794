/*
 * Checks the way from login to lobby, the loading overlay, and what the player is told when a
 * connection fails or ends. Some events really happen on the scripted server's socket and are
 * waited for; others are put in with receive(), which fixes their order. Popups are not drawn here
 * but recorded by the fake popup controller, which the tests then question. The tests about
 * failures share expectGivenUp().
 */
#include "poker/client/ClientTest.h"

namespace holdem {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using Goto = ErrorPopupRequest::Goto;

struct ConnectionTest : ClientTest {
    void expectGivenUp(const char* title)
    {
        // The popup controller is null until the client has made its screens, so the pointer is
        // tested first. The wait is needed because the failure comes from a real socket.
        ASSERT_TRUE(waitUntil([&] { return popups && !popups->popups.empty(); }));
        EXPECT_EQ(shownError().upper, title);
        EXPECT_EQ(shownError().goTo, Goto::Menu);
        EXPECT_FALSE(driver.isShown(u"mc_loading"_s));
    }
};

TEST_F(ConnectionTest, LogsInJoinsTheLobbyOnceAndLiftsTheOverlayWithTheRoomList)
{
    play();
    EXPECT_EQ(server.take(u"cekUserLogin"_s).params["paths"].toText(), "http://pictures");
    EXPECT_THAT(server.logins, ElementsAre(FieldsAre("zone", "ann", "secret")));
    EXPECT_THAT(popups->calls, ElementsAre("startPopupController()"));
    EXPECT_THAT(common->calls, ElementsAre("startCommonUIController()"));
    EXPECT_THAT(table->calls, ElementsAre("startTableController()"));

    // A room list update ahead of the login's answer must not trigger a request; only the login
    // does.
    receive(RRoomListUpdate{});
    EXPECT_THAT(sent(), IsEmpty());
    receive(RLogin{});
    EXPECT_THAT(sent(), ElementsAre("displayRoomList"));
    EXPECT_TRUE(driver.isShown(u"mc_loading"_s));
    driver.keepShot(u"client-overlay"_s);

    receive(RDisplayRoomList{});
    EXPECT_FALSE(driver.isShown(u"mc_loading"_s));
    emit lobby->viewInit();
    EXPECT_THAT(lobby->calls, ElementsAre("startLobbyController()", "displayLobby()"));
    // The count of starts is removed once a lobby is shown, so a later failure begins from
    // nothing.
    EXPECT_TRUE(store.value(u"PokerRetry"_s, u"nRetry"_s).isAbsent());
}

TEST_F(ConnectionTest, TheOverlayCoversTheLobbyButNotThePopups)
{
    enterLobby();
    // Index 0 puts a node beneath its siblings and -1 on top of them, which is where a lobby and a
    // popup lie relative to the overlay.
    const auto screen = [&](int index, const QRectF& area) {
        Node* node = loader->addChild(std::make_unique<Node>(), index);
        node->setHitArea(area);
        return node;
    };
    Node* lobbyView = screen(0, Stage::kRect);
    Node* popup = screen(-1, {350, 240, 100, 50});

    loader->addLoading();
    // Asking twice still gives one overlay, since a single removeLoading() uncovers the lobby
    // again.
    loader->addLoading();
    EXPECT_EQ(root.nodeAt({400, 265}), popup);
    EXPECT_NE(root.nodeAt({20, 20}), lobbyView);
    loader->removeLoading();
    EXPECT_EQ(root.nodeAt({20, 20}), lobbyView);
}

TEST_F(ConnectionTest, ARefusedConnectEndsInAPopup)
{
    // Replaces the port stored by the fixture. The fallback port is closed as well, so no second
    // attempt can succeed.
    handOver(u"ann"_s, u"secret"_s, FakeGameServer::closedPort(), u"zone"_s);
    play();
    expectGivenUp("Failed to Connect");
}

TEST_F(ConnectionTest, ARefusedLoginEndsInAPopup)
{
    server.loginError = u"Wrong password"_s;
    play();
    expectGivenUp("Failed to Connect");
}

TEST_F(ConnectionTest, ALossIsShownUnlessTheClientCausedIt)
{
    play();
    server.take(u"cekUserLogin"_s);
    // One flag is raised at a time and lowered again, which proves that each of the three silences
    // the loss by itself. The loss is only announced, so the connection survives all the rounds.
    for (bool* own : {&pgData().bUserDisconnect, &pgData().joiningContact, &pgData().bVipNav}) {
        *own = true;
        receive(RConnectionLost{});
        *own = false;
    }
    EXPECT_THAT(popups->popups, IsEmpty());

    // This flag does not silence a loss; it is cleared by it, so a join that was cut off does not
    // linger.
    pgData().isJoinFriend = true;
    server.dropConnection();
    expectGivenUp("Disconnect");
    EXPECT_FALSE(pgData().isJoinFriend);
}

TEST_F(ConnectionTest, ACasinoSwitchEntersTheOtherLobbyUnderTheOverlay)
{
    enterLobby();
    int catalogues = 0;
    QObject::connect(&control().pcmConnect(), &PokerConnectionManager::onMessage,
                     [&](const Message& message) { catalogues += message.as<REmoInfo>() != nullptr; });
    // The first flag marks the disconnect as the client's own, so that no popup reports it.
    pgData().bUserDisconnect = pgData().firstRoomList = true;
    control().pcmConnect().disconnect();

    FakeGameServer other;
    pgData().ip = u"127.0.0.1:%1"_s.arg(other.port());
    control().connectToServer();
    EXPECT_THAT(table->calls, ElementsAre("resetJackpotBet()"));
    other.take(u"cekUserLogin"_s);
    EXPECT_TRUE(driver.isShown(u"mc_loading"_s));
    receive(RDisplayRoomList{});
    EXPECT_FALSE(driver.isShown(u"mc_loading"_s));
    EXPECT_EQ(catalogues, 0) << "the emoticons were read at the first lobby";

    control().pcmConnect().disconnect();
    // An address without a port keeps the port in use, here that of the second server.
    pgData().ip = u"localhost"_s;
    control().connectToServer();
    EXPECT_EQ(control().pcmConnect().host(), "localhost");
    EXPECT_EQ(control().pcmConnect().port(), other.port());
    EXPECT_THAT(popups->popups, IsEmpty());
}

TEST_F(ConnectionTest, TheServersNoticesBecomePopupsButTheAdministratorsDoesNot)
{
    enterLobby();
    receive(RAdminMessage{u"Closing"_s});
    EXPECT_THAT(popups->popups, IsEmpty());

    // An unknown word such as "x" leads nowhere, so the popup merely closes.
    for (const auto& [con, action] :
         {std::pair("lobby", Goto::Lobby), {"logout", Goto::Logout}, {"x", Goto::Nowhere}}) {
        receive(RShowMessage{u"Sorry"_s, QString::fromLatin1(con)});
        EXPECT_THAT(shownError(), FieldsAre("Error", "Sorry", action, testing::_, ""));
    }

    // The percent sign and digit look like a placeholder of QString::arg and must reach the text
    // unchanged.
    receive(RInviteSend{.uid = u"bob%3"_s, .tabid = 4, .game = u"TXH"_s, .msg = u"Come"_s});
    EXPECT_THAT(shownError(), FieldsAre("Invitation", "you have been invite to TXH game by bob%3 \n Come",
                                        Goto::Invited, FieldsAre("bob%3", "1", 4), "TXH"));

    receive(REventInfo{{u"ann"_s}, {u"9"_s}, u"3"_s, u"Mon"_s, u"Fri"_s, u"Rules"_s, u"1"_s});
    EXPECT_THAT(popups->lastPopup<TopEventRequest>(),
                testing::Pointee(FieldsAre(ElementsAre("ann"), ElementsAre("9"), "3", "Mon", "Fri", "Rules", "1")));
}

} // namespace
} // namespace holdem
