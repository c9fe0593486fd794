// What a hostile or broken game server, or a player whose lines it passes on, can send to a client at a table or in
// the lobby. Each row is one attack on the real program over a real socket. Whatever arrives, the client stays alive
// and answers input, the screen shows what it should (the table unchanged, or the message of a lost connection) and
// never a number that is none, and memory stays bounded.

#include "house/zone/Session.h"
#include "journeys/FrontEndJourney.h"
#include "journeys/TableJourney.h"
#include "platform/scene/Text.h"
#include "platform/smartfox/Codec.h"
#include "platform/smartfox/FrameSplitter.h"
#include "support/FakeWebServer.h"
#include "support/HostileFrames.h"
#include "support/Memory.h"
#include "toolkit/format/StringUtility.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <cmath>

namespace holdem {
namespace {

/// Stands between the client and the game server and passes bytes on as they come. The test speaks for the server
/// with bytes of its own on the connection that shows the lobby and the table (the account menu has one too), or
/// hangs it up, also in place of one of the server's frames.
class Tap : public QObject {
public:
    explicit Tap(quint16 serverPort) : serverPort_(serverPort)
    {
        EXPECT_TRUE(listener_.listen(QHostAddress::LocalHost));
        connect(&listener_, &QTcpServer::newConnection, this, &Tap::accept);
    }

    quint16 port() const { return listener_.serverPort(); }
    bool hasHungUp() const { return hungUp_; }

    /// The connection on which the client is at the table, or at the lobby; null before there is one.
    QTcpSocket* toClient() const { return atTable_ ? atTable_->client : nullptr; }

    /// Sends the bytes to the client in one write.
    void inject(const QByteArray& bytes)
    {
        if (atTable_)
            atTable_->client->write(bytes);
    }

    /// On the connections that come from now on, counting the server's frames from 0.
    void hangUpAtFrame(int frame) { hangUpAt_ = frame; }

    /// On the connections that come from now on, `from` in the server's frames becomes `to`.
    void rewrite(const QByteArray& from, const QByteArray& to) { rewrites_.append({from, to}); }

    void hangUp()
    {
        if (atTable_)
            atTable_->hangUp();
        hungUp_ = true;
    }

private:
    struct Pipe : QObject {
        QTcpSocket* client = nullptr;
        QTcpSocket* server = nullptr;
        std::optional<int> hangUpAt;
        int framesPassed = 0;
        QByteArray unfinished; ///< of a frame that may be rewritten

        void hangUp()
        {
            client->abort();
            server->abort();
        }
    };

    void accept()
    {
        auto* pipe = new Pipe;
        pipe->setParent(this);
        pipe->client = listener_.nextPendingConnection();
        pipe->client->setParent(pipe);
        pipe->server = new QTcpSocket(pipe);
        pipe->server->connectToHost(QHostAddress::LocalHost, serverPort_);
        ASSERT_TRUE(pipe->server->waitForConnected());
        pipe->hangUpAt = hangUpAt_;
        connect(pipe->client, &QTcpSocket::readyRead, pipe, [pipe] { pipe->server->write(pipe->client->readAll()); });
        connect(pipe->server, &QTcpSocket::readyRead, pipe, [this, pipe] { passOn(*pipe); });
        connect(pipe->client, &QTcpSocket::disconnected, pipe->server, &QTcpSocket::abort);
        connect(pipe->server, &QTcpSocket::disconnected, pipe->client, &QTcpSocket::abort);
    }

    void passOn(Pipe& pipe)
    {
        QByteArray bytes = pipe.server->readAll();
        if (!rewrites_.isEmpty()) {
            bytes = std::exchange(pipe.unfinished, {}) + bytes;
            pipe.unfinished = bytes.sliced(bytes.lastIndexOf('\0') + 1);
            bytes.chop(pipe.unfinished.size());
            for (const auto& [from, to] : rewrites_)
                bytes.replace(from, to);
        }
        // The poker client's connection is the one that brings the tables; the account menu's never seats anyone.
        if (bytes.contains("sitStructure"))
            atTable_ = seating_ = &pipe;
        else if (bytes.contains("displayRoomList") && !seating_)
            atTable_ = &pipe;
        if (!pipe.hangUpAt)
            return void(pipe.client->write(bytes));
        qsizetype end = 0;
        while (pipe.framesPassed < *pipe.hangUpAt && (end = bytes.indexOf('\0', end) + 1) > 0)
            ++pipe.framesPassed;
        if (pipe.framesPassed < *pipe.hangUpAt)
            return void(pipe.client->write(bytes));
        pipe.client->write(bytes.first(end));
        pipe.client->flush();
        pipe.hangUp();
        hungUp_ = true;
    }

    QTcpServer listener_;
    quint16 serverPort_;
    QPointer<Pipe> atTable_;
    QPointer<Pipe> seating_; ///< the connection that has brought a table
    std::optional<int> hangUpAt_;
    bool hungUp_ = false;
    QList<std::pair<QByteArray, QByteArray>> rewrites_;
};

QByteArray frame(const QString& text)
{
    return text.toUtf8() + '\0';
}

/// A reply in the string form, whose values are all texts.
QByteArray xt(const QString& values)
{
    return frame(u"%xt%"_s + values + u'%');
}

/// A reply in the XML form, which gives each value a type.
QByteArray xml(const Value& reply)
{
    return frame(smartfox::writeExtensionResponse(reply));
}

/// A reply in the JSON form, whose list comes as an object with the keys "0", "1" and so on.
QByteArray json(const QByteArray& reply)
{
    return R"({"t":"xt","b":{"r":-1,"o":)" + reply + "}}" + '\0';
}

class HostileJourney;

/// What the screen must show once the peer has done its worst.
enum class Screen {
    Unchanged,      ///< Every seat and the chat line as before.
    StackOfZero,    ///< Seat 0 shows a stack of "0", where no number came.
    LastChatLine,   ///< The chat line field shows the last line of the burst.
    LongChatLine,   ///< The chat line field holds the one line whole, and its bubble shows its start.
    LostConnection, ///< The message that the connection was lost, or could not be made.
};

struct Row {
    const char* name;
    std::function<void(HostileJourney&)> attack;
    Screen screen = Screen::Unchanged;
};

/// Ann holds seat 0 with 10000 chips and Bob seat 4; the viewer watches. No hand runs unless the row deals one.
class Hostile : public TableJourney {
public:
    static constexpr int kAnn = 0;
    static constexpr int kBob = 4;
    static constexpr int kBurst = 20'000;

    Hostile() : tap_(house.gamePort())
    {
        routeGameThrough(tap_.port());
        ann_ = &house.seat(u"Ann"_s, kTable, kAnn, 10'000);
        house.seat(u"Bob"_s, kTable, kBob, 10'000);
    }

    Tap& tap() { return tap_; }
    void inject(const QByteArray& bytes) { tap_.inject(bytes); }

    /// Ann says each line, and the house writes them all before the client reads any.
    void annSays(const QStringList& lines)
    {
        for (const QString& line : lines)
            house.table(kTable).say(*ann_, line);
        lastLine_ = lines.last();
    }

    /// Watchers say the lines, each of them `perSender` in turn, so that the log's flood mute leaves them all in.
    void watchersSay(const QStringList& lines, int perSender)
    {
        const house::Table& table = house.table(kTable);
        for (int line = 0; line < lines.size(); ++line) {
            if (line % perSender == 0)
                watcher_ = &house.addAccount(u"watcher%1"_s.arg(line / perSender));
            table.say(*watcher_, lines[line]);
        }
        lastLine_ = lines.last();
    }

    const QString& lastLine() const { return lastLine_; }

    void hangUpMidHand()
    {
        deal();
        tap_.hangUp();
    }

    static QStringList numberedLines(int count)
    {
        QStringList lines;
        for (int line = 1; line <= count; ++line)
            lines.append(u"line %1"_s.arg(line));
        return lines;
    }

    /// What the table showed, and the memory in use, when the attack began.
    struct Before {
        QStringList table;
        double memoryMib = 0;
    };

    /// Goes to the table, waits until it shows Ann's stack, and measures memory from then on.
    std::optional<Before> arriveAtTheTable()
    {
        goToTable();
        if (!driver().waitFor([&] { return chipsAt(kAnn) == u"10000"; }))
            return std::nullopt;
        Before before{table(), residentMib()};
        forgetPeakMemory();
        return before;
    }

    /// The texts of the seats and the chat line.
    QStringList table()
    {
        QStringList texts;
        for (int seat = 0; seat < kSeatCount; ++seat)
            texts.append(driver().texts(u"dp%1"_s.arg(seat)));
        return texts << driver().textOf(u"curChat"_s);
    }

    /// Turns of the event loop in which the client had handled part of a burst but not all of it.
    int turnsWhileDraining() const { return turnsWhileDraining_; }

    /// Counts, turn after turn, the turns in which the chat line field shows a line of the burst but not the last,
    /// until it shows the last.
    void watchTheChatLine()
    {
        const QString line = driver().textOf(u"curChat"_s);
        if (!lastLine_.isEmpty() && line == lastLine_)
            return;
        turnsWhileDraining_ += line.startsWith(u"line ");
        QMetaObject::invokeMethod(
            &tap_, [this] { watchTheChatLine(); }, Qt::QueuedConnection);
    }

protected:
    void TestBody() override {}

private:
    Tap tap_;
    house::Account* ann_ = nullptr;
    house::Account* watcher_ = nullptr;
    QString lastLine_;
    int turnsWhileDraining_ = 0;
};

class HostileJourney : public Hostile, public testing::WithParamInterface<Row> {};

/// A hand message that changes nothing: it gives Ann's stack as it is.
const QByteArray kSameChips = xt(u"updateChips%5%0%10000%10000"_s);

QByteArray nested(int depth)
{
    return frame(u"<msg t='xt'><body action='xtRes' r='-1'><![CDATA[<dataObj>"_s +
                 u"<obj t='o' o='a'>"_s.repeated(depth) + u"</obj>"_s.repeated(depth) +
                 u"</dataObj>]]></body></msg>"_s);
}

const Row kRows[] = {
    // Bursts: one player, many, or the server, floods the table.
    {"ChatBurst",
     [](HostileJourney& journey) { journey.annSays(HostileJourney::numberedLines(HostileJourney::kBurst)); },
     Screen::LastChatLine},
    {"ChatBurstOfManySenders",
     [](HostileJourney& journey) { journey.watchersSay(HostileJourney::numberedLines(HostileJourney::kBurst), 10); },
     Screen::LastChatLine},
    {"ChatLines2000", [](HostileJourney& journey) { journey.annSays(HostileJourney::numberedLines(2'000)); },
     Screen::LastChatLine},
    {"HandMessageBurst", [](HostileJourney& journey) { journey.inject(kSameChips.repeated(HostileJourney::kBurst)); }},

    // An unreadable seat is no seat, and a pot past the table's is none, in every form.
    {"BlindOnSeatX", [](HostileJourney& journey) { journey.inject(xt(u"postBlind%5%x%50%100"_s)); }},
    {"BlindOnEmptySeat", [](HostileJourney& journey) { journey.inject(xt(u"postBlind%5%%50%100"_s)); }},
    {"BlindOnSeatNaN", [](HostileJourney& journey) { journey.inject(xt(u"postBlind%5%NaN%50%100"_s)); }},
    {"LossOfSeatX", [](HostileJourney& journey) { journey.inject(xt(u"userLost%5%x%"_s)); }},
    {"SeatingOnSeatX",
     [](HostileJourney& journey) { journey.inject(xt(u"sitJoined%5%Cy%0%900%x%p%cy"_s + u"%0"_s.repeated(20))); }},
    {"BlindOnEmptySeatAsXml",
     [](HostileJourney& journey) {
         journey.inject(xml(Value::list({"postBlind", 5, "", 50, 100})));
     }},
    {"BlindOnNullSeatAsJson",
     [](HostileJourney& journey) { journey.inject(json(R"({"0":"postBlind","1":5,"2":null,"3":50,"4":100})")); }},
    {"BlindOnSeatXAsJson",
     [](HostileJourney& journey) { journey.inject(json(R"({"0":"postBlind","1":5,"2":"x","3":50,"4":100})")); }},
    {"GiftChipsBetweenSeatsXAndNine",
     [](HostileJourney& journey) { journey.inject(xt(u"sendGiftChips%5%10%x%100%9%200"_s)); }},
    {"EmoticonFromSeatNaNToNullAsJson",
     [](HostileJourney& journey) {
         journey.inject(json(R"({"0":"boughtEmo","fromSit":"NaN","giftId":101,"toSit":null,"fromChips":1})"));
     }},
    {"BuyInOnSeatHalfAsXml",
     [](HostileJourney& journey) {
         journey.inject(xml(Value::list({"buyIn", 5, 2.5, 500})));
     }},
    {"ReplayedHolesOnSeatNine", [](HostileJourney& journey) { journey.inject(xt(u"replayHoles%5%9%14%1%13%2"_s)); }},
    {"HandDealtFromSeatXToSeatNine",
     [](HostileJourney& journey) {
         journey.inject(xt(u"turnChanged%5%x%7%1%0"_s) + xt(u"dealHoles%5%9%14%1%13%2%x"_s) +
                        xt(u"markTurn%5%-1%0%20"_s) + xt(u"replayPlayers%5%x%12"_s));
     }},
    {"WinnerOnSeatXOfPotXAsXml",
     [](HostileJourney& journey) {
         const Value showdown = Value::list({"x", "x", "x", "91413121110", "x", 600, "14", 1, "13", 0, "x:y", 0});
         journey.inject(xml(Value::list({"winners", 5, showdown, 0, Value::list({"0"})})));
     }},
    {"PotsPastTheTablesEight",
     [](HostileJourney& journey) {
         journey.inject(xt(u"makePot%5%1000%"_s + QStringList(40, u"100"_s).join(u'%')) +
                        xt(u"replayPots%5%-3%100%200"_s));
     }},

    // An unreadable amount never shows as anything but 0.
    {"RaiseWithNoValues", [](HostileJourney& journey) { journey.inject(xt(u"raise%5"_s)); }},
    {"CallWithNoValues", [](HostileJourney& journey) { journey.inject(xt(u"call%5"_s)); }},
    {"RaiseOfNaN", [](HostileJourney& journey) { journey.inject(xt(u"raise%5%0%NaN%NaN"_s)); }, Screen::StackOfZero},
    {"CallOfLettersAndInf", [](HostileJourney& journey) { journey.inject(xt(u"call%5%0%12abc%inf"_s)); },
     Screen::StackOfZero},
    {"ChipsOfNothing", [](HostileJourney& journey) { journey.inject(xt(u"updateChips%5%0"_s)); }, Screen::StackOfZero},

    // The limits that hold: a frame that cannot be read is dropped, one too long ends the connection.
    {"FrameOneByteTooLong",
     [](HostileJourney& journey) {
         journey.inject(QByteArray(smartfox::FrameSplitter::kMaxFrameSize + 1, 'x') + '\0');
     },
     Screen::LostConnection},
    {"DeepNesting", [](HostileJourney& journey) { journey.inject(nested(10'000)); }},
    {"DeepNestingAsJson",
     [](HostileJourney& journey) { journey.inject(json(QByteArray(10'000, '[') + QByteArray(10'000, ']'))); }},
    {"Dtd",
     [](HostileJourney& journey) {
         journey.inject(frame(u"<!DOCTYPE msg [<!ENTITY a 'b'>]><msg t='sys'><body action='pubMsg' r='5'>"
                              "<user id='1'/><txt>&a;</txt></body></msg>"_s));
     }},
    {"InvalidUtf8",
     [](HostileJourney& journey) { journey.inject("%xt%postBlind%5%\xc3\x28%50%100%" + QByteArray(1, '\0')); }},
    {"ZeroByteMidFrame",
     [](HostileJourney& journey) {
         journey.inject("<msg t='sys'><body action='pubMsg' r='5'>" + QByteArray(1, '\0') +
                        "<user id='1'/><txt>hi</txt></body></msg>" + QByteArray(1, '\0'));
     }},
    {"ResetAtTheTable", [](HostileJourney& journey) { journey.tap().hangUp(); }, Screen::LostConnection},
    {"ResetMidHand", [](HostileJourney& journey) { journey.hangUpMidHand(); }, Screen::LostConnection},
    {"WordOfAMebibyte", [](HostileJourney& journey) { journey.annSays({QString(1'048'488, u'B')}); },
     Screen::LongChatLine},
};

/// The rows above, and one for each frame of a shape that costs a reader far more than its bytes unless it bounds
/// what it reads: the client drops it, at once, as it drops any frame that it cannot read.
std::vector<Row> rows()
{
    std::vector<Row> rows(std::begin(kRows), std::end(kRows));
    for (const hostile::Frame& shape : hostile::frames())
        rows.push_back({shape.name, [&shape](HostileJourney& journey) { journey.inject(frame(shape.text())); }});
    return rows;
}

TEST_P(HostileJourney, LeavesTheClientAnsweringAndTheScreenRight)
{
    const Row& row = GetParam();
    const auto arrived = arriveAtTheTable();
    ASSERT_TRUE(arrived);
    const auto& [before, memory] = *arrived;

    if (row.screen == Screen::LastChatLine)
        watchTheChatLine();
    row.attack(*this);
    // Then a message that the client reads only after the attack, and that gives Bob one more chip.
    inject(xt(u"updateChips%5%4%10001%10001"_s));
    QStringList unchanged = before;
    unchanged[unchanged.indexOf(u"Bob"_s) + 1] = u"10001"_s;
    const auto shown = [&] {
        const bool read = chipsAt(kBob) == u"10001";
        switch (row.screen) {
        case Screen::LostConnection:
            return driver().sees(u"unexpectedly disconnected"_s);
        case Screen::LastChatLine:
            return read && driver().textOf(u"curChat"_s) == lastLine();
        case Screen::LongChatLine:
            return read && driver().isShown(u"bubble%1"_s.arg(kAnn));
        case Screen::StackOfZero:
            return read && chipsAt(kAnn) == u"0";
        case Screen::Unchanged:
            return read;
        }
        return false;
    };
    ASSERT_TRUE(driver().waitFor(shown)) << driver().textOf({}).toStdString();
    const QStringList atOnce = table();
    if (row.screen == Screen::LongChatLine) {
        const auto* bubble = driver().find<Text>(u"bubble%1.text"_s.arg(kAnn));
        EXPECT_EQ(bubble->text(), lastLine()) << "the whole line reaches the bubble";
        EXPECT_LT(bubble->lineCount(), 100) << "of which it lays out only what it shows";
    }
    driver().advance(5s); // every tween that it started has ended
    driver().keepShot(u"hostile-"_s + QLatin1String(row.name));

    EXPECT_FALSE(driver().sees(u"NaN"_s));
    EXPECT_FALSE(driver().sees(u"Infinity"_s));
    for (const house::GameRequest& request : house.gameRequests())
        for (const auto& [key, value] : request.params.fields())
            EXPECT_TRUE(!value.isNumber() || std::isfinite(value.toNumber()))
                << request.command.toStdString() << ' ' << key.toStdString();
    EXPECT_LT(peakResidentMib(), 2 * memory) << "MiB before: " << memory;
    switch (row.screen) {
    case Screen::LostConnection:
        EXPECT_TRUE(driver().clickText(u"Ok"_s));
        EXPECT_TRUE(driver().waitFor([&] { return !driver().sees(u"disconnected"_s); })) << "answers a click";
        return;
    case Screen::LastChatLine:
        EXPECT_GT(turnsWhileDraining(), 10) << "the window went on painting and taking input";
        break;
    case Screen::Unchanged:
        EXPECT_EQ(atOnce, unchanged);
        EXPECT_EQ(table(), unchanged);
        break;
    case Screen::LongChatLine:
        break;
    case Screen::StackOfZero:
        break;
    }
    driver().click(u"chatIcon"_s);
    EXPECT_TRUE(driver().isShown(u"inputField"_s)) << "answers a click";
    driver().click(u"closeChat"_s);
    EXPECT_FALSE(driver().isShown(u"inputField"_s)) << "and another";
}

/// A server that seats the viewer at a second seat moves him there: the screen shows him once, he sits out the hand,
/// and what the server says afterwards of the seat he left is of nobody.
TEST_F(Hostile, SeatingTheViewerTwiceMovesHim)
{
    constexpr int kOwnSeat = 7;
    constexpr int kSecondSeat = 2;
    goToTable();
    sit(kOwnSeat, 2'000);
    const auto sitOffers = [this] {
        int offers = 0;
        for (int seat = 0; seat < kSeatCount; ++seat)
            offers += driver().isShown(u"dp%1.playerSit"_s.arg(seat));
        return offers;
    };

    inject(xt(u"sitJoined%5%Demo%0%1500%2%p%demo"_s + u"%0"_s.repeated(20)));
    ASSERT_TRUE(driver().waitFor([&] { return chipsAt(kSecondSeat) == u"1500"; }));
    EXPECT_FALSE(driver().isShown(u"dp%1.player"_s.arg(kOwnSeat)));
    EXPECT_EQ(sitOffers(), 0);

    // A turn marked at his new seat is of a hand that he was not dealt into there.
    inject(xt(u"callOption%5%20"_s));
    inject(xt(u"markTurn%5%2%0%20"_s));
    inject(xt(u"updateChips%5%4%10002%10002"_s));
    ASSERT_TRUE(driver().waitFor([&] { return chipsAt(kBob) == u"10002"; }));
    EXPECT_FALSE(driver().isShown(u"betControls"_s));

    inject(xt(u"userLost%5%7%"_s));
    inject(xt(u"updateChips%5%4%10001%10001"_s));
    ASSERT_TRUE(driver().waitFor([&] { return chipsAt(kBob) == u"10001"; }));
    EXPECT_EQ(sitOffers(), 0);
    EXPECT_EQ(chipsAt(kSecondSeat), u"1500");
    driver().keepShot(u"hostile-SeatingTheViewerTwice"_s);
}

INSTANTIATE_TEST_SUITE_P(Peer, HostileJourney, testing::ValuesIn(rows()),
                         [](const testing::TestParamInfo<Row>& row) { return row.param.name; });

/// A peer that has not logged in sends the house's game port a frame of a shape that costs a reader far more than its
/// bytes: the house drops it, and its pages and its tables go on answering.
class HostileToTheHouse : public Hostile, public testing::WithParamInterface<hostile::Frame> {};

TEST_P(HostileToTheHouse, DropsTheFrameAndGoesOnAnswering)
{
    constexpr int kOwnSeat = 7;
    goToTable();
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, house.gamePort());
    ASSERT_TRUE(peer.waitForConnected());
    const QByteArray attack = frame(GetParam().text());
    const double memory = residentMib();
    forgetPeakMemory();

    peer.write(attack);
    ASSERT_TRUE(driver().waitFor([&] { return peer.bytesToWrite() == 0; }));
    std::optional<HttpReply> page;
    Http::current().get(house.webAddress() + u"/flash_txh.php"_s, {}, nullptr,
                        [&page](const HttpReply& reply) { page = reply; });
    // The viewer's request to sit comes through the same port, and is answered.
    sit(kOwnSeat, 2'000);
    ASSERT_TRUE(driver().waitFor([&] { return page.has_value(); }));
    EXPECT_TRUE(page->ok);
    EXPECT_EQ(peer.state(), QAbstractSocket::ConnectedState) << "a frame that cannot be read is only dropped";
    EXPECT_LT(peakResidentMib(), 2 * memory) << "MiB before: " << memory;
}

INSTANTIATE_TEST_SUITE_P(Peer, HostileToTheHouse, testing::ValuesIn(hostile::frames()),
                         [](const testing::TestParamInfo<hostile::Frame>& shape) { return shape.param.name; });

using SeatlessViewer = Hostile;
using Watcher = Hostile;

TEST_F(SeatlessViewer, StillWatchesAndMaySitWithTheChipsHeHas)
{
    goToTable();
    ASSERT_TRUE(driver().waitFor([&] { return chipsAt(kAnn) == u"10000"; }));
    // The table's state names the viewer at a seat that is none, and then gives that seat a stack.
    Value players = Value::list({"x", "x"});
    for (const auto& [seat, name] : {std::pair<Value, const char*>{kAnn, "Ann"}, {"x", "demo"}, {kBob, "Bob"}}) {
        const Value run = Value::list({seat, name, 10'000, "", name}).setElement(28, "");
        for (const Value& value : run.elements())
            players.append(value);
    }
    inject(xml(Value::list({"sitStructure", players, "", 0, Value::list(), Value::list()})));
    inject(xt(u"updateChips%5%x%5%77777"_s));
    inject(xt(u"updateChips%5%4%10001%10001"_s));
    ASSERT_TRUE(driver().waitFor([&] { return chipsAt(kBob) == u"10001"; }));

    EXPECT_TRUE(driver().isShown(u"dp1.playerSit"_s));
    driver().click(u"dp1"_s);
    const QString balance = StringUtility::StringToMoney(double(house.account(u"demo"_s).balance));
    EXPECT_TRUE(driver().waitFor([&] { return driver().sees(balance); })) << "in the buy-in form";
    EXPECT_FALSE(driver().sees(u"77,777"_s));
}

TEST_F(Watcher, SeesAChipGiftPastThirtyTwoBitsInFull)
{
    goToTable();
    ASSERT_TRUE(driver().waitFor([&] { return chipsAt(kAnn) == u"10000"; }));
    inject(xt(u"sendGiftChips%5%5000000000%0%10000%4%10000"_s));
    ASSERT_TRUE(driver().waitFor([&] { return !driver().texts(u"chipGift"_s).isEmpty(); }));
    EXPECT_EQ(driver().textOf(u"chipGift"_s), StringUtility::StringToMoney(5e9, true));
}

struct LobbyRow {
    const char* name;
    const char* number; ///< In place of every count and id of one room: its id, users, players, seats and number.
};

class HostileLobby : public Hostile, public testing::WithParamInterface<LobbyRow> {};

const LobbyRow kLobbyRows[] = {
    {"RoomNumbersOfX", "x"},
    {"RoomNumbersOfNaN", "NaN"},
    {"RoomNumbersOf1e999", "1e999"},
};

TEST_P(HostileLobby, ListsTheRoomWithoutANumberThatIsNone)
{
    enterLobby();
    ASSERT_TRUE(driver().waitFor([&] { return driver().sees(u"Opal"_s); }));
    const QString room = u"Garnet,%1,%1,%1,%1,50,100,Challenge,0,0,20000,%1,0,a/b,1,Public,1,0,%1,null,0,"_s;
    inject(xml(Value::object({{"_cmd", "displayRoomList"},
                              {"rooms", Value::list({room.arg(QLatin1String(GetParam().number))})},
                              {"cost", Value::list()}})));
    ASSERT_TRUE(driver().waitFor([&] { return driver().sees(u"Garnet"_s); })) << driver().textOf({}).toStdString();
    driver().keepShot(u"hostile-"_s + QLatin1String(GetParam().name));

    EXPECT_THAT(driver().texts(u"lobbyGrid"_s), testing::IsSupersetOf({u"Garnet"_s, u"0 / 0"_s}));
    EXPECT_FALSE(driver().sees(u"NaN"_s));
    EXPECT_FALSE(driver().sees(u"Infinity"_s));
    EXPECT_FALSE(driver().sees(u"Opal"_s));
    driver().click(u"refresh_btn"_s);
    EXPECT_TRUE(driver().waitFor([&] { return driver().sees(u"Opal"_s) && !driver().sees(u"Garnet"_s); }))
        << "answers a click";
}

INSTANTIATE_TEST_SUITE_P(Peer, HostileLobby, testing::ValuesIn(kLobbyRows),
                         [](const testing::TestParamInfo<LobbyRow>& row) { return row.param.name; });

/// A zone far larger than the house's: the server's lists hold more rooms or users than a message may, and are read up
/// to the bound.
class LargeZone : public Hostile {
public:
    /// Rooms and users of ids that the house never gives.
    static constexpr int kFirstId = 100'000;

    static QByteArray rooms(int count)
    {
        QString rooms;
        for (int id = kFirstId; id < kFirstId + count; ++id)
            rooms += smartfox::writeRoom({id, u"Far %1"_s.arg(id), {}});
        return rooms.toUtf8();
    }

    static QByteArray users(int count, int variables)
    {
        QString users;
        for (int id = kFirstId; id < kFirstId + count; ++id) {
            smartfox::Variables some;
            for (int variable = 0; variable < variables; ++variable)
                some.insert(u"v%1"_s.arg(variable), variable);
            users += smartfox::writeUser({id, u"player%1"_s.arg(id), some});
        }
        return users.toUtf8();
    }
};

TEST_F(LargeZone, EntersALobbyOfSixThousandUsers)
{
    const QByteArray lobby = "<uLs r='" + QByteArray::number(house::kLobbyRoom) + "'>";
    tap().rewrite(lobby, lobby + users(6'000, 5));
    enterLobby();
    EXPECT_TRUE(driver().sees(u"Opal"_s));
}

TEST_F(LargeZone, EntersTheLobbyOfAZoneOfNineThousandRooms)
{
    tap().rewrite("</rmList>", rooms(9'000) + "</rmList>");
    enterLobby();
    EXPECT_TRUE(driver().sees(u"Opal"_s));
}

TEST_F(LargeZone, TakesARoomListOfNineThousandRoomsAtATableAndGoesOn)
{
    ASSERT_TRUE(arriveAtTheTable());
    inject(frame(smartfox::writeSystemMessage(u"rmList", -1, u"<rmList>"_s + rooms(9'000) + u"</rmList>"_s)));
    inject(xt(u"updateChips%5%4%10001%10001"_s));
    ASSERT_TRUE(driver().waitFor([&] { return chipsAt(kBob) == u"10001"; }));
    driver().click(u"btn_oppanel"_s);
    driver().click(u"leaveButton"_s);
    awaitLobby();
    EXPECT_TRUE(driver().sees(u"Opal"_s));
}

/// Writes the same bytes to the client again and again, as fast as the connection takes them, until `total` have gone
/// or the connection has ended. It always has some waiting, so that the client never waits for it, and no more, so
/// that the memory that grows is the client's.
class Flood : public QObject {
public:
    static constexpr qint64 kWaiting = 2 * 1024 * 1024;

    Flood(QTcpSocket& socket, QByteArray piece, qint64 total) : socket_(&socket), piece_(std::move(piece)), left_(total)
    {
        connect(&socket, &QTcpSocket::bytesWritten, this, &Flood::topUp);
        topUp();
    }

    /// Whether all was written, or the connection ended.
    bool isOver() const { return !socket_ || socket_->state() != QAbstractSocket::ConnectedState || left_ <= 0; }

private:
    void topUp()
    {
        while (!isOver() && socket_->bytesToWrite() < kWaiting) {
            socket_->write(piece_);
            left_ -= piece_.size();
        }
    }

    QPointer<QTcpSocket> socket_;
    QByteArray piece_;
    qint64 left_;
};

struct EndlessRow {
    const char* name;
    QByteArray piece; ///< what the peer sends again and again
    Screen screen;
};

void PrintTo(const EndlessRow& row, std::ostream* out)
{
    *out << row.name;
}

/// The game server sends without end: the client keeps up as it can, and holds no more of it than a burst's worth.
class EndlessPeer : public Hostile, public testing::WithParamInterface<EndlessRow> {
public:
    /// Far more than the network and the socket hold, and enough for the attack to last some seconds. Where memory
    /// tells nothing, a shorter attack shows as much.
    static constexpr qint64 kAttack = (kMemoryTells ? 96 : 16) * 1024 * 1024;
    /// What the client's memory may grow by over the attack: a leak of a few MiB a second would pass it.
    static constexpr double kGrowthMib = 12;
};

const EndlessRow kEndlessRows[] = {
    // Hand messages, and between them a long frame that nobody can read.
    {"FramesWithoutPause", kSameChips.repeated(2'000) + QByteArray(1024 * 1024, 'y') + '\0', Screen::Unchanged},
    {"AFrameThatNeverEnds", QByteArray(64 * 1024, 'x'), Screen::LostConnection},
};

TEST_P(EndlessPeer, LeavesTheClientAnsweringWithItsMemoryBounded)
{
    const EndlessRow& row = GetParam();
    const auto arrived = arriveAtTheTable();
    ASSERT_TRUE(arrived);
    const auto& [before, memory] = *arrived;

    Flood flood(*tap().toClient(), row.piece, kAttack);
    ASSERT_TRUE(driver().waitFor([&] { return flood.isOver(); }, 10min));
    // Then a message that the client reads only after the attack, and that gives Bob one more chip.
    const bool lost = row.screen == Screen::LostConnection;
    if (!lost)
        inject(xt(u"updateChips%5%4%10001%10001"_s));
    const auto shown = [&] { return lost ? driver().sees(u"unexpectedly disconnected"_s) : chipsAt(kBob) == u"10001"; };
    ASSERT_TRUE(driver().waitFor(shown)) << driver().textOf({}).toStdString();
    if (kMemoryTells) {
        EXPECT_LT(peakResidentMib(), memory + kGrowthMib) << "MiB before: " << memory;
    }
    driver().keepShot(u"hostile-"_s + QLatin1String(row.name));

    if (lost) {
        EXPECT_TRUE(driver().clickText(u"Ok"_s));
        EXPECT_TRUE(driver().waitFor([&] { return !driver().sees(u"disconnected"_s); })) << "answers a click";
        return;
    }
    QStringList unchanged = before;
    unchanged[unchanged.indexOf(u"Bob"_s) + 1] = u"10001"_s;
    EXPECT_EQ(table(), unchanged);
    driver().click(u"chatIcon"_s);
    EXPECT_TRUE(driver().isShown(u"inputField"_s)) << "answers a click";
}

INSTANTIATE_TEST_SUITE_P(Peer, EndlessPeer, testing::ValuesIn(kEndlessRows),
                         [](const testing::TestParamInfo<EndlessRow>& row) { return row.param.name; });

/// On the way from the login to the lobby, the connection is lost in place of each of the server's first frames.
class LoginReset : public Hostile, public testing::WithParamInterface<int> {};

TEST_P(LoginReset, EndsInAMessageAfterWhichTheMenuAnswers)
{
    logIn();
    tap().hangUpAtFrame(GetParam());
    driver().click(u"lobby_btn"_s);
    const auto told = [&] {
        return driver().sees(u"unexpectedly disconnected"_s) || driver().sees(u"unable to connect"_s);
    };
    ASSERT_TRUE(driver().waitFor(told, 30s)) << driver().textOf({}).toStdString();
    EXPECT_TRUE(tap().hasHungUp());
    EXPECT_TRUE(driver().clickText(u"Ok"_s));
    EXPECT_TRUE(driver().waitFor([&] { return !told(); })) << "answers a click";
}

INSTANTIATE_TEST_SUITE_P(Peer, LoginReset, testing::Range(0, 6));

// What a hostile web back end can send: an answer that never ends. The client drops the connection once the answer
// passes its cap, shows what it shows for any failed request of that kind, and keeps answering, with memory bounded.

struct WebRow {
    const char* name;
    QByteArray path;
    FakeWebServer::Answer::Manner manner;
    bool configuration; ///< Without it nobody may log in; without any other page the login goes on.
};

const WebRow kWebRows[] = {
    {"EndlessConfiguration", "/flash_txh.php", FakeWebServer::Answer::Manner::EndlessBody, true},
    {"EndlessConfigurationHead", "/flash_txh.php", FakeWebServer::Answer::Manner::EndlessHead, true},
    {"EndlessRunningText", "/koneksi_runtxt.php", FakeWebServer::Answer::Manner::EndlessBody, false},
    {"EndlessRunningTextHead", "/koneksi_runtxt.php", FakeWebServer::Answer::Manner::EndlessHead, false},
};

/// The web back end is reached through a server that passes every page on to the house but the one under attack.
class HostileWeb : public Journey, public testing::WithParamInterface<WebRow> {
protected:
    HostileWeb()
    {
        web.passOnTo(static_cast<quint16>(QUrl(house.webAddress()).port()));
        EXPECT_EQ(environment.settings.useService(web.address()), std::nullopt);
        environment.settings.domains.clear();
    }

    FakeWebServer web;
};

TEST_P(HostileWeb, CutsOffAnEndlessAnswerAndGoesOn)
{
    // What the kernels of both ends may hold besides what the client reads.
    constexpr qint64 kSocketBuffers = 16 * 1024 * 1024;
    // Room for a page at its cap, twice over while it grows.
    constexpr double kMostGrowthMib = 2.0 * Http::kMostFormReplyBytes / (1024 * 1024) + 4;
    const WebRow& row = GetParam();
    start(); // with every page as the house has it, so that the window has settled in memory
    const double memory = residentMib();
    forgetPeakMemory();

    web.script(row.path, {.manner = row.manner});
    const size_t asked = web.requestsTo(row.path).size();
    start();
    EXPECT_TRUE(driver().waitFor([&] { return web.floodsHungUp() == 1; })) << "the client hangs up";
    // Past the deadline of any request, so that a retry by a timer would show.
    driver().advance(Http::kTimeout + 1s);
    driver().settle();
    EXPECT_EQ(web.requestsTo(row.path).size(), asked + 1) << "and does not ask again";
    EXPECT_LT(web.floodedBytes(), Http::kMostFormReplyBytes + kSocketBuffers);
    if (kMemoryTells) {
        EXPECT_LT(peakResidentMib() - memory, kMostGrowthMib) << "MiB before: " << memory;
    }
    driver().keepShot(u"hostile-"_s + QLatin1String(row.name));

    if (row.configuration) {
        EXPECT_EQ(takeMessage(), "Connection failed.");
        EXPECT_FALSE(driver().isShown(u"mc_menu"_s));
    } else {
        EXPECT_EQ(takeMessage(), "");
        logIn();
    }
}

INSTANTIATE_TEST_SUITE_P(Peer, HostileWeb, testing::ValuesIn(kWebRows),
                         [](const testing::TestParamInfo<WebRow>& row) { return row.param.name; });

/// The web back end is reached over https, through a server that passes every page on to the house but the one that a
/// man in the middle cuts short: an answer that only the close of the connection would end, dropped without the close
/// alert.
class HostileSecureWeb : public FrontEndJourney {
protected:
    HostileSecureWeb()
    {
        environment.http.addAuthorities(FakeWebServer::certificate());
        web.passOnTo(static_cast<quint16>(QUrl(house.webAddress()).port()));
        EXPECT_EQ(environment.settings.useService(web.address()), std::nullopt);
        environment.settings.domains.clear();
    }

    FakeWebServer web{FakeWebServer::Security::Secure};
};

TEST_F(HostileSecureWeb, ACutHomePageBoundsNoDeposit)
{
    // Its deposit maximum of 100,000,000 cut after "100".
    web.script("/flash_home.php", {.body = "HTTP/1.1 200 OK\r\n\r\n" + QByteArray(43, '#') + "100",
                                   .manner = FakeWebServer::Answer::Manner::Cut});
    logIn();
    driver().click(u"deposit_btn"_s);
    fill({{u"val_amount"_s, u"150000000"_s}, {u"val_time"_s, u"14:05"_s}});
    choose(u"val_bnt_x"_s, u"Mandiri"_s);
    driver().click(u"btn_transfer"_s);
    EXPECT_EQ(alert(), "Connection failed.");
    EXPECT_EQ(demo().pendingDeposit, 0);
}

} // namespace
} // namespace holdem
