#include "StillPeer.h"
#include "WireClient.h"
#include "poker/records/RoomItem.h"

#include <QTcpSocket>

namespace holdem::house {
namespace {

using testing::Contains;
using testing::ElementsAre;

class InTheZone : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(house.start(), std::nullopt); }

    static bool refused(const QStringList& answer) { return answer.size() == 1 && answer[0].startsWith(u"showMsg"); }

    /// The frames with which a bare peer logs in.
    QByteArray logInFrames(const QString& name)
    {
        const QString login = u"<msg t='sys'><body action='login' r='0'><login z='%1'><nick><![CDATA[%2]]></nick>"
                              u"<pword><![CDATA[%3]]></pword></login></body></msg>"_s;
        return (login.arg(house.zoneName(), name, house.account(name).credential).toUtf8() + '\0');
    }

    /// Opens one more bare connection of the crowd, sends it the frames, and waits for the house's first answer.
    bool open(const QByteArray& frames)
    {
        QTcpSocket& socket = crowd.emplace_back();
        socket.connectToHost(QHostAddress::LocalHost, house.gamePort());
        socket.write(frames);
        return waitUntil([&] { return socket.bytesAvailable() > 0 || frames.isEmpty(); });
    }
    /// Waits until all but `closed` of the crowd are still connected.
    bool crowdCloses(qsizetype closed)
    {
        return waitUntil([&] {
            return std::ranges::count(crowd, QTcpSocket::ConnectedState, &QTcpSocket::state) ==
                   std::ssize(crowd) - closed;
        });
    }

    Environment environment;
    House house{{.tables = 2'000}};
    std::deque<QTcpSocket> crowd;
};

TEST_F(InTheZone, OnlyTheCredentialLogsIn)
{
    EXPECT_FALSE(WireClient(house, "demo", house.account("guest").credential).problem.isEmpty());
    EXPECT_FALSE(WireClient(house, "demo", "poker").problem.isEmpty());
    const WireClient first(house, "demo");
    const WireClient second(house, "demo");
    EXPECT_EQ(second.last("cekLog")["points"].toNumber(), 1'000'000);
    EXPECT_EQ(second.last("cekLog")["flist"].size(), 3 * 4);
    EXPECT_TRUE(first.client.isConnected());
}

TEST_F(InTheZone, TheRoomListReadsAsTheTablesAre)
{
    WireClient demo(house, "demo");
    demo.send("displayRoomList");
    const QStringList rooms = demo.last("displayRoomList")["rooms"].toTexts();
    ASSERT_EQ(rooms.size(), 2'000);
    const auto room = [&](int number) { return RoomItem(rooms[number - 1].split(u',')); };
    EXPECT_EQ(room(2).players, 8);
    EXPECT_EQ(room(2).maxBuyin, 100'000);
    EXPECT_FALSE(room(7).isOpen());
    EXPECT_TRUE(room(12).isRentable() && room(12).isFree());
    EXPECT_EQ(room(13).tabowner, "demo");
    EXPECT_TRUE(room(13).expiryDate().isValid());
    EXPECT_FALSE(room(600).isRentable());
}

TEST_F(InTheZone, EveryJoinIsAnsweredAndClosedDoorsStayClosed)
{
    WireClient demo(house, "demo");
    for (const int table : {7 /* closed */, 10 /* VIP */, 12 /* for rent */, 14 /* password */, 0, 2'001})
        EXPECT_THAT(demo.join(table), ElementsAre("not joined")) << table;
    EXPECT_THAT(demo.join(14, "poker"), Contains("joined TXH14"));
    EXPECT_THAT(WireClient(house, "guest").join(10), Contains("joined TXH10"));
    demo.key = u"stolen"_s;
    EXPECT_THAT(demo.join(1), ElementsAre("not joined"));
}

TEST_F(InTheZone, AnEntryFeeComesOnTopOfTheBuyIn)
{
    WireClient guest(house, "guest");
    house.account("guest").balance = 201'000;
    guest.join(11);
    EXPECT_TRUE(refused(guest.sit(0, 200'001)));
    guest.sit(0, 200'000);
    EXPECT_EQ(house.account("guest").total(), 200'000);
    EXPECT_EQ(house.backend().fees, 1'000);
}

TEST_F(InTheZone, RentingChecksFundsAndOwnership)
{
    WireClient demo(house, "demo");
    const auto form = [](int table, int days) {
        return Value::object({{"tId", table},
                              {"Cost", days},
                              {"name", "My, den"},
                              {"pwd", "key"},
                              {"smallBlind", 100},
                              {"bigBlind", 200},
                              {"maxPlayers", 6}});
    };
    house.account("demo").balance = 60'000;
    EXPECT_TRUE(refused(demo.send("createRoom", form(14, 1))));
    EXPECT_TRUE(refused(demo.send("createRoom", form(12, 30))));
    EXPECT_TRUE(refused(demo.send("createRoom", form(12, 0))));
    EXPECT_TRUE(refused(demo.send("updateRoom", form(14, 1))));
    EXPECT_TRUE(refused(demo.send("getRoomPass", Value::object({{"rid", 14}}), "texasLogin")));
    EXPECT_TRUE(refused(demo.send("createRoom", form(12, 7).set("pwd", QString(kMostFieldChars + 1, u'x')))));

    demo.send("createRoom", form(12, 7));
    EXPECT_EQ(RoomItem::fromText(demo.last("createRoomRes")[2].toText())->tabowner, "demo");
    EXPECT_THAT(demo.join(12, "key"), Contains("joined TXH12"));
    EXPECT_THAT(demo.send("updateRoom", form(12, 1)), ElementsAre("pointsUpdate 0 0", "updateTable 1"));
    EXPECT_EQ(house.table(12).info().expires, environment.clock.dateTime().date().addDays(8));

    EXPECT_TRUE(refused(demo.send("editRoom", Value::object({{"oldP", "no"}, {"newP", "a"}, {"newP2", "a"}}))));
    const QString tooLong(kMostFieldChars + 1, u'x');
    EXPECT_TRUE(
        refused(demo.send("editRoom", Value::object({{"oldP", "key"}, {"newP", tooLong}, {"newP2", tooLong}}))));
    demo.send("editRoom", Value::object({{"oldP", "key"}, {"newP", "a"}, {"newP2", "a"}}));
    EXPECT_EQ(house.table(12).info().password, "a");
}

TEST_F(InTheZone, HousePlayersKeepCompanyAndANewBuddyInvites)
{
    WireClient demo(house, "demo");
    demo.join(1);
    demo.sit(4, 40'000);
    environment.clock.advance(15min);
    const QStringList heard = demo.received();
    EXPECT_THAT(heard, Contains("boughtEmo"));
    EXPECT_FALSE(heard.filter(u": "_s).isEmpty());
    EXPECT_FALSE(heard.filter(u"sendGiftChips 200"_s).isEmpty());
    EXPECT_GE(heard.filter(u"buddyRequest"_s).size(), 4);

    EXPECT_TRUE(refused(demo.send("acceptBuddy", Value::object({{"qid", "guest"}}))));
    const Value asker = demo.last("buddyRequest")[3];
    demo.send("acceptBuddy", Value::object({{"qid", asker}}));
    demo.join(kLobbyRoom);
    environment.clock.advance(20s);
    demo.send("cekUserData");
    EXPECT_EQ(demo.last("logData")["flist"][3 * 4], asker);
    EXPECT_EQ(demo.last("inviteSend")[2], asker);
}

TEST_F(InTheZone, ADepositIsApprovedAfterAMomentAndItsNoticeStaysUntilDropped)
{
    WireClient menu(house, "demo");
    const auto deposit = [&](const Value& amount, const char* date = "7 Des 2024", const char* time = "14:05") {
        Value form = Value::object({{"amount", amount}, {"waktu", date}, {"time", time}});
        for (const char* key : {"accname1", "rek1", "bname1", "accname2", "rek2", "bname2", "payment"})
            form.set(key, "filled");
        menu.send("getDeposit", form, "menu_ext");
        return menu.last("getDeposit")["_error"].toText();
    };
    EXPECT_EQ(deposit(-1), "0");
    EXPECT_EQ(deposit(50'000, "31 Feb 2024"), "1");
    EXPECT_EQ(deposit(50'000, "1 Mar 2024", ""), "2");
    EXPECT_EQ(deposit(9'999), "10000");
    EXPECT_EQ(deposit(5'000'001), "3x");
    EXPECT_EQ(menu.last("getDeposit")["_text"], "The largest deposit is 5,000,000.");
    EXPECT_EQ(deposit(50'000), "");
    EXPECT_EQ(deposit(50'000), "11");
    EXPECT_EQ(house.account("demo").balance, 1'000'000);

    environment.clock.advance(Clerk::kDelay);
    EXPECT_THAT(menu.send("cekUserData"), ElementsAre("pointsUpdate 1050000 1050000", "logData"));
    EXPECT_EQ(menu.last("logData")["_depositPending"].toNumber(), 1);
    menu.send("getCekMoney", Value::object(), "menu_ext");
    EXPECT_EQ(menu.last("getCekMoney")["_depositMsg"], "Your deposit of 50,000 has been approved.");
    menu.send("getHapusBon2", Value::object({{"_id", menu.last("getCekMoney")["_id0"]}}), "menu_ext");
    menu.send("cekUserData");
    EXPECT_EQ(menu.last("logData")["_depositPending"].toNumber(), 0);
}

TEST_F(InTheZone, TheOperatorAnswersAMemoThatOnlyItsOwnerCanRead)
{
    WireClient demo(house, "demo");
    WireClient guest(house, "guest");
    demo.send("getSendMemo", Value::object({{"to", "Operator"}, {"subject", "Hello"}, {"body", "old##quote##new"}}),
              "menu_ext");
    environment.clock.advance(Clerk::kDelay);
    demo.send("getSeeMemo", Value::object({{"box", "inbox"}}), "menu_ext");
    const Value list = demo.last("getSeeMemo");
    EXPECT_EQ(list["result3_0"], "RE : Hello");
    EXPECT_EQ(list["result5_0"], "0");

    const Value id = Value::object({{"id", list["result7_0"]}});
    EXPECT_TRUE(guest.send("getReadMemo", id, "menu_ext").isEmpty());
    demo.send("getReadMemo", id, "menu_ext");
    EXPECT_EQ(demo.last("getReadMemo")["_mquote"], "demo : new");

    // Nobody fills another's inbox.
    const QString longest(Memo::kMostChars, u'x');
    for (const QString& body : {longest + u'x', longest + u"##quote##"_s + longest}) {
        const QString subject(kMostFieldChars + 5, u's'); // an answer's "RE : " comes on top of the subject
        demo.send("getSendMemo", Value::object({{"to", "guest"}, {"subject", subject}, {"body", body}}), "menu_ext");
        EXPECT_EQ(demo.last("getSendMemo")["_mes"], body.size() > Memo::kMostChars + 1 ? Value(1) : Value("failed"));
    }
    const Memo& kept = house.account("guest").inbox.at(0);
    EXPECT_EQ(kept.subject.size() + kept.body.size() + kept.quote.size(), kMostFieldChars + Memo::kMostChars);
    for (size_t memo = 1; memo <= Memo::kMostInBox; ++memo) {
        demo.send("getSendMemo", Value::object({{"to", "guest"}, {"subject", "Hi"}, {"body", QString::number(memo)}}),
                  "menu_ext");
    }
    const std::vector<Memo>& inbox = house.account("guest").inbox;
    ASSERT_EQ(inbox.size(), Memo::kMostInBox);
    EXPECT_EQ(inbox.front().body, QString::number(Memo::kMostInBox)) << "the newest is kept, the oldest goes";
    EXPECT_EQ(inbox.back().body, u"1"_s);
}

TEST_F(InTheZone, AChatLineReachesTheTableOnlyAsTheChatBoxMakesIt)
{
    std::deque<WireClient> watchers;
    for (const char* name : {"demo", "guest", "ann", "bob", "cy", "di"}) {
        house.addAccount(name).fullName = QString::fromLatin1(name);
        EXPECT_THAT(watchers.emplace_back(house, name).join(1), Contains("joined TXH1"));
    }
    const auto heard = [&watchers] {
        QStringList lines;
        for (WireClient& watcher : watchers)
            lines << watcher.received().filter(u": "_s);
        return lines;
    };
    // Lines of megabytes from three of them at once: nothing of them goes out, and nobody is closed for them.
    for (size_t sender = 0; sender < 3; ++sender)
        watchers[sender].client.sendPublicMessage(QString(3'900'000, u'x'));
    EXPECT_THAT(heard(), testing::IsEmpty());

    const QString longest(Table::kMostChatChars, u'x');
    watchers[3].client.sendPublicMessage(longest);
    watchers[3].client.sendPublicMessage(u"again"_s); // sooner than the chat box lets a person send it
    watchers[4].client.sendPublicMessage(longest + u'x');
    EXPECT_THAT(heard(), ElementsAre(u"bob: "_s + longest, u"bob: "_s + longest, u"bob: "_s + longest,
                                     u"bob: "_s + longest, u"bob: "_s + longest, u"bob: "_s + longest));
    environment.clock.advance(100ms);
    watchers[3].client.sendPublicMessage(u"again"_s);
    EXPECT_THAT(heard(), testing::IsEmpty()) << "a line every 100 ms is a flood";
    environment.clock.advance(900ms);
    watchers[3].client.sendPublicMessage(u"again"_s);
    EXPECT_EQ(heard().count(u"bob: again"_s), 6);
}

TEST_F(InTheZone, TheBoardFollowsThePointsAsTheyChange)
{
    Accounts& accounts = house.backend().accounts;
    for (const char* name : {"ann", "bob", "cy"})
        house.addAccount(name);
    WireClient demo(house, "demo");
    const auto board = [&] {
        demo.send("getTopEvent");
        return demo.last("eventInfo")["_userList"].toTexts().mid(0, 3);
    };
    accounts.setEventPoints(house.account("ann"), 5'000);
    accounts.setEventPoints(house.account("bob"), 7'000);
    accounts.setEventPoints(house.account("cy"), 5'000);
    EXPECT_THAT(board(), ElementsAre("bob", "ann", "cy")) << "among equals, the account opened first";
    accounts.setEventPoints(house.account("cy"), 9'000);
    accounts.setEventPoints(house.account("bob"), 1);
    EXPECT_THAT(board(), ElementsAre("cy", "ann", testing::Ne("bob")));
    EXPECT_EQ(demo.last("eventInfo")["_userList"].size(), 10);
}

TEST_F(InTheZone, GarbageOnAnyPortLeavesItServing)
{
    const QByteArray frames[] = {
        "<msg t='sys'><body action='joinRoom' r='-1'><room id='90002'/></body></msg>",
        "<msg t='sys'><body action='pubMsg'/></msg>",
        "<msg t='sys'><body action='login'/></msg>",
        "GET /%zz?a=%&=&& HTTP/1.1\r\nCookie: ;=;session\r\n\r\n",
        "POST /upload_ava.php HTTP/1.1\r\nContent-Type: multipart/form-data\r\nContent-Length: 8\r\n\r\n--\r\n--\r\n",
        "POST /flash_daftar.php HTTP/1.1\r\nContent-Length: -1\r\n\r\nUName",
        "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n\r\n",
        "GET / HTTP/1.1\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n\r\n",
        "BREW * HTTP/9\r\n:\r\n\r\n"};
    std::deque<QTcpSocket> sockets;
    for (const int port : {int(house.gamePort()), QUrl(house.webAddress()).port()}) {
        for (int round = 0; round < 200; ++round) {
            QByteArray bytes = frames[round % std::size(frames)];
            for (int damage = round / int(std::size(frames)); damage > 0; --damage)
                bytes[environment.random.below(int(bytes.size()))] = char(environment.random.below(256));
            QTcpSocket& socket = sockets.emplace_back();
            socket.connectToHost(QHostAddress::LocalHost, quint16(port));
            socket.write(bytes + '\0' + bytes);
            ASSERT_TRUE(waitUntil([&] { return socket.bytesToWrite() == 0; }));
            drainEvents();
            if (round % 2 == 0)
                socket.abort();
        }
    }

    // Well-formed requests with absent and absurd values, in the lobby and at a table.
    WireClient demo(house, "demo");
    for (const int room : {kLobbyRoom, 13}) {
        for (const Value& junk : {Value(), Value(-2), Value(1e300), Value(kNaN), Value::list({"x"})}) {
            demo.join(room, "poker");
            demo.sit(0, 2'000);
            Value params = Value::object();
            for (const char* key :
                 {"sitNo", "buyIn", "action", "chips", "number", "qid", "id", "tId", "Cost", "amount"})
                params.set(key, junk);
            for (const char* command : {"sit", "act", "betJackpot", "buyEmo", "getCardOptions", "acceptBuddy",
                                        "getRoomInfo2", "createRoom", "updateRoom", "editRoom", "superJoin", "standUp"})
                demo.send(command, params);
            for (const char* command : {"getDeposit", "getSeeMemo", "getReadMemo", "getSendMemo", "getDeleteMemo"})
                demo.send(command, params, "menu_ext");
        }
    }
    EXPECT_THAT(demo.join(1), Contains("joined TXH1"));
    EXPECT_EQ(house.account("demo").total(), 1'000'000);

    QTcpSocket browser;
    browser.connectToHost(QHostAddress::LocalHost, quint16(QUrl(house.webAddress()).port()));
    browser.write("GET /flash_txh.php HTTP/1.1\r\nHost: house\r\n\r\n");
    EXPECT_TRUE(waitUntil([&] { return browser.peek(4'096).contains("1.1.42#"); }));
}

TEST_F(InTheZone, AConnectionThatDoesNotLogInIsClosedInTime)
{
    std::array<QTcpSocket, 2> strangers;
    for (QTcpSocket& stranger : strangers)
        stranger.connectToHost(QHostAddress::LocalHost, house.gamePort());
    strangers[1].write("<msg t='sys'><body action='verChk' r='0'><ver v='165'/></body></msg>");
    strangers[1].write(QByteArray(1, '\0'));
    const auto connected = [&] {
        return std::ranges::count(strangers, QTcpSocket::ConnectedState, &QTcpSocket::state);
    };
    ASSERT_TRUE(waitUntil([&] { return connected() == 2 && strangers[1].bytesAvailable() > 0; }));
    WireClient demo(house, "demo");

    environment.clock.advance(Zone::kLoginTime - 1ms);
    drainEvents();
    EXPECT_EQ(connected(), 2);
    environment.clock.advance(1ms);
    EXPECT_TRUE(waitUntil([&] { return connected() == 0; }));
    EXPECT_THAT(demo.join(1), Contains("joined TXH1"));
}

TEST_F(InTheZone, PastWhatAllConnectionsMayHoldTheHeaviestAreClosed)
{
    WireClient demo(house, "demo");
    constexpr qint64 kMib = 1024 * 1024;
    struct Wave {
        qint64 size;
        int count;
    };
    // Each a band of its own in the room that its bytes take, heaviest first, so that the newest are the lightest.
    const Wave waves[] = {{7 * kMib / 2, 6}, {3 * kMib / 2, 8}, {3 * kMib / 4, 8}};
    std::deque<QTcpSocket> holders;
    std::vector<qint64> sizes;
    for (const Wave& wave : waves) {
        for (int holder = 0; holder < wave.count; ++holder) {
            QTcpSocket& socket = holders.emplace_back();
            socket.connectToHost(QHostAddress::LocalHost, house.gamePort());
            socket.write("<msg t='sys'>" + QByteArray(wave.size, 'a')); // never ended
            ASSERT_TRUE(waitUntil([&] { return socket.bytesToWrite() == 0; }));
            drainEvents();
            sizes.push_back(wave.size);
        }
    }
    ASSERT_GT(std::reduce(sizes.begin(), sizes.end()), Zone::kHeldBudget);

    qint64 kept = 0;
    std::vector<int> closed;
    for (size_t holder = 0; holder < holders.size(); ++holder) {
        if (holders[holder].state() == QTcpSocket::ConnectedState)
            kept += sizes[holder];
        else
            closed.push_back(int(holder));
    }
    EXPECT_LE(kept, Zone::kHeldBudget);
    ASSERT_FALSE(closed.empty());
    EXPECT_LT(closed.back(), waves[0].count) << "only the heaviest are closed";
    EXPECT_THAT(demo.join(1), Contains("joined TXH1"));
    EXPECT_TRUE(WireClient(house, "guest").problem.isEmpty());
}

TEST_F(InTheZone, AConnectionIsWeighedForWhatItHoldsNowAndNotForWhatItOnceHeld)
{
    // Answers that a player reads late: they wait in the house, then are all read.
    house.addAccount("ann");
    StillPeer ann(house.gamePort());
    ann.send(logInFrames(u"ann"_s));
    const QByteArray roomList = "<msg t='sys'><body action='getRmList' r='-1'></body></msg>"_ba + '\0';
    for (int ask = 0; ask < 24; ++ask) {
        ASSERT_EQ(ann.send(roomList), roomList.size());
        drainEvents();
    }
    qint64 read = 0;
    ASSERT_TRUE(waitUntil([&] { return (read += ann.read()) > 5 * 1024 * 1024 && ann.read() == 0; }));
    for (int quiet = 0; quiet < 10; ++quiet) {
        drainEvents();
        ann.read();
    }

    // Then others hold, together, nearly all that the house allows.
    std::deque<QTcpSocket> holders;
    for (qint64 held = 0; held + 1024 * 1024 < Zone::kHeldBudget; held += 1024 * 1024) {
        QTcpSocket& socket = holders.emplace_back();
        socket.connectToHost(QHostAddress::LocalHost, house.gamePort());
        socket.write("<msg t='sys'>" + QByteArray(1024 * 1024, 'a')); // never ended
        ASSERT_TRUE(waitUntil([&] { return socket.bytesToWrite() == 0; }));
        drainEvents();
    }
    EXPECT_EQ(std::ranges::count(holders, QTcpSocket::ConnectedState, &QTcpSocket::state), std::ssize(holders));
    ASSERT_EQ(ann.send(roomList), roomList.size());
    EXPECT_TRUE(waitUntil([&] { return ann.read() > 0; })) << "ann is still served";
}

TEST_F(InTheZone, WhatWaitsUnsentForAPeerCountsInTheBudgetAsSoonAsItIsWritten)
{
    // A player who reads nothing asks for room lists, of a few hundred kilobytes each, until the network holds all it
    // takes and the rest waits in the house.
    house.addAccount("ann");
    StillPeer ann(house.gamePort());
    ann.send(logInFrames(u"ann"_s));
    const QByteArray roomList = "<msg t='sys'><body action='getRmList' r='-1'></body></msg>"_ba + '\0';
    const auto ask = [&](int times) {
        for (int asked = 0; asked < times && ann.send(roomList) >= 0; ++asked)
            drainEvents();
    };
    ask(24);

    // Others hold all but 4 MiB of the budget in frames that they never end.
    constexpr qint64 kMib = 1024 * 1024;
    std::deque<QTcpSocket> holders;
    for (qint64 held = 0; held + 5 * kMib < Zone::kHeldBudget; held += kMib) {
        QTcpSocket& socket = holders.emplace_back();
        socket.connectToHost(QHostAddress::LocalHost, house.gamePort());
        socket.write("<msg t='sys'>" + QByteArray(kMib, 'a'));
        ASSERT_TRUE(waitUntil([&] { return socket.bytesToWrite() == 0; }));
        drainEvents();
    }
    // Then what he asks for waits in the house and passes what is left of the budget, before his own bound.
    ask(20);
    const QByteArray nothing(1, '\0'); // an empty frame, which asks for nothing: a closed connection resets
    EXPECT_TRUE(waitUntil([&] { return ann.send(nothing) < 0; })) << "ann is closed";
    EXPECT_EQ(std::ranges::count(holders, QTcpSocket::ConnectedState, &QTcpSocket::state), std::ssize(holders));
}

TEST_F(InTheZone, AWatcherClosedForWhatWaitsForHimLeavesTheOthersToldOnce)
{
    // Ann watches a table and reads nothing, between others who read all.
    const QString name = u"ann"_s;
    house.addAccount(name);
    std::deque<WireClient> others;
    EXPECT_THAT(others.emplace_back(house, "demo").join(5), Contains("joined TXH5"));
    StillPeer ann(house.gamePort());
    ann.send(logInFrames(name) + "<msg t='sys'><body action='rndK' r='-1'></body></msg>"_ba + '\0');
    QByteArray answers;
    ASSERT_TRUE(waitUntil([&] { return (answers += ann.take()).contains("</k>"); }));
    const qsizetype keyAt = answers.indexOf("<k>") + 3;
    const QByteArray key = answers.mid(keyAt, answers.indexOf("</k>") - keyAt);
    const auto request = [&](const char* command) {
        return "<msg t='xt'><body action='xtReq' r='-1'><![CDATA[<dataObj><var n='name' t='s'>txh_ext</var>"
               "<var n='cmd' t='s'>"_ba +
               command + "</var><obj t='o' o='param'><var n='roomId' t='n'>5</var><var n='key' t='s'>" + key +
               "</var></obj></dataObj>]]></body></msg>" + '\0';
    };
    ann.send(request("superJoin") + request("replayState"));
    ASSERT_TRUE(waitUntil([&] { return (answers += ann.take()).contains("sitStructure"); }));
    for (const char* other : {"guest", "cy"}) { // after her, so that the first is told before her and these after
        house.addAccount(QString::fromLatin1(other));
        EXPECT_THAT(others.emplace_back(house, other).join(5), Contains("joined TXH5"));
    }

    // Others hold nearly all the budget in frames that they never end, ann most of all, so that a long line that a
    // house player tells the table passes the budget as it is written to her, in the middle of telling the table.
    const QString line(100'000, u'x');
    constexpr qint64 kMib = 1024 * 1024;
    const QByteArray start = "<msg t='sys'>";
    std::deque<QTcpSocket> holders;
    for (int holder = 0; holder < 28; ++holder) {
        QTcpSocket& socket = holders.emplace_back();
        socket.connectToHost(QHostAddress::LocalHost, house.gamePort());
        socket.write(start + QByteArray(kMib, 'a'));
        ASSERT_TRUE(waitUntil([&] { return socket.bytesToWrite() == 0; }));
        drainEvents();
    }
    const qint64 room = line.size() * 3 / 2;
    const qint64 annHolds = Zone::kHeldBudget - 28 * (kMib + start.size()) - room;
    for (qint64 sent = 0; sent < annHolds;) {
        const qint64 took = ann.send(QByteArray(annHolds - sent, 'a').prepend(sent == 0 ? start : QByteArray()));
        ASSERT_GE(took, 0);
        sent += took;
        drainEvents();
    }
    for (WireClient& other : others)
        other.received();

    house.table(5).say(house.addAccount("dan"), line);
    const QByteArray nothing(1, '\0'); // an empty frame, which asks for nothing: a closed connection resets
    EXPECT_TRUE(waitUntil([&] { return ann.send(nothing) < 0; })) << "ann is closed";
    for (WireClient& other : others)
        EXPECT_EQ(other.received().filter(u"Dan: "_s).size(), 1);
    EXPECT_EQ(std::ranges::count(holders, QTcpSocket::ConnectedState, &QTcpSocket::state), std::ssize(holders));
}

TEST_F(InTheZone, ANewcomerIsGreetedWhenEveryPlaceIsTaken)
{
    WireClient demo(house, "demo");
    house.addAccount("mallory");
    const QByteArray mallory = logInFrames(u"mallory"_s);
    for (int place = 1; place < Zone::kMostConnections - 4; ++place)
        ASSERT_TRUE(open(mallory));
    for (int stranger = 0; stranger < 4; ++stranger) // the newest, and logged in as nobody
        ASSERT_TRUE(open({}));
    drainEvents();

    std::deque<WireClient> newcomers;
    for (int newcomer = 0; newcomer < 6; ++newcomer)
        EXPECT_EQ(newcomers.emplace_back(house, "guest").problem, "");
    ASSERT_TRUE(crowdCloses(6));
    for (size_t stranger = crowd.size() - 4; stranger < crowd.size(); ++stranger)
        EXPECT_NE(crowd[stranger].state(), QTcpSocket::ConnectedState);
    EXPECT_THAT(demo.join(1), Contains("joined TXH1"));
    EXPECT_THAT(newcomers.front().join(1), Contains("joined TXH1"));
}

TEST_F(InTheZone, ACrowdOfCheapAccountsDoesNotCloseAQuietPlayerAtATable)
{
    WireClient demo(house, "demo");
    demo.join(1);
    demo.sit(4, 40'000);
    environment.clock.advance(1s); // demo waits for the others without a word: the quietest connection of all

    for (int place = 1; place < Zone::kMostConnections - 1; ++place) {
        const QString name = u"crowd%1"_s.arg(place);
        house.addAccount(name);
        ASSERT_TRUE(open(logInFrames(name)));
    }
    ASSERT_TRUE(open({}));
    drainEvents();

    std::deque<WireClient> newcomers;
    for (int newcomer = 0; newcomer < 3; ++newcomer)
        EXPECT_EQ(newcomers.emplace_back(house, "guest").problem, "");
    EXPECT_TRUE(crowdCloses(3));
    EXPECT_TRUE(demo.client.isConnected());
    EXPECT_EQ(house.table(1).seatOf(house.account("demo")), 4);
}

TEST_F(InTheZone, AmongEqualConnectionsTheOneHeardFromLongestAgoMakesRoom)
{
    for (int place = 0; place < Zone::kMostConnections; ++place) {
        const QString name = u"crowd%1"_s.arg(place);
        house.addAccount(name);
        ASSERT_TRUE(open(logInFrames(name)));
        environment.clock.advance(1ms);
    }
    // The first of them speaks again, so the second is now the quietest.
    crowd.front().readAll();
    crowd.front().write("<msg t='sys'><body action='verChk' r='0'><ver v='165'/></body></msg>"_ba + '\0');
    ASSERT_TRUE(waitUntil([&] { return crowd.front().bytesAvailable() > 0; }));

    EXPECT_EQ(WireClient(house, "guest").problem, "");
    EXPECT_TRUE(crowdCloses(1));
    EXPECT_EQ(crowd[0].state(), QTcpSocket::ConnectedState);
    EXPECT_NE(crowd[1].state(), QTcpSocket::ConnectedState);
}

TEST_F(InTheZone, APlayingClientsMenuOutranksTheLobby)
{
    // A playing client's menu, quieter than everyone, outranks a crowd in the lobby.
    WireClient menu(house, "demo");
    WireClient game(house, "demo");
    game.join(1);
    game.sit(4, 40'000);
    environment.clock.advance(1s);
    for (int place = 2; place < Zone::kMostConnections; ++place) {
        const QString name = u"crowd%1"_s.arg(place);
        house.addAccount(name);
        ASSERT_TRUE(open(logInFrames(name)));
    }
    EXPECT_EQ(WireClient(house, "guest").problem, "");
    EXPECT_TRUE(crowdCloses(1));
    EXPECT_TRUE(menu.client.isConnected());
}

TEST_F(InTheZone, ASeatedPlayerOutranksThoseWhoOnlyWatch)
{
    WireClient demo(house, "demo");
    demo.join(1);
    demo.sit(4, 40'000);
    environment.clock.advance(1s);
    std::deque<WireClient> watchers;
    for (int place = 1; place < Zone::kMostConnections; ++place) {
        const QString name = u"watcher%1"_s.arg(place);
        house.addAccount(name);
        ASSERT_THAT(watchers.emplace_back(house, name).join(5), Contains("joined TXH5"));
    }
    EXPECT_EQ(WireClient(house, "guest").problem, "");
    EXPECT_TRUE(waitUntil([&] {
        return std::ranges::count_if(watchers, [](WireClient& one) { return !one.client.isConnected(); }) == 1;
    }));
    EXPECT_TRUE(demo.client.isConnected());
    EXPECT_EQ(house.table(1).seatOf(house.account("demo")), 4);
}

TEST_F(InTheZone, AConnectionThatDoesNotReadIsClosedOnceItsAnswersPileUp)
{
    WireClient demo(house, "demo");
    StillPeer stranger(house.gamePort());
    ASSERT_TRUE(stranger.isConnected());
    const QByteArray asks =
        QByteArray("<msg t='sys'><body action='verChk' r='0'><ver v='165'/></body></msg>").append('\0');
    const QByteArray burst = asks.repeated(1'000);
    constexpr qint64 kEnough = 64 * 1024 * 1024; // the answers of far more than the network and the bound hold
    qint64 sent = 0;
    for (qint64 took = 0; sent < kEnough && took >= 0; sent += took) {
        took = stranger.send(QByteArrayView(burst).sliced(sent % burst.size()));
        drainEvents();
    }
    EXPECT_LT(sent, kEnough) << "the connection is closed";
    EXPECT_THAT(demo.join(1), Contains("joined TXH1"));
}

} // namespace
} // namespace holdem::house
