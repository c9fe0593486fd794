/*
 * Runs a SmartFoxClient against a fake server and compares both directions as text: signals the
 * client emits become strings in events, and frames it sends collect in server.frames. hear() and
 * sent() hand back one of these lists and empty it, so an expectation covers only what happened
 * since the last call. Most tests start with establish(), which needs both lists to be empty, and
 * then push the server's frames by hand. Waiting periods run on environment.clock, which the tests
 * advance themselves. The last test leaves the client out and drives a TextSocket over a local
 * connection.
 */
#include "platform/smartfox/SmartFoxClient.h"

#include "platform/smartfox/TextSocket.h"
#include "support/Environment.h"
#include "support/FakeGameServer.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

namespace holdem::smartfox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds both the frames the server pushes and those the client is expected to send, so quotes,
// spaces and attribute order must match the client's output exactly. The content goes in
// unescaped: callers write entities and CDATA themselves.
QString sys(const QString& action, int room, const QString& content = {})
{
    return "<msg t='sys'><body action='" + action + "' r='" + QString::number(room) + "'>" + content + "</body></msg>";
}

/// The server is silent: each test speaks its side in literal frames.
class SmartFoxClientTest : public testing::Test {
protected:
    SmartFoxClientTest()
    {
        server.silent = true;
        using Client = SmartFoxClient;
        QObject::connect(&client, &Client::connectionResult, [this](bool ok) { events << (ok ? "up" : "failed"); });
        QObject::connect(&client, &Client::connectionLost, [this] { events << "lost"; });
        QObject::connect(&client, &Client::randomKey, [this](const QString& key) { events << "key " + key; });
        QObject::connect(&client, &Client::loginResult,
                         [this](bool ok, const QString& error) { events << (ok ? u"in"_s : "out " + error); });
        QObject::connect(&client, &Client::roomListUpdated, [this] { events << "rooms"; });
        QObject::connect(&client, &Client::roomJoined, [this](const Room& room) { events << "joined " + room.name; });
        QObject::connect(&client, &Client::joinFailed, [this](const QString& error) { events << "refused " + error; });
        QObject::connect(&client, &Client::adminMessage, [this](const QString& text) { events << "admin " + text; });
        // A chat line shows as name/fullname: text, so a sender the client doesn't know, or one
        // without that variable, leaves its part empty, as in "/: hi".
        QObject::connect(&client, &Client::publicMessage, [this](const RoomUser& user, const QString& text) {
            events << user.name + "/" + user.variables["fullname"].toText() + ": " + text;
        });
        QObject::connect(&client, &Client::extensionResponse, [this](const Value& data) { events << data.toText(); });
    }

    // Stops half way through the handshake, with the version check sent and unanswered, so that
    // tests can choose the answer. The wait ends on any frame in server.frames, so leftovers from
    // earlier must be taken with sent() first.
    void dial()
    {
        client.connect(server.host(), server.port());
        ASSERT_TRUE(waitUntil([this] { return !server.frames.isEmpty(); }));
        EXPECT_THAT(sent(), ElementsAre(sys("verChk", 0, "<ver v='158' />")));
    }

    void establish()
    {
        dial();
        // The policy frame must pass without an event; only apiOK brings the connection up.
        EXPECT_THAT(hear({"<cross-domain-policy/>", sys("apiOK", 0)}), ElementsAre("up"));
    }

    /// What the client reports when the server sends these frames in one go.
    QStringList hear(const QStringList& frames = {})
    {
        for (const QString& frame : frames)
            server.pushFrame(frame);
        server.settle();
        return std::exchange(events, {});
    }

    // Settles first, so that frames still under way are counted too.
    QStringList sent()
    {
        server.settle();
        return std::exchange(server.frames, {});
    }

    // The two rooms differ on purpose: room 3 has its name in CDATA and a variable server = 2,
    // room 4 a plain text name and an empty variable list.
    const QString roomList = sys("rmList", 0,
                                 "<rmList><rm id='3' priv='0' maxu='50'><n><![CDATA[Texas room]]></n><vars>"
                                 "<var n='server' t='n'><![CDATA[2]]></var></vars></rm>"
                                 "<rm id='4'><n>TXH1</n><vars/></rm></rmList>");
    // Members are built in this order and destroyed in reverse, so the environment is there before
    // the server and client and outlasts both.
    Environment environment;
    FakeGameServer server;
    SmartFoxClient client;
    QStringList events;
};

TEST_F(SmartFoxClientTest, SpeaksAWholeSession)
{
    establish();
    client.getRandomKey();
    client.login("zo'ne", "ann", "p]]>w");
    // No room is joined yet, hence room -1. The password contains the CDATA end mark, so it is
    // split over two sections, the first holding p]] and the second >w.
    EXPECT_THAT(sent(), ElementsAre(sys("rndK", -1), sys("login", 0,
                                                         "<login z='zo&apos;ne'><nick><![CDATA[ann]]></nick><pword>"
                                                         "<![CDATA[p]]]]><![CDATA[>w]]></pword></login>")));
    EXPECT_THAT(hear({sys("rndK", -1, "<k>K&amp;1</k>"), sys("logKO", 0, "<login e='No'/>"),
                      sys("logOK", 0, "<login n='ann' id='7' mod='0'/>"), roomList}),
                ElementsAre("key K&1", "out No", "in", "rooms"));

    client.joinRoom(u"Texas room"_s);
    EXPECT_THAT(sent(), ElementsAre(sys("joinRoom", -1, "<room id='3' pwd='' spec='0' leave='1' old='-1' />")));
    EXPECT_THAT(hear({sys("joinOK", 3, "<pid id='0'/><uLs r='3'></uLs>")}), ElementsAre("joined Texas room"));

    client.joinRoom(4, "a'b");
    client.autoJoin();
    client.sendPublicMessage("<b> & ]]>");
    // Room 3 stays the current one until a join is confirmed, so all three frames carry it
    // although room 4 was just asked for. Chat text is entity-escaped before it is wrapped, which
    // turns ]]> into ]]&gt; and needs no split.
    EXPECT_THAT(sent(),
                ElementsAre(sys("joinRoom", 3, "<room id='4' pwd='a&apos;b' spec='0' leave='1' old='3' />"),
                            sys("autoJoin", 3), sys("pubMsg", 3, "<txt><![CDATA[&lt;b&gt; &amp; ]]&gt;]]></txt>")));
    // Five frames give three events: the malformed one and the unknown action are skipped without
    // costing the connection. The admin text is unescaped exactly once, so &amp;lt; becomes &lt;
    // and not a bare <.
    EXPECT_THAT(hear({sys("joinKO", 3, "<error msg='Full'/>"), "<broken", sys("novelty", 3), "%xt%fold%3%4%",
                      sys("dmnMsg", 3, "<user id='0'/><txt><![CDATA[&amp;lt; &lt;]]></txt>")}),
                ElementsAre("refused Full", "fold,3,4", "admin &lt; <"));
}

TEST_F(SmartFoxClientTest, FollowsUsersRoomsAndTheirVariables)
{
    establish();
    // The frame names its sender by id alone, so the name and fullname in the event must come from
    // what the client has stored about that user.
    const auto chat = [](int id) { return sys("pubMsg", 3, u"<user id='%1'/><txt><![CDATA[hi]]></txt>"_s.arg(id)); };
    const QString named = "<vars><var n='fullname' t='s'><![CDATA[Ann Lee]]></var></vars>";
    hear({roomList,
          sys("joinOK", 3, "<vars><var n='mood' t='b'>1</var></vars><uLs><u i='7'><n>ann</n>" + named + "</u></uLs>")});

    // A second room list must not wipe the users of the joined room, or user 7 would lose his name
    // here. Type x removes a variable, and a message from the departed user 8 is still reported,
    // with an empty name.
    EXPECT_THAT(hear({roomList, chat(7), sys("uER", 3, "<u i='8'><n>bob</n></u>"), chat(8),
                      sys("uVarsUpdate", 3, "<user id='7'/><vars><var n='fullname' t='x'/></vars>"), chat(7),
                      sys("userGone", 3, "<user id='8'/>"), chat(8)}),
                ElementsAre("rooms", "ann/Ann Lee: hi", "bob/: hi", "ann/: hi", "/: hi"));

    hear({sys("rVarsUpdate", 3, "<vars><var n='server' t='n'>5</var></vars>"), sys("roomDel", 0, "<rm id='4'/>"),
          sys("roomAdd", 0, "<rm id='9'><name><![CDATA[TXH9]]></name></rm>")});
    // The variable mood came only with joinOK, so it has to survive both the later room list and
    // the update, which replaces server = 2 with 5 and touches nothing else.
    EXPECT_EQ(client.roomByName("Texas room")->variables, (Variables{{"mood", true}, {"server", 5}}));
    EXPECT_EQ(client.roomByName("TXH9")->id, 9);
    client.joinRoom(u"TXH1"_s);
    // Read without hear(): the refusal of an unknown name is reported inside joinRoom() itself.
    EXPECT_THAT(events, ElementsAre("refused The room does not exist"));
}

TEST_F(SmartFoxClientTest, LooksUpTheNameOfARoomItWasMovedToUnawares)
{
    establish();
    EXPECT_THAT(hear({sys("joinOK", -1)}), IsEmpty()) << "names no room";
    EXPECT_THAT(hear({sys("joinOK", 4)}), IsEmpty());
    // One request for two joinOK frames: the one with room -1 is ignored, while the other already
    // makes 4 the current room.
    EXPECT_THAT(sent(), ElementsAre(sys("getRmList", 4)));
    // The first list supplies the missing name and completes the join; the second reports only
    // itself, so a join is announced once.
    EXPECT_THAT(hear({roomList, roomList}), ElementsAre("rooms", "joined TXH1", "rooms"));
}

TEST_F(SmartFoxClientTest, AsksForTheRoomListOnlyWhenTheZoneSendsNone)
{
    establish();
    hear({sys("logOK", 0)});
    environment.clock.advance(1s);
    EXPECT_THAT(sent(), ElementsAre(sys("getRmList", -1)));

    // The list answers the first login and the second login finds the rooms known, so even a
    // minute later no request goes out.
    hear({sys("logOK", 0), roomList, sys("logOK", 0)});
    environment.clock.advance(1min);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(SmartFoxClientTest, ReportsEachKindOfFailedConnectOnce)
{
    // The last port is out of range, yet its low 16 bits are the server's own: 5000 would become
    // 70536, which cut to 16 bits is 5000 again. A client that truncated it would connect.
    for (const int port : {FakeGameServer::closedPort(), 0, server.port() + 65536}) {
        client.connect(server.host(), port);
        // Failure is reported later from the event loop, not inside connect(), even for a port
        // that can be rejected at once.
        EXPECT_THAT(events, IsEmpty());
        ASSERT_TRUE(waitUntil([this] { return !events.isEmpty(); }));
        EXPECT_THAT(hear(), ElementsAre("failed"));
    }

    dial();
    EXPECT_THAT(hear({sys("apiKO", 0), sys("apiOK", 0)}), ElementsAre("failed"));

    dial();
    server.dropConnection();
    // A hang-up before apiOK counts as a failed connect, so the event is not "lost".
    EXPECT_THAT(hear(), ElementsAre("failed"));

    dial();
    environment.clock.advance(9999ms);
    EXPECT_THAT(events, IsEmpty());
    environment.clock.advance(1min);
    // Time ran out during the long advance, and the late apiOK must not revive the attempt or add
    // a second event.
    EXPECT_THAT(hear({sys("apiOK", 0)}), ElementsAre("failed"));
}

TEST_F(SmartFoxClientTest, DisconnectReportsInsideTheCallAndCarriesNothingOver)
{
    establish();
    // Slots run in the order they were connected, so the fixture has recorded "first" before this
    // one disconnects.
    QObject::connect(&client, &SmartFoxClient::extensionResponse, [this] {
        client.getRoomList();
        client.disconnect();
        events << "returned";
        client.disconnect();
        client.sendXtMessage("txh_ext", "late", {});
    });
    // "lost" precedes "returned" because disconnect() emits before it returns. The second
    // disconnect() adds nothing, and the frame already received behind the first is dropped.
    EXPECT_THAT(hear({"%xt%first%", "%xt%unread%"}), ElementsAre("first", "lost", "returned"));
    EXPECT_THAT(sent(), ElementsAre(sys("getRmList", -1)));

    establish();
    // The message sent after the disconnect must not turn up in the new session, while the room
    // list request made before it did go out.
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(SmartFoxClientTest, LosesTheConnectionToAHangUpOrAnEndlessFrame)
{
    establish();
    server.pushFrame("%xt%last%");
    server.dropConnection();
    EXPECT_THAT(hear(), ElementsAre("last", "lost"));

    // The longest frame arrives whole through the socket's far smaller read buffer; one byte more is refused.
    establish();
    // The prefix takes 4 characters and the closing percent sign 1, so the whole frame is exactly
    // kMaxFrameSize long.
    const QString longest = "%xt%" + QString(FrameSplitter::kMaxFrameSize - 5, u'x') + '%';
    server.pushFrame(longest);
    ASSERT_TRUE(waitUntil([this] { return !events.isEmpty(); }));
    EXPECT_THAT(hear(), ElementsAre(longest.sliced(4, longest.size() - 5)));
    server.pushFrame(longest + 'x');
    ASSERT_TRUE(waitUntil([this] { return !client.isConnected(); }));
    EXPECT_THAT(hear(), ElementsAre("lost"));
}

/// A burst is handed on in slices: every frame once and in order, with the event loop turning in between.
TEST_F(SmartFoxClientTest, HandsOnABurstInSlicesBetweenWhichTheEventLoopTurns)
{
    // The extra 3 keeps the burst from ending on a full slice: with slices of 20 it would be 203
    // frames, ten full slices and three over.
    constexpr int kFrames = 10 * TextSocket::kSliceSize + 3;
    const auto burst = [this](int count) {
        for (int frame = 0; frame < count; ++frame)
            server.pushFrame(u"%xt%"_s + QString::number(frame) + u'%');
    };
    const auto numbers = [](int count) {
        QStringList texts;
        for (int number = 0; number < count; ++number)
            texts << QString::number(number);
        return texts;
    };

    establish();
    // Both hold the number of events recorded when something else got its turn; -1 means it never
    // did, which the checks against 0 catch.
    qsizetype postedRanAt = -1;
    qsizetype requestArrivedAt = -1;
    server.onRequest("asked", [&](const FakeGameServer::Request&) { requestArrivedAt = events.size(); });
    QObject::connect(&client, &SmartFoxClient::extensionResponse, [&](const Value& data) {
        if (data.toText() != "0")
            return;
        // A queued call runs only when the event loop turns. Were the burst handed on in one go,
        // it would run last and see all kFrames events.
        QMetaObject::invokeMethod(
            &client, [&] { postedRanAt = events.size(); }, Qt::QueuedConnection);
        client.sendXtMessage("txh_ext", "asked", {});
    });
    burst(kFrames);
    ASSERT_TRUE(waitUntil([&] { return events.size() >= kFrames; }));
    EXPECT_EQ(hear(), numbers(kFrames)) << "each once, in order";
    EXPECT_GT(postedRanAt, 0);
    EXPECT_LT(postedRanAt, kFrames) << "the event loop turned while the burst was handed on";
    EXPECT_GT(requestArrivedAt, 0);
    EXPECT_LT(requestArrivedAt, kFrames) << "a handler's request went out at once";

    // A hang-up is reported after all that came before it.
    burst(kFrames);
    server.dropConnection();
    ASSERT_TRUE(waitUntil([&] { return !client.isConnected(); }));
    EXPECT_EQ(hear(), numbers(kFrames) << "lost");

    // A disconnect from a handler reports inside the call and leaves the rest of the burst unread.
    sent();
    // The frames are emptied just before because dial() expects the version check alone.
    establish();
    QObject::connect(&client, &SmartFoxClient::extensionResponse, [&](const Value& data) {
        if (data.toText() == QString::number(3 * TextSocket::kSliceSize))
            client.disconnect();
    });
    burst(kFrames);
    ASSERT_TRUE(waitUntil([&] { return !client.isConnected(); }));
    // Numbers start at 0, so with slices of 20 the handler stops at frame 60, the 61st, and 61
    // events come before "lost".
    EXPECT_EQ(hear(), numbers(3 * TextSocket::kSliceSize + 1) << "lost");
}

TEST_F(SmartFoxClientTest, AnotherClientComesAndGoesWithoutDisturbingIt)
{
    establish();
    // The first client's handshake was scripted; from here the server answers by itself, which the
    // second client's login and the key request below rely on.
    server.silent = false;
    auto other = std::make_unique<SmartFoxClient>();
    QObject::connect(other.get(), &SmartFoxClient::connectionResult, [&] { other->login("zone", "bob", ""); });
    // Destroys the client from within its own signal, so emitting loginResult must tolerate the
    // sender's deletion.
    QObject::connect(other.get(), &SmartFoxClient::loginResult, [&] { other.reset(); });
    other->connect(server.host(), server.port());
    ASSERT_TRUE(waitUntil([&] { return !other && server.connectionCount() == 1; }));

    client.getRandomKey();
    EXPECT_THAT(hear(), ElementsAre("key K1"));
}

TEST(TextSocket, APeerThatReadsIsNotTakenForOneThatDoesNotByWhatOneTurnWrites)
{
    Environment environment;
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    QTcpSocket reader;
    reader.connectToHost(QHostAddress::LocalHost, listener.serverPort());
    ASSERT_TRUE(waitUntil([&] { return listener.hasPendingConnections(); }));
    TextSocket server(*listener.nextPendingConnection(), nullptr);
    bool lost = false;
    QObject::connect(&server, &TextSocket::lost, [&] { lost = true; });

    // Within one turn, more than the bound, yet far less than the network takes at once.
    constexpr qint64 kBound = 16 * 1024;
    server.setUnsentBound(kBound);
    const QString text(kBound / 2, u'a');
    // The event loop doesn't turn between these sends, so nothing shows yet whether the peer
    // reads. Each text is 8192 bytes plus one that ends the frame; two already exceed the bound of
    // 16384, and six make 49158.
    for (int sent = 0; sent < 6; ++sent)
        server.send(text);
    qint64 read = 0;
    // The read stands left of the || so that each poll drains the reader; a lost connection ends
    // the wait early.
    EXPECT_TRUE(waitUntil([&] { return (read += reader.readAll().size()) == 6 * (text.size() + 1) || lost; }));
    EXPECT_FALSE(lost);
}

} // namespace
} // namespace holdem::smartfox
