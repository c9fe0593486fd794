/*
 * Runs a connection manager against a fake game server and checks both what the client reports and
 * what reaches the server. The fixture logs in as soon as the connection stands and turns each
 * message it handles into one short line of a log. Tests act on either side, then call heard(),
 * which waits, lets the traffic settle and empties the log, so every comparison covers just the
 * events since the one before.
 */
#include "poker/protocol/PokerConnectionManager.h"

#include "platform/net/Http.h"
#include "poker/protocol/Message.h"
#include "poker/protocol/Replies.h"
#include "poker/protocol/Request.h"
#include "support/Environment.h"
#include "support/FakeGameServer.h"

#include <QLoggingCategory>

namespace holdem {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class PokerConnectionTest : public testing::Test {
public:
    void onChat(const RReceiveChat& chat) { log << fields("chat", chat.sQid, chat.sUserName, chat.sMessage); }
    void onFold(const RFold& fold) { log << fields("fold", fold.sit); }

protected:
    PokerConnectionTest()
    {
        // With a closed port as the fallback, a failed connect stays failed unless a test names a
        // working one.
        environment.settings.fallbackPort = FakeGameServer::closedPort();
        connection.initProtocolListeners();
        // The second call must add nothing. Were the listeners doubled, the exact lists that the
        // tests expect would hold repeated lines.
        connection.initProtocolListeners();
        QObject::connect(&connection, &PokerConnectionManager::connected, [this] {
            connection.login({"ann", "zone-secret", "Zone"});
        });
        QObject::connect(&connection, &PokerConnectionManager::onMessage, [this](const Message& message) {
            // Chat and fold go to member functions by deliver(), the other records to the lambdas
            // of match(). A login's text is cut to 18 characters, which leaves "There is a
            // problem" of the longer message; trimming removes the blank that an empty text leaves
            // behind.
            message.deliver(this, &PokerConnectionTest::onChat, &PokerConnectionTest::onFold);
            message.match([this](const RLogKO& r) { log << fields("login", r.success, r.message.left(18)).trimmed(); },
                          [this](RRoomListUpdate) { log << "rooms"; },
                          [this](const RJoinRoom& r) { log << fields("in", r.roomName, r.roomId, r.roomNo); },
                          [this](const RJoinRoomError& r) { log << "refused " + r.sMessage; },
                          [this](const RLogin& r) { log << fields(r.curServer, r.name, r.points); },
                          [this](const RAdminMessage& r) { log << "admin " + r.message; },
                          [this](const REmoPrices&) { log << "prices"; }, [this](RConnectionLost) { log << "lost"; });
        });
    }

    /// The messages since the last call, once there are `count` and nothing more is on its way.
    QStringList heard(qsizetype count = 0)
    {
        EXPECT_TRUE(waitUntil([&] { return log.size() >= count; }));
        // Settling after the count is reached brings in surplus messages too, so a test fails on
        // one too many and not just on one too few.
        server.settle();
        return std::exchange(log, {});
    }

    void logIn()
    {
        connection.connect();
        EXPECT_THAT(heard(2), ElementsAre("login true", "rooms"));
        // Drops the frames of the login itself, so that a test finds just those it caused.
        server.frames.clear();
    }

    Environment environment;
    FakeGameServer server;
    // Declared after the server because its initializer asks the server for host and port; members
    // are built in the order of their declaration.
    PokerConnectionManager connection{server.host(), QString::number(server.port())};
    QStringList log;
};

TEST_F(PokerConnectionTest, FallsBackLogsInJoinsChatsAndIsLost)
{
    environment.settings.fallbackPort = server.port();
    connection.setPort(FakeGameServer::closedPort());
    logIn();
    EXPECT_EQ(connection.port(), server.port());
    EXPECT_THAT(server.logins, ElementsAre(FieldsAre("Zone", "ann", "zone-secret")));

    connection.sendMessage(SJoinRoom{"Texas room"});
    // A bare number names a room by its id: 7 joins TXH7, whereas other text is taken as the
    // room's name.
    connection.sendMessage(SJoinRoom{"7"});
    connection.sendMessage(SSendChat{"hi"});
    connection.getLobbyRooms();
    EXPECT_THAT(heard(3), ElementsAre("in Texas room 1000 0", "in TXH7 7 7", "chat ann Ann Lee hi"));
    EXPECT_THAT(server.requests,
                ElementsAre(FieldsAre("txh_ext", "displayRoomList", Value::object({{"key", "K1"}}), testing::_)));

    server.joinError = "Full";
    server.moveUser("TXH1");
    server.pushFrame("<msg t='sys'><body action='dmnMsg' r='0'><txt>Closing</txt></body></msg>");
    server.dropConnection();
    EXPECT_THAT(heard(3), ElementsAre("refused Full", "admin Closing", "lost"));
}

TEST_F(PokerConnectionTest, TriesTheFallbackPortOnlyOnceUntilAConnectSucceeds)
{
    connection.setPort(FakeGameServer::closedPort());
    connection.connect();
    EXPECT_THAT(heard(1), ElementsAre("login false There is a problem"));

    environment.settings.fallbackPort = server.port();
    // The fallback port would work by now, but the failed attempt above has spent it, so the
    // answer is the same failure.
    connection.connect();
    EXPECT_THAT(heard(1), ElementsAre("login false There is a problem"));

    connection.setPort(server.port());
    logIn();
    connection.setPort(FakeGameServer::closedPort());
    server.loginError = "Banned";
    // The login in between made the fallback available again. The refusal "Banned" can come only
    // from the server, which proves that the second port was reached.
    connection.connect();
    EXPECT_THAT(heard(1), ElementsAre("login false Banned"));
}

TEST_F(PokerConnectionTest, CarriesAmountsAndTextsUnchangedBothWays)
{
    // Holds what could break a frame: markup, both kinds of quotes, a %1 placeholder, the
    // separator of the string form, the end of a CDATA section, and letters outside Latin.
    const QString text = "<a href='x'> & \"%1\" %xt% ]]> Привет 密碼";
    server.rooms.first().variables["server"] = "3";
    logIn();

    // 9007199254740991 is 2^53 - 1, the top of the range in which a double holds every whole
    // number.
    connection.sendMessage(SAction{9007199254740991, text, "j"});
    const Value action = server.take("act").params;
    EXPECT_EQ(action["chips"], Value(9007199254740991));
    EXPECT_EQ(action["action"], Value(text));

    server.moveUser("TXH1");
    connection.sendMessage(SSendChat{text});
    EXPECT_THAT(heard(2), ElementsAre(testing::_, "chat ann Ann Lee " + text));

    server.push(Value::object({{"_cmd", "cekLog"}, {"name", text}, {"points", 4294967297.0}, {"curServer", "Own"}}));
    // The name comes from the room variable set to 3 above, not from the reply's curServer, which
    // says Own. The points, 2^32 + 1, would read as 1 if cut to 32 bits.
    EXPECT_THAT(heard(1), ElementsAre("Casino 3 " + text + " 4294967297"));
}

TEST_F(PokerConnectionTest, AMalformedReplyDoesNotDisturbTheNext)
{
    logIn();
    server.pushFrame("<msg t='xt'><body action='xtRes'><![CDATA[<dataObj><var>]]></body></msg>");
    server.pushFrame("%xt%winners%1%");
    server.pushFrame("%xt%fold%1%4%");
    EXPECT_THAT(heard(1), ElementsAre("fold 4"));
}

TEST_F(PokerConnectionTest, AsksForTheRoomListBeforeAMoveToARoomItDoesNotKnow)
{
    logIn();
    connection.sendMessage(SSuperJoinRoom{7});
    connection.sendMessage(SShowEmo{});
    connection.sendMessage(SSuperJoinRoom{FakeGameServer::kLobbyRoom});
    heard(1);

    const auto holding = [](const char* text) {
        return testing::Truly([text](const QString& frame) { return frame.contains(text); });
    };
    // Exactly three frames may arrive: two moves with a request for the room list between them.
    // SShowEmo therefore leaves no frame of its own.
    EXPECT_THAT(server.frames, ElementsAre(holding("superJoin"), holding("getRmList"), holding("superJoin")));
}

TEST_F(PokerConnectionTest, BroadcastsNestAndASwitchOfServerCarriesNothingOver)
{
    logIn();
    // This handler is connected after the fixture's, and Qt calls slots in the order of
    // connection, so "fold 1" is logged first. The calls inside it raise further messages at once,
    // which is why "prices" and "lost" come before "returned".
    QObject::connect(&connection, &PokerConnectionManager::onMessage, [this](const Message& message) {
        if (!message.as<RFold>())
            return;
        connection.onEmoPrices(-1);
        connection.sendMessage(SToMainMenu{});
        log << "returned";
        connection.sendMessage(SSit{500});
        connection.connect();
    });
    server.key = "K2";
    server.push(words("fold r 1"));
    server.push(words("fold r 2"));
    // The second fold was pushed on the old connection and must not turn up after the switch.
    EXPECT_THAT(heard(6), ElementsAre("fold 1", "prices", "lost", "returned", "login true", "rooms"));

    connection.sendMessage(SReplayState{});
    // The key must be the one given at the new login. The empty command list that follows shows
    // that the SSit sent between the two connections was not kept for the new one.
    EXPECT_EQ(server.take("replayState").params["key"], Value("K2"));
    EXPECT_THAT(server.commands(), IsEmpty());
}

TEST_F(PokerConnectionTest, OpensTheMenuPageOnTheServersOrder)
{
    const Http http;
    QObject::connect(&connection, &PokerConnectionManager::toMenu, [this] { log << "menu"; });
    logIn();
    server.push(words("toMenu r http://elsewhere.example"));
    EXPECT_THAT(heard(1), ElementsAre("menu"));
    // The address in the server's order is ignored; the page opened is built from the configured
    // service host.
    EXPECT_THAT(environment.desktop.opened, ElementsAre(QUrl(environment.settings.serviceHost + "/menu.php")));
}

TEST_F(PokerConnectionTest, ATraceShowsNoSecret)
{
    // Static, so that the handler can reach it without a capture; a lambda that captures cannot be
    // turned into the plain function pointer Qt takes.
    static QString trace;
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { trace += line; });
    QLoggingCategory::setFilterRules("holdem.*=true");
    server.key = "key-secret";
    server.answer("superJoin", words("roomPass r 7 table-secret"));
    logIn();
    connection.sendMessage(SJoinRoom{"TXH7", "table-secret"});
    connection.sendMessage(SSuperJoinRoom{7, "table-secret", "jt-secret"});
    heard(1);
    QLoggingCategory::setFilterRules({});
    qInstallMessageHandler(previous);

    // Shows first that the trace did record these commands. Without that, an empty trace would
    // pass the check for secrets.
    EXPECT_TRUE(trace.contains("superJoin") && trace.contains("roomPass"));
    EXPECT_FALSE(trace.contains("secret")) << qPrintable(trace);
}

} // namespace
} // namespace holdem
