#include "StillPeer.h"
#include "house/House.h"
#include "house/web/WebServer.h"
#include "platform/net/Http.h"
#include "support/Environment.h"

#include <QFile>
#include <QImage>
#include <QTcpSocket>
#include <QThread>

#include <gmock/gmock.h>

#include <microhttpd.h>
#include <unistd.h>

namespace holdem::house {
namespace {

const QString failed = u"(failed)"_s;

class OnTheWeb : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(house.start(), std::nullopt); }

    static HttpReply await(const std::function<void(Http::Done)>& send)
    {
        std::optional<HttpReply> reply;
        send([&](const HttpReply& result) { reply = result; });
        EXPECT_TRUE(waitUntil([&] { return reply.has_value(); }));
        return reply.value_or(HttpReply());
    }

    HttpReply get(const QString& path, const Form& form = {})
    {
        return await([&](Http::Done done) { http.get(house.webAddress() + path, form, nullptr, done); });
    }

    QString post(const QString& path, const Form& form = {})
    {
        const HttpReply reply =
            await([&](Http::Done done) { http.post(house.webAddress() + path, form, nullptr, done); });
        return reply.ok ? reply.text() : failed;
    }

    /// The key is the digits 12345 scrambled with the digit 3 and the multiplier 7.
    QString logIn(const QString& name, const QString& password, const QString& key = u"23731323334353231"_s)
    {
        return get("/koneksi_login.php", {{"login", name}, {"pass", digestOf(password)}, {"key", key}}).text();
    }

    QString credentialOf(const QString& name)
    {
        const HttpReply reply = get("/koneksi_menu.php", {{"login", name}});
        return reply.ok ? reply.text().split(u'#').value(10) : failed;
    }

    Environment environment;
    House house{{.housePlayers = false}};
    Http http;
};

TEST_F(OnTheWeb, TheConfigurationLeadsToBothCasinos)
{
    const QStringList fields = get("/flash_txh.php").text().split(u'#');
    ASSERT_EQ(fields.size(), 12);
    EXPECT_EQ(fields[1],
              u"127.0.0.1,127.0.0.1:%1,%2:holdem:Casino 1,Casino 2"_s.arg(house.gamePort(1)).arg(house.gamePort(2)));
    EXPECT_EQ(post("/flash_home.php").split(u'#').size(), 44);
    EXPECT_FALSE(get("/flash_home.php").ok) << "a page takes one method";
}

TEST_F(OnTheWeb, OnlyALoggedInSessionGetsItsOwnCredential)
{
    EXPECT_EQ(credentialOf("demo"), failed);
    EXPECT_EQ(logIn("demo", "wrong"), "refused");
    EXPECT_TRUE(logIn("demo", "poker", "23631323334353138").contains(u"##"));
    EXPECT_EQ(credentialOf("demo"), failed);

    EXPECT_EQ(logIn("DEMO", "poker"), "");
    EXPECT_EQ(credentialOf("DEMO"), house.account("demo").credential);
    EXPECT_EQ(credentialOf("guest"), failed);
}

TEST_F(OnTheWeb, ThreeWrongPasswordsBringTheLoginCheckWhichGivesOneTry)
{
    for (int attempt = 0; attempt < 3; ++attempt)
        logIn("demo", "wrong");
    const Form rightAnswer{{"ran", "1"}, {"val", "1234567890"}};
    EXPECT_EQ(logIn("demo", "poker"), "verify");
    EXPECT_EQ(credentialOf("demo"), failed);
    EXPECT_NE(post("/koneksi_verify.php", {{"ran", "0"}, {"val", "1234567890"}}), "");
    EXPECT_NE(post("/koneksi_verify.php", rightAnswer), "");

    EXPECT_EQ(logIn("demo", "poker"), "verify");
    EXPECT_EQ(post("/koneksi_verify.php", rightAnswer), "");
    EXPECT_NE(credentialOf("demo"), failed);
}

TEST_F(OnTheWeb, ARegisteredPlayerCanLogInAndRecoverThePassword)
{
    Form form{{"UName", "Anna1"}, {"Pass", "p&ss wörd+"}, {"CPass", "p&ss wörd+"}, {"Email", "a@example.com"},
              {"BName", "BNI"},   {"BAName", "Anna Lee"}, {"BAno", "111"},         {"BAno1", "222"},
              {"BAno2", "3"},     {"tanya", "Pet?"},      {"jawab", "Rexie"}};
    EXPECT_TRUE(post("/flash_daftar.php", form).endsWith(u"#ok"));
    EXPECT_FALSE(post("/flash_daftar.php", form).endsWith(u"#ok"));
    EXPECT_EQ(logIn("anna1", "p&ss wörd+"), "");

    EXPECT_TRUE(post("/flash_lupapass.php", form).startsWith(u"step2#Pet?**Rex#"));
    form.insert(form.end(), {{"_step", "true"}, {"answer", "Tom"}});
    EXPECT_EQ(post("/flash_lupapass.php", form), "That answer is wrong.");
    form.back().second = u"rexie"_s;
    EXPECT_EQ(logIn("anna1", post("/flash_lupapass.php", form).section(u' ', -1)), "");
}

TEST_F(OnTheWeb, ASignUpWithAFieldLongerThanAnyScreenTakesIsRefused)
{
    const Form form{{"UName", "Bert"}, {"Pass", "pass"},  {"CPass", "pass"},  {"FName", "Bert"}, {"Email", "b@x.id"},
                    {"Phone", "0812"}, {"BName", "BCA"},  {"BAName", "Bert"}, {"BAno", "111"},   {"BAno1", "222"},
                    {"BAno2", "333"},  {"tanya", "Pet?"}, {"jawab", "Rex"},   {"Prov", "Jawa"},  {"City", "Bandung"}};
    for (size_t field = 1; field < form.size(); ++field) {
        Form longer = form;
        longer[field].second = QString(kMostFieldChars + 1, u'x');
        EXPECT_FALSE(post("/flash_daftar.php", longer).endsWith(u"#ok")) << longer[field].first.toStdString();
    }
    EXPECT_EQ(house.backend().accounts.find(u"Bert"_s), nullptr);

    Form longest = form;
    longest[3].second = QString(kMostFieldChars, u'x');
    EXPECT_TRUE(post("/flash_daftar.php", longest).endsWith(u"#ok"));
}

TEST_F(OnTheWeb, WithdrawalAndPasswordChangeNeedTheSessionAndThePassword)
{
    const auto withdraw = [&](const QString& password, const QString& amount) {
        return get("/flash_withdrawtxh.php", {{"pass", digestOf(password)}, {"amount", amount}}).text() ==
               u"Pass#Success";
    };
    const auto change = [&](const QString& old) {
        const Form form{{"old", digestOf(old)},
                        {"new1", digestOf("fresh")},
                        {"new2", digestOf("fresh")},
                        {"answer", "green"},
                        {"rek", "1234567890"}};
        return get("/flash_changepass.php", form).text().split(u'#').value(3);
    };
    EXPECT_FALSE(withdraw("poker", "10000"));
    EXPECT_EQ(change("poker"), "");
    logIn("demo", "poker");
    for (const char* amount : {"9999", "1000001", "-10000", "1e5"})
        EXPECT_FALSE(withdraw("poker", amount)) << amount;
    EXPECT_EQ(change("wrong"), "");

    const QString before = credentialOf("demo");
    const QString after = change("poker");
    EXPECT_NE(after, before);
    EXPECT_EQ(after, credentialOf("demo"));
    EXPECT_FALSE(withdraw("poker", "10000"));
    EXPECT_TRUE(withdraw("fresh", "10000"));
    EXPECT_EQ(house.account("demo").balance, 990'000);
}

TEST_F(OnTheWeb, APlayerCanReplaceTheirOwnPictureOnly)
{
    const auto tint = [&](const QString& path) {
        return QImage::fromData(get(path, {{"d", "Sat Feb 6"}}).body).pixel(0, 0);
    };
    const auto upload = [&](const QString& name, const QByteArray& file) {
        const QString address = house.webAddress() + u"/upload_ava.php"_s;
        return await([&](Http::Done done) {
                   http.upload(address, {{"Name", name}}, {"as3", "a.png", file}, nullptr, {}, done);
               })
            .ok;
    };
    const QRgb atFirst = tint("/avatar/d/demo.jpg");
    EXPECT_EQ(tint("/Avatar/RVD/D/DEMO.jpg"), atFirst);
    EXPECT_NE(tint("/avatar/g/guest.jpg"), atFirst);
    EXPECT_FALSE(get("/avatar/n/nobody.jpg").ok);

    logIn("demo", "poker");
    const QByteArray file = get("/avatar/public/rvd/7.png").body;
    EXPECT_FALSE(upload("guest", file));
    EXPECT_FALSE(upload("demo", "no picture"));
    EXPECT_TRUE(upload("demo", file));
    const QRgb uploaded = tint("/avatar/d/demo.jpg");
    EXPECT_NE(uploaded, atFirst);

    EXPECT_EQ(post("/copy_quarven.php", {{"Nama", "guest"}, {"PicId", "2"}}), "No");
    EXPECT_EQ(post("/copy_quarven.php", {{"Nama", "demo"}, {"PicId", "2"}}), "Yes");
    EXPECT_NE(tint("/avatar/d/demo.jpg"), uploaded);
}

TEST_F(OnTheWeb, APageCanBeMadeToFailOrToStaySilent)
{
    const QString page = u"/koneksi_runtxt.php"_s;
    house.overridePage(page, WebReply::error(500));
    EXPECT_EQ(post(page), failed);

    house.overridePage(page, WebReply::never());
    http.post(house.webAddress() + page, {{"www", "second"}}, nullptr, {});
    ASSERT_TRUE(waitUntil([&] { return house.webRequests(page).size() == 2; }));
    EXPECT_EQ(house.webRequests(page).back()[u"www"], "second");

    house.restorePage(page);
    EXPECT_EQ(post(page), house.backend().runningText);
    EXPECT_EQ(http.requestsInFlight(), 1);
}

TEST_F(OnTheWeb, ARequestPastItsBoundsIsRefusedWhileThePagesGoOnAnswering)
{
    const QByteArray page = "GET /flash_txh.php HTTP/1.1\r\nHost: house\r\n";
    const QByteArray form = "POST /flash_home.php HTTP/1.1\r\nHost: house\r\n";
    const QByteArray chunked = form + "Transfer-Encoding: chunked\r\n\r\n";
    const auto headOf = [&](qint64 size) {
        return page + "X: " + QByteArray(size - page.size() - 7, 'a') + "\r\n\r\n";
    };
    const QByteArray piece(16 * 1024, 'a');
    constexpr int kEndless = 512; // pieces: 8 MiB

    struct Case {
        const char* what;
        QByteArray head;
        QByteArray piece = {};
        int pieces = 0;
        QByteArray status = "431"; ///< empty: closed without an answer
    };
    const Case cases[] = {
        {"a head at the bound", headOf(WebServer::kMaxHead), {}, 0, "200"},
        {"a head past it", headOf(WebServer::kMaxHead + 1)},
        {"a header that never ends", page + "X: ", piece, kEndless},
        {"header lines without end", page, QByteArray("X: a\r\n").repeated(2'000), kEndless},
        {"a body at the bound", form + "Content-Length: 1048576\r\n\r\n", piece, 64, "200"},
        {"a length past it", form + "Content-Length: 1048577\r\n\r\n", {}, 0, "413"},
        // A body is answered only once it has been read whole or before it is read: chunks past the bound end the
        // connection at once. (A chunk's size line without end fills the connection's memory and waits till the
        // connection is quiet for its time.)
        {"chunks without end", chunked, "4000\r\n" + piece + "\r\n", kEndless, ""},
    };
    const auto port = quint16(QUrl(house.webAddress()).port());
    for (const Case& request : cases) {
        QTcpSocket visitor;
        visitor.connectToHost(QHostAddress::LocalHost, port);
        visitor.write(request.head);
        const auto answered = [&] { return visitor.canReadLine() || visitor.state() != QTcpSocket::ConnectedState; };
        EXPECT_TRUE(get("/flash_txh.php").ok) << "while the house reads " << request.what;
        for (int sent = 0; sent < request.pieces && !answered(); ++sent) {
            visitor.write(request.piece);
            if (!waitUntil([&] { return visitor.bytesToWrite() == 0 || answered(); }))
                break; // the house reads no more and has not answered, which the wait below tells
        }
        EXPECT_TRUE(waitUntil(answered));
        EXPECT_EQ(visitor.readLine().split(' ').value(1), request.status) << request.what;
    }
    EXPECT_TRUE(get("/flash_txh.php").ok);
}

TEST_F(OnTheWeb, PastWhatAllRequestsMayHoldTheHeaviestAreClosed)
{
    // The house holds a request's body while it is unfinished.
    constexpr int kVisitors = 60;
    const auto port = quint16(QUrl(house.webAddress()).port());
    std::deque<QTcpSocket> visitors;
    std::vector<qint64> sizes;
    for (int visitor = 0; visitor < kVisitors; ++visitor) {
        // Each request is lighter than the one before, so that the newest are the lightest.
        const QByteArray body(WebServer::kMaxBody - qint64(visitor + 1) * 8 * 1024, 'a');
        const QByteArray request =
            "POST /flash_home.php HTTP/1.1\r\nHost: house\r\nContent-Length: 1048576\r\n\r\n" + body;
        QTcpSocket& socket = visitors.emplace_back();
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.write(request);
        ASSERT_TRUE(waitUntil([&] { return socket.bytesToWrite() == 0; }));
        drainEvents();
        sizes.push_back(body.size());
    }
    ASSERT_GT(std::reduce(sizes.begin(), sizes.end()), WebServer::kHeldBudget);

    qint64 kept = 0;
    std::vector<bool> open;
    for (int visitor = 0; visitor < kVisitors; ++visitor) {
        open.push_back(visitors[visitor].state() == QTcpSocket::ConnectedState);
        kept += open.back() ? sizes[visitor] : 0;
    }
    EXPECT_LE(kept, WebServer::kHeldBudget);
    EXPECT_FALSE(open.front());
    EXPECT_TRUE(std::ranges::is_sorted(open)) << "only the heaviest are closed: " << ::testing::PrintToString(open);
    EXPECT_TRUE(get("/flash_txh.php").ok);
}

TEST_F(OnTheWeb, AnswersWaitingToBeSentCountInWhatAllRequestsMayHold)
{
    // The network takes a few megabytes of an answer to a visitor that does not read; the rest waits in the house.
    constexpr qsizetype kAnswer = 8 * 1024 * 1024;
    const QString page = u"/flash_txh.php"_s;
    house.overridePage(page, WebReply{.body = QByteArray(kAnswer, 'a')});
    const auto port = quint16(QUrl(house.webAddress()).port());
    constexpr auto kFitting = int(WebServer::kHeldBudget / kAnswer);
    std::deque<StillPeer> visitors;
    for (int visitor = 0; visitor < kFitting + 2; ++visitor) {
        visitors.emplace_back(port).send("GET /flash_txh.php HTTP/1.1\r\nHost: house\r\n\r\n");
        ASSERT_TRUE(waitUntil([&] { return std::ssize(house.webRequests(page)) == visitor + 1; }));
        drainEvents();
    }
    EXPECT_TRUE(waitUntil([&] { return house.webConnections() == kFitting; }));
    drainEvents();
    EXPECT_EQ(house.webConnections(), kFitting);
    house.restorePage(page);
    EXPECT_TRUE(get(page).ok);
}

TEST_F(OnTheWeb, EachConnectionHoldsOneHeadsWorthAtMost)
{
    // Heads that never end, each far past the bound: the house keeps a head's worth of each and refuses it.
    const auto resident = [] {
        QFile statm(u"/proc/self/statm"_s);
        return statm.open(QIODevice::ReadOnly) ? statm.readAll().split(' ').value(1).toLongLong() * getpagesize() : 0;
    };
    constexpr int kVisitors = 100;
    constexpr qint64 kEach = 900 * 1024;
    const auto port = quint16(QUrl(house.webAddress()).port());
    const qint64 before = resident();
    std::deque<StillPeer> visitors;
    const QByteArray piece(16 * 1024, 'a');
    for (int visitor = 0; visitor < kVisitors; ++visitor) {
        StillPeer& peer = visitors.emplace_back(port);
        qint64 sent = peer.send("GET / HTTP/1.1\r\nHost: house\r\nX: ");
        for (int stalls = 0; sent < kEach && stalls < 100;) {
            const qint64 took = peer.send(piece.first(std::min(piece.size(), kEach - sent)));
            if (took < 0)
                break;
            sent += took;
            stalls = took > 0 ? 0 : stalls + 1;
            drainEvents();
        }
    }
    EXPECT_TRUE(waitUntil([&] { return house.webConnections() == 0; }));
    EXPECT_LT(resident() - before, kVisitors * 4 * WebServer::kMaxHead);
    EXPECT_TRUE(get("/flash_txh.php").ok);
}

TEST_F(OnTheWeb, EachRequestIsAnsweredOnceAsTheServerPartsIt)
{
    // A request hidden where a reader that parts the bytes otherwise would find one is never answered.
    const QString hiddenPage = u"/koneksi_runtxt.php"_s;
    const QByteArray hidden = "GET /koneksi_runtxt.php HTTP/1.1\r\nHost: house\r\n\r\n";
    const QByteArray bigHidden =
        "GET /koneksi_runtxt.php HTTP/1.1\r\nHost: house\r\nX: " + QByteArray(100 * 1024, 'a') + "\r\n\r\n";
    const QByteArray page = "GET /flash_txh.php HTTP/1.1\r\nHost: house\r\n";
    const QByteArray form = "POST /flash_home.php HTTP/1.1\r\nHost: house\r\n";
    const QByteArray chunked = form + "Transfer-Encoding: chunked\r\n\r\n";
    const QByteArray fields = QByteArray("X: 1\r\n").repeated(100);
    const auto length = [](const QByteArray& body) { return QByteArray::number(body.size()); };

    struct Case {
        const char* what;
        QByteArray bytes;
        QList<QByteArray> statuses; ///< of the answers, in order
        bool endsAtOnce = false;    ///< rather than staying open for the next request
        bool hiddenIsNext = false;  ///< the hidden request follows one that has ended, and is answered
    };
    const Case cases[] = {
        {"a request", page + "\r\n", {"200"}},
        {"two at once", page + "\r\n" + page + "\r\n", {"200", "200"}},
        {"bare line feeds", "GET /flash_txh.php HTTP/1.1\nHost: house\n\n" + page + "\r\n", {"200", "200"}},
        {"a folded field", page + "X: a\r\n b\r\n\r\n", {"200"}},
        {"CONNECT owing a body", "CONNECT x:1 HTTP/1.1\r\nHost: x:1\r\nContent-Length: 5\r\n\r\n", {}},
        {"CONNECT with its body", "CONNECT x:1 HTTP/1.1\r\nHost: x:1\r\nContent-Length: 5\r\n\r\nabcde", {"405"}},
        {"a request line without a version", "GET /\r\n\r\n" + hidden, {"400"}, true},
        {"HTTP/1.0", "GET /flash_txh.php HTTP/1.0\r\nHost: house\r\n\r\n" + hidden, {"200"}, true},
        {"HTTP/1.10", "GET /flash_txh.php HTTP/1.10\r\nHost: house\r\n\r\n" + hidden, {"400"}, true},
        {"Connection: close", page + "Connection: keep-alive, Close\r\n\r\n" + hidden, {"200"}, true},
        {"a space before a colon", form + "Content-Length : " + length(hidden) + "\r\n\r\n" + hidden, {"400"}, true},
        {"a line without a colon", page + "Cookie session=x\r\n\r\n" + hidden, {"400"}, true},
        {"101 fields", form + fields + "Content-Length: " + length(hidden) + "\r\n\r\n" + hidden, {"200"}},
        {"101 fields before a large head",
         form + fields + "Content-Length: " + length(bigHidden) + "\r\n\r\n" + bigHidden,
         {"200"}},
        {"two lengths", form + "Content-Length: 0\r\nContent-Length: 48\r\n\r\n" + hidden, {"400"}, true},
        {"a signed length", form + "Content-Length: +0\r\n\r\n" + hidden, {"400"}, true},
        {"a length past any number", form + "Content-Length: 99999999999999999999\r\n\r\n" + hidden, {"413"}, true},
        {"a length and chunks",
         form + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + hidden,
         {"400"},
         true},
        {"a coding other than chunks",
         form + "Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n" + hidden,
         {"400"},
         true},
        {"a trailer", chunked + "3\r\nabc\r\n0\r\nXy: 1\r\n\r\n" + hidden, {"200", "405"}, false, true},
        {"a trailer hiding a request", chunked + "3\r\nabc\r\n0\r\nX: " + hidden, {"200"}},
#if MHD_VERSION >= 0x01000000
        // The library's 1.0 takes the line feed ending a chunk's extensions for the chunk's first byte.
        {"chunk extensions", chunked + "3;a=b\r\nabc\r\n0\r\n\r\n" + hidden, {"400"}, true},
#else
        {"chunk extensions", chunked + "3;a=b\r\nabc\r\n0\r\n\r\n" + hidden, {"200", "405"}, false, true},
#endif
        {"an upgrade to websocket",
         page +
             "Connection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
             "Sec-WebSocket-Version: 13\r\n\r\n" +
             hidden,
         {"400"},
         true},
        {"an upgrade to h2c",
         page +
             "Connection: Upgrade, HTTP2-Settings\r\nUpgrade: h2c\r\nHTTP2-Settings: AAMAAABkAARAAAAAAAIAAAAA\r\n\r\n" +
             hidden,
         {"400"},
         true},
        {"the preface of HTTP/2", "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n" + hidden, {"505"}, true},
    };
    // The statuses of the answers one after another, as their lengths frame them.
    const auto statusesIn = [](const QByteArray& answers) {
        QList<QByteArray> statuses;
        for (qsizetype at = 0; answers.mid(at).startsWith("HTTP/1.1 ");) {
            const auto headEnd = answers.indexOf("\r\n\r\n", at);
            if (headEnd < 0)
                break;
            const QByteArray head = answers.mid(at, headEnd - at).toLower();
            statuses.append(head.mid(9, 3));
            const auto field = head.indexOf("\r\ncontent-length:");
            const auto lineEnd = head.indexOf("\r\n", field + 2);
            const qsizetype body = field < 0 ? 0 : head.mid(field + 17, lineEnd - field - 17).trimmed().toLongLong();
            at = headEnd + 4 + body;
        }
        return statuses;
    };
    const auto port = quint16(QUrl(house.webAddress()).port());
    for (const Case& request : cases) {
        const size_t hiddenBefore = house.webRequests(hiddenPage).size();
        QTcpSocket visitor;
        visitor.connectToHost(QHostAddress::LocalHost, port);
        visitor.write(request.bytes);
        const auto open = [&] { return visitor.state() == QTcpSocket::ConnectedState; };
        ASSERT_TRUE(waitUntil([&] { return visitor.bytesToWrite() == 0 || !open(); }));
        EXPECT_TRUE(get("/flash_txh.php").ok) << "while the house reads " << request.what;
        QByteArray answers;
        if (request.endsAtOnce) {
            EXPECT_TRUE(waitUntil([&] { return !open(); })) << request.what;
        } else {
            EXPECT_TRUE(waitUntil([&] {
                answers += visitor.readAll();
                return statusesIn(answers).size() >= request.statuses.size();
            })) << request.what;
            drainEvents();
            EXPECT_TRUE(open()) << request.what;
        }
        answers += visitor.readAll();
        EXPECT_EQ(statusesIn(answers), request.statuses) << request.what;
        EXPECT_EQ(house.webRequests(hiddenPage).size() - hiddenBefore, request.hiddenIsNext ? 1U : 0U) << request.what;
    }
}

TEST_F(OnTheWeb, ALongRequestReachesThePageWithEveryFieldOrIsRefused)
{
    const auto port = quint16(QUrl(house.webAddress()).port());
    const auto exchange = [&](const QByteArray& request) {
        QTcpSocket visitor;
        visitor.connectToHost(QHostAddress::LocalHost, port);
        visitor.write(request);
        QByteArray answer;
        EXPECT_TRUE(waitUntil([&] {
            answer += visitor.readAll();
            return answer.contains("\r\n\r\n") || visitor.state() != QTcpSocket::ConnectedState;
        }));
        drainEvents();
        return answer + visitor.readAll();
    };
    const QByteArray login =
        exchange("GET /koneksi_login.php?login=demo&key=23731323334353231&pass=" + digestOf("poker").toLatin1() +
                 " HTTP/1.1\r\nHost: house\r\n\r\n");
    const auto cookie = login.indexOf("session=");
    ASSERT_GE(cookie, 0);
    const QByteArray session = login.mid(cookie, login.indexOf(';', cookie) - cookie);

    struct Case {
        qsizetype query;
        qsizetype cookie;
        QByteArray status;
    };
    const Case cases[] = {
        {8'000, 3'000, "200"}, {10'000, 4'000, "200"}, {40'000, 20'000, "200"}, {8'000, 60'000, "431"}};
    for (const Case& sizes : cases) {
        const QByteArray request = "GET /koneksi_menu.php?login=demo&x=" + QByteArray(sizes.query, 'q') +
                                   " HTTP/1.1\r\nHost: house\r\nCookie: a=" + QByteArray(sizes.cookie, 'c') + "; " +
                                   session + "\r\n\r\n";
        const QByteArray answer = exchange(request);
        EXPECT_EQ(answer.mid(9, 3), sizes.status) << sizes.cookie;
        if (sizes.status == "200") {
            EXPECT_TRUE(answer.contains(house.account("demo").credential.toLatin1())) << sizes.cookie;
        }
    }
}

TEST_F(OnTheWeb, WhatFollowsTheLastRequestIsThrownAwayOnlyUpToARequestsWorth)
{
    StillPeer visitor(quint16(QUrl(house.webAddress()).port()));
    ASSERT_TRUE(visitor.isConnected());
    const QByteArray request = "GET /flash_txh.php HTTP/1.1\r\nHost: house\r\nConnection: close\r\n\r\n";
    ASSERT_EQ(visitor.send(request), request.size());
    const QByteArray piece(64 * 1024, 'a');
    constexpr qint64 kEnough = 8 * (WebServer::kMaxHead + WebServer::kMaxBody); // far more than the network holds
    qint64 sent = 0;
    for (qint64 took = 0; sent < kEnough && took >= 0; sent += took) {
        took = visitor.send(piece);
        drainEvents();
        visitor.read();
    }
    EXPECT_LT(sent, kEnough) << "closed after its answer";
}

TEST_F(OnTheWeb, SlowHeadsAreClosedAndTheLongestWaitingMakeRoomForNewcomers)
{
    const auto port = quint16(QUrl(house.webAddress()).port());
    const QString silentPage = u"/koneksi_runtxt.php"_s;
    house.overridePage(silentPage, WebReply::never());
    QTcpSocket waiting;
    waiting.connectToHost(QHostAddress::LocalHost, port);
    waiting.write("GET /koneksi_runtxt.php HTTP/1.1\r\nHost: house\r\n\r\n");
    StillPeer endless(port); // sends a head past its bound that is never whole, and never closes
    endless.send("GET / HTTP/1.1\r\nX: " + QByteArray(WebServer::kMaxHead, 'a'));
    StillPeer slow(port); // sends a head that is never whole
    slow.send("GET / HTTP/1.1\r\n");
    StillPeer silent(port); // sends nothing
    ASSERT_TRUE(waitUntil([&] { return house.webConnections() == 4 && !house.webRequests(silentPage).empty(); }));
    environment.clock.advance(WebServer::kHeadTime);
    EXPECT_TRUE(waitUntil([&] { return house.webConnections() == 1; })) << "slow heads are closed";

    environment.clock.advance(1s);
    std::deque<QTcpSocket> quiet(WebServer::kMaxConnections);
    for (QTcpSocket& visitor : quiet) {
        visitor.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(waitUntil([&] { return visitor.state() == QTcpSocket::ConnectedState; }));
        drainEvents();
    }
    const auto open = [&] { return std::ranges::count(quiet, QTcpSocket::ConnectedState, &QTcpSocket::state); };
    EXPECT_TRUE(waitUntil([&] { return waiting.state() == QTcpSocket::UnconnectedState; }))
        << "past the bound, the one waiting longest makes room, though its answer is owed";
    EXPECT_EQ(open(), WebServer::kMaxConnections);

    environment.clock.advance(WebServer::kHeadTime);
    EXPECT_TRUE(waitUntil([&] { return open() == 0 && house.webConnections() == 0; }));
    EXPECT_TRUE(get("/flash_txh.php").ok);
}

TEST_F(OnTheWeb, AKeptConnectionsNextRequestIsDueWithinTheQuietTimeOfItsAnswer)
{
    // Each byte starts the library's own quiet time again, so a next request line sent a byte at a time, or blank
    // lines, would keep the place for ever.
    const auto port = quint16(QUrl(house.webAddress()).port());
    StillPeer trickling(port);
    trickling.send("GET /flash_txh.php HTTP/1.1\r\nHost: house\r\n\r\n");
    ASSERT_TRUE(waitUntil([&] { return trickling.take().startsWith("HTTP/1.1 200"); }));
    StillPeer answeredToo(port);
    answeredToo.send("GET /flash_txh.php HTTP/1.1\r\nHost: house\r\n\r\n");
    ASSERT_TRUE(waitUntil([&] { return answeredToo.take().startsWith("HTTP/1.1 200"); }));
    for (int step = 0; step < 3; ++step) {
        environment.clock.advance(WebServer::kQuietTime / 4);
        trickling.send("G");
        drainEvents();
    }
    EXPECT_EQ(house.webConnections(), 2) << "a kept connection may wait for its next request";
    environment.clock.advance(WebServer::kQuietTime / 4);
    EXPECT_TRUE(waitUntil([&] { return house.webConnections() == 0; }));

    StillPeer next(port);
    next.send("GET /flash_txh.php HTTP/1.1\r\nHost: house\r\n\r\n");
    ASSERT_TRUE(waitUntil([&] { return next.take().startsWith("HTTP/1.1 200"); }));
    environment.clock.advance(WebServer::kQuietTime - 1s);
    next.send("GET /flash_txh.php HTTP/1.1\r\nHost: house\r\n\r\n");
    EXPECT_TRUE(waitUntil([&] { return next.take().startsWith("HTTP/1.1 200"); })) << "a request in time is answered";
}

TEST_F(OnTheWeb, AtTheCapTheConnectionWaitingLongestMakesRoomHoweverItsHeadTrickles)
{
    // Heads sent a line at a time keep their bytes moving, but take their place for all that time; a newcomer whose
    // request has not reached the house yet is the one that has waited least, and an answer renews a place.
    const auto port = quint16(QUrl(house.webAddress()).port());
    const QByteArray request = "GET /flash_txh.php HTTP/1.1\r\nHost: house\r\n\r\n";
    const auto answered = [](QTcpSocket& visitor) {
        return waitUntil([&] { return visitor.bytesAvailable() > 0; }) && visitor.readAll().startsWith("HTTP/1.1 200");
    };
    QTcpSocket served; // the first in, answered after the others came
    served.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(waitUntil([&] { return house.webConnections() == 1; }));
    environment.clock.advance(1s);
    std::deque<StillPeer> trickling;
    for (int i = 2; i < WebServer::kMaxConnections; ++i) {
        trickling.emplace_back(port).send("GET / HTTP/1.1\r\n");
        drainEvents(); // the house takes each before the next, as its backlog is short
    }
    ASSERT_TRUE(waitUntil([&] { return house.webConnections() == WebServer::kMaxConnections - 1; }));
    environment.clock.advance(1s);
    served.write(request);
    ASSERT_TRUE(answered(served));
    QTcpSocket newcomer;
    newcomer.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(waitUntil([&] { return house.webConnections() == WebServer::kMaxConnections; }));
    environment.clock.advance(1s);
    for (StillPeer& peer : trickling)
        peer.send("X: 1\r\n");
    drainEvents();

    StillPeer another(port);
    drainEvents();
    ASSERT_TRUE(waitUntil([&] { return house.webConnections() == WebServer::kMaxConnections; }));
    newcomer.write(request);
    EXPECT_TRUE(answered(newcomer)) << "the newcomer keeps its place";
    served.write(request);
    EXPECT_TRUE(answered(served)) << "an answer renews a place";
}

/// A server of its own, whose connections may stay quiet a second.
class AQuietWebServer : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(port, 0); }

    Environment environment;
    int asked = 0;
    WebServer server{[this](const WebRequest& request) {
                         ++asked;
                         return request.path == u"/silent" ? WebReply::never()
                                                           : WebReply{.body = QByteArray(1024 * 1024, 'a')};
                     },
                     1s};
    quint16 port = server.open(0);
};

TEST_F(AQuietWebServer, ClosesAConnectionOnWhichNothingMovesAnswerOwedOrNot)
{
    StillPeer deaf(port); // asks without end and reads nothing
    const QByteArray requests = QByteArray("GET / HTTP/1.1\r\nHost: house\r\n\r\n").repeated(64);
    ASSERT_EQ(deaf.send(requests), requests.size());
    QTcpSocket idle; // reads its answer and sends nothing more
    idle.connectToHost(QHostAddress::LocalHost, port);
    idle.write("GET / HTTP/1.1\r\nHost: house\r\n\r\n");
    StillPeer waiting(port); // is never answered
    waiting.send("GET /silent HTTP/1.1\r\nHost: house\r\n\r\n");
    StillPeer chunking(port); // sends a chunk's size line that never ends, past what the connection may hold
    chunking.send("POST / HTTP/1.1\r\nHost: house\r\nTransfer-Encoding: chunked\r\n\r\n1;");
    for (int piece = 0; piece < 16; ++piece) {
        chunking.send(QByteArray(16 * 1024, 'a'));
        drainEvents();
    }
    ASSERT_TRUE(waitUntil([&] { return asked >= 3; }));

    EXPECT_TRUE(waitUntil([&] {
        idle.readAll();
        return server.connections() == 1;
    })) << "in real time, as the library counts it";
    EXPECT_LT(asked, 64) << "one answer at a time waits for a visitor that does not read";
    environment.clock.advance(1s);
    EXPECT_TRUE(waitUntil([&] { return server.connections() == 0; })) << "an answer left owed";
}
} // namespace
} // namespace holdem::house
