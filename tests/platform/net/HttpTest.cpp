/*
 * Drives the HTTP client over real sockets against fake web servers that answer properly, stall,
 * flood or drop the connection. A test scripts a path on a server, sends a request whose callback
 * appends to the fixture's replies, and waits for the reply while events run. Deadlines are
 * reached by advancing the environment's clock, so a test that leaves the clock alone knows that
 * no timeout ended its request. Derived fixtures add servers that speak https and HTTP/2, and a
 * replaced getaddrinfo() makes one host name slow to resolve.
 */
#include "platform/net/Http.h"
#include "platform/net/LoadUrlVars.h"
#include "support/Environment.h"
#include "support/FakeWebServer.h"
#include "support/LogRecorder.h"

#include <gmock/gmock.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QNetworkProxyFactory>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <span>

#include <dlfcn.h>
#include <netdb.h>

namespace {

/// Lookups of one name that hang until the test lets them go, as a slow name server's do; three seconds at most.
class SlowLookups {
public:
    static constexpr char kName[] = "slow.example";

    // The lookup and the test that waits for it need the same instance; a static local is built
    // once even if two threads arrive together.
    static SlowLookups& the()
    {
        static SlowLookups lookups;
        return lookups;
    }

    /// Lookups from now on hang, and are counted from none.
    void arm()
    {
        const std::scoped_lock lock(mutex_);
        // release() leaves this set, so without the reset a later test's lookups would not hang.
        released_ = false;
        started_ = 0;
        ended_ = 0;
    }
    int started() const { return started_; }
    int ended() const { return ended_; }
    void release()
    {
        const std::scoped_lock lock(mutex_);
        released_ = true;
        wake_.notify_all();
    }

    void hang()
    {
        // Atomic, as the test polls the counts without taking the mutex.
        ++started_;
        std::unique_lock lock(mutex_);
        // The wait gives up the mutex while it sleeps, so release() can take it. The predicate
        // lets a lookup through at once if the release came first, and sends it back to sleep
        // after a spurious wake.
        wake_.wait_for(lock, std::chrono::seconds(3), [this] { return released_; });
        ++ended_;
    }

private:
    std::atomic<int> started_ = 0;
    std::atomic<int> ended_ = 0;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
};

} // namespace

// Stands in for the system's lookup in this program, for the one slow name.
extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** found)
{
    if (name && std::strcmp(name, SlowLookups::kName) == 0) {
        SlowLookups::the().hang();
        // However the hang ended, the name is reported as unknown, so no address list has to be
        // built or freed.
        return EAI_NONAME;
    }
    // RTLD_NEXT finds the definition that comes after this one in the search order. Calling
    // getaddrinfo by its name here would only recurse.
    static const auto system = reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return system(name, service, hints, found);
}

namespace holdem {
namespace {

using Manner = FakeWebServer::Answer::Manner;

constexpr char kPastTheWireCap[] = "takes too much from the wire";
/// What a client may take past its cap on the wire, besides what the server's kernel holds: the kernel goes on taking
/// while the client judges what it has.
constexpr qint64 kWireSlack = FakeWebServer::kFloodSendBuffer + 512 * 1024;

// Gathers replies in the order in which they arrive, whichever request they belong to.
struct HttpTest : testing::Test, Environment {
    // An address that begins with a slash is taken against this host, so "/page" goes to web.
    HttpTest() { settings.serviceHost = web.address(); }

    Http::Done keep()
    {
        return [this](const HttpReply& reply) { replies.push_back(reply); };
    }

    HttpReply nextReply()
    {
        // Only a reply that arrives after this point counts, so call this right after sending and
        // before anything else runs events; a reply already gathered would leave it waiting for
        // another.
        const size_t before = replies.size();
        EXPECT_TRUE(waitUntil([&] { return replies.size() > before; }));
        // After a wait in vain the failure is already noted, and the test goes on with the last
        // reply or an empty one.
        return replies.empty() ? HttpReply() : replies.back();
    }

    struct Answered {
        QByteArray answer;
        std::optional<QByteArray> body; ///< Nothing when the request fails.
    };

    /// Has the server send each answer as it stands, ended in the manner given, and checks what a page request gets.
    void expectReplies(FakeWebServer& server, Manner manner, std::span<const Answered> cases)
    {
        for (const Answered& c : cases) {
            // Every case reuses the path, so each must have its reply before the next script
            // replaces it.
            server.script("/raw", {.body = c.answer, .manner = manner});
            http.get(server.address(u"/raw"_s), {}, &owner, keep());
            const HttpReply reply = nextReply();
            EXPECT_EQ(reply.ok, c.body.has_value()) << c.answer.left(200).toStdString();
            // A failed request has to come with an empty body, so that a part of an answer is not
            // taken for the whole.
            EXPECT_EQ(reply.body, c.body.value_or("")) << c.answer.left(200).toStdString();
        }
    }

    FakeWebServer web;
    std::vector<HttpReply> replies;
    // Declared last and so destroyed first: requests still under way lose their owner while
    // replies still exists.
    QObject owner;
};

TEST_F(HttpTest, FormsAreFullyEncodedAndRepliesUntrimmed)
{
    const Form form{{u"a b"_s, u"1+1&x=#é"_s}, {u"empty"_s, {}}};
    // A space is %20 and not a plus, a plus is escaped, and é becomes its two UTF-8 bytes. A field
    // without a value keeps its name and equals sign.
    const QByteArray encoded = "a%20b=1%2B1%26x%3D%23%C3%A9&empty=";
    web.script("/page", {.body = " ok\n", .header = "Set-Cookie: session=7"});

    http.get(u"/page?own=1"_s, form, &owner, keep());
    EXPECT_EQ(nextReply().text(), " ok\n");
    http.post(u"/page"_s, form, &owner, keep());
    EXPECT_TRUE(nextReply().ok);

    ASSERT_EQ(web.requests().size(), 2U);
    EXPECT_EQ(web.requests()[0].method, "GET");
    // The address's own query stays in front and the form is joined to it with an ampersand.
    EXPECT_EQ(web.requests()[0].query, "own=1&" + encoded);
    EXPECT_EQ(web.requests()[1].method, "POST");
    EXPECT_EQ(web.requests()[1].body, encoded);
    EXPECT_EQ(web.requests()[1].headers["content-type"], "application/x-www-form-urlencoded");
    // Set by the answer to the first request, without its attributes.
    EXPECT_EQ(web.requests()[1].headers["cookie"], "session=7");
    // The agent that the back end has always been shown, as some refuse a request without one.
    EXPECT_EQ(web.requests()[1].headers["user-agent"], "Mozilla/5.0");
}

TEST_F(HttpTest, CookiesLiveInMemoryAlone)
{
    // Where a cookie file would go unless it named a folder.
    const QTemporaryDir empty;
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(empty.path()));
    const QStringList before = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    web.script("/login", {.header = "Set-Cookie: session=7\r\nSet-Cookie: kept=1; Max-Age=9999"});
    web.answer("/account", "ann");
    http.get(u"/login"_s, {}, &owner, keep());
    nextReply();
    http.get(u"/account"_s, {}, &owner, keep());
    nextReply();
    drainEvents();

    // Max-Age asks for a cookie that outlasts the session, so this is the one that a client with a
    // cookie file would write out. It is still sent within the run.
    EXPECT_EQ(web.requestsTo("/account").at(0).headers["cookie"], "session=7; kept=1");
    EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    // Put back before the temporary folder is removed at the end of the scope.
    QDir::setCurrent(working);
}

TEST_F(HttpTest, RequestsOneAfterAnotherShareAConnectionThatNoneAsksToClose)
{
    web.answer("/page", "one");
    web.answer("/picture", "two");
    http.get(u"/page"_s, {}, &owner, keep());
    EXPECT_EQ(nextReply().body, "one");
    http.download(u"/picture"_s, 10, &owner, keep());
    EXPECT_EQ(nextReply().body, "two");

    // A page and a download go through different calls but draw on the same kept connection.
    EXPECT_EQ(web.connectionsAccepted(), 1);
    ASSERT_EQ(web.requests().size(), 2U);
    for (const FakeWebServer::Request& request : web.requests())
        EXPECT_NE(request.headers.value("connection").toLower(), "close") << request.path.toStdString();
}

TEST_F(HttpTest, AnythingButASuccessStatusIsAFailureWithoutABody)
{
    web.script("/broken", {.body = "oops", .status = 500});
    web.script("/stale", {.status = 304});
    // A path without a script, two statuses that are no success, a port where nothing listens, a
    // scheme that is refused and no address at all.
    for (const char* address : {"/missing", "/broken", "/stale", "http://127.0.0.1:1/", "file:///etc/passwd", ""}) {
        http.get(QString::fromLatin1(address), {}, &owner, keep());
        // Even an address that is refused outright counts as in flight until its reply comes. The
        // callback therefore does not run inside get(), and callers may finish their own setup
        // after the call.
        EXPECT_EQ(http.requestsInFlight(), 1) << address;
        const HttpReply reply = nextReply();
        EXPECT_FALSE(reply.ok) << address;
        EXPECT_EQ(reply.body, "") << address;
    }
}

TEST_F(HttpTest, AnAnswerIsReadByItsFramingAndABrokenOneFails)
{
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    const QByteArray chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
    // Chunk sizes are hexadecimal, an extension such as ;x=1 is skipped, and what follows the
    // announced length is dropped, so abcdef with a length of 3 gives abc. A 204 has no body
    // whatever its length says. 400001 in hexadecimal and 4194305 are both one byte past 4 MiB,
    // and sixteen f digits would be -1 in a signed 64-bit number. The seventy repeated lines take
    // 1012 bytes each, 70,840 together, so the limit has to apply to their sum.
    const Answered cases[] = {
        {chunked + "5\r\nhello\r\n0\r\n\r\n", "hello"},
        {chunked + "5;x=1\r\nhello\r\n6\r\n world\r\n0\r\nT: 1\r\n\r\n", "hello world"},
        {ok + "Content-Length: 3\r\n\r\nabcdef", "abc"},
        {"HTTP/1.0 200 OK\n\nto the end", "to the end"},
        {"HTTP/1.1 100 Continue\r\n\r\n" + ok + "Content-Length: 2\r\n\r\nok", "ok"},
        {"HTTP/1.1 204 No Content\r\nContent-Length: 9\r\n\r\n", ""},
        {ok + "Content-Length: 10\r\n\r\nabc", std::nullopt},
        {chunked + "5\r\nhel", std::nullopt},
        {chunked + "5\r\nhello", std::nullopt},
        {chunked + "5\r\nhelloXY0\r\n\r\n", std::nullopt},
        {chunked + "zz\r\n", std::nullopt},
        {chunked + "-5\r\n", std::nullopt},
        {chunked + "ffffffffffffffff\r\n", std::nullopt},
        {chunked + "400001\r\n", std::nullopt},
        {ok + "Transfer-Encoding: gzip\r\n\r\n", std::nullopt},
        {ok + "Transfer-Encoding: gzip, chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", std::nullopt},
        {ok + "Transfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", std::nullopt},
        {ok + "Content-Length: -1\r\n\r\n", std::nullopt},
        {ok + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nab", std::nullopt},
        {ok + "Content-Length: 4194305\r\n\r\n", std::nullopt},
        {ok + "Broken\r\n\r\n", std::nullopt},
        {ok + "A: 1\r\n folded\r\n\r\n", std::nullopt},
        {ok + "Set-Cookie: a=b\rX: 1\r\n\r\n", std::nullopt},
        {"ICY 200 OK\r\n\r\n", std::nullopt},
        // A status of three digits, or none.
        {"HTTP/1.1 200\r\nContent-Length: 2\r\n\r\nok", "ok"},
        {"HTTP/1.1 2000 OK\r\n\r\n", std::nullopt},
        {"HTTP/1.1 20 OK\r\n\r\n", std::nullopt},
        {"HTTP/1.1 200OK\r\n\r\n", std::nullopt},
        {"HTTP/1.1 +200 OK\r\n\r\n", std::nullopt},
        // A field is no status line, however it looks, and counts in the head.
        {ok + ("HTTP/1.1: " + QByteArray(1000, 'a') + "\r\n").repeated(70) + "\r\n", std::nullopt},
        {ok + "A: " + QByteArray(Http::kMostHeadBytes, 'a') + "\r\n\r\n", std::nullopt},
        // A trailer is no second head, whatever its lines look like.
        {chunked + "5\r\nhello\r\n0\r\n" + ("HTTP/1.1: " + QByteArray(1000, 'a') + "\r\n").repeated(70) + "\r\n",
         std::nullopt},
        {"", std::nullopt},
    };
    // Each is followed by the close of the connection.
    expectReplies(web, Manner::Raw, cases);
}

TEST_F(HttpTest, ARedirectIsFollowedOnlyWhereItIsSafe)
{
    web.script("/old", {.body = "moved", .status = 302, .header = "Location: /new"});
    web.answer("/new", "here");
    web.script("/again", {.status = 307, .header = "Location: /new"});
    web.script("/loop", {.status = 301, .header = "Location: /loop"});
    web.script("/away", {.status = 302, .header = "Location: file:///etc/passwd"});
    http.get(u"/old"_s, {}, &owner, keep());
    EXPECT_EQ(nextReply().body, "here");
    // A form answered with 302 goes on as a plain GET, and its fields are not sent a second time.
    http.post(u"/old"_s, {{u"a"_s, u"1"_s}}, &owner, keep());
    EXPECT_EQ(nextReply().body, "here");
    EXPECT_EQ(web.requests().back().method, "GET");
    EXPECT_EQ(web.requests().back().body, "");

    // Once a form is seen elsewhere as a page, the page may move again.
    web.script("/seen", {.status = 303, .header = "Location: /again"});
    // The 303 turns the form into a GET, so the 307 that follows repeats only a page request and
    // may be followed.
    http.post(u"/seen"_s, {{u"amount"_s, u"500"_s}}, &owner, keep());
    EXPECT_EQ(nextReply().body, "here");
    EXPECT_EQ(web.requests().back().method, "GET");
    EXPECT_EQ(web.requestsTo("/seen").size(), 1U);

    // A 307 asks for the same form to be sent again elsewhere. That is refused, so the last
    // request seen is still the one to /again; its count of two includes the visit by way of
    // /seen.
    http.post(u"/again"_s, {{u"amount"_s, u"500"_s}}, &owner, keep());
    EXPECT_FALSE(nextReply().ok);
    EXPECT_EQ(web.requestsTo("/again").size(), 2U);
    EXPECT_EQ(web.requests().back().path, "/again");
    http.get(u"/loop"_s, {}, &owner, keep());
    EXPECT_FALSE(nextReply().ok);
    // The first request and the ten redirects that are followed before the client gives up.
    EXPECT_EQ(web.requestsTo("/loop").size(), 11U);
    http.get(u"/away"_s, {}, &owner, keep());
    EXPECT_FALSE(nextReply().ok);
}

TEST_F(HttpTest, ARequestWhoseConnectionDropsIsNotSentAgain)
{
    web.script("/withdraw", {.manner = Manner::HangUp});
    http.get(u"/withdraw"_s, {{u"amount"_s, u"500"_s}}, &owner, keep());
    EXPECT_FALSE(nextReply().ok);
    http.post(u"/withdraw"_s, {{u"amount"_s, u"500"_s}}, &owner, keep());
    EXPECT_FALSE(nextReply().ok);
    // Gives a repeated request the chance to show up before the count is taken.
    drainEvents();
    EXPECT_EQ(web.requests().size(), 2U);

    // Nor when it went on a connection kept from an earlier answer, which a client may take for closed by the server
    // before the request came, and so safe to send again.
    web.script("/page", {.body = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", .manner = Manner::Stall});
    // Each way of sending: a GET with a form, a POST with and without fields, and an upload.
    const std::function<void()> forms[] = {
        [&] {
            http.get(u"/withdraw"_s, {{u"amount"_s, u"500"_s}}, &owner, keep());
        },
        [&] {
            http.post(u"/withdraw"_s, {{u"amount"_s, u"500"_s}}, &owner, keep());
        },
        [&] { http.post(u"/withdraw"_s, {}, &owner, keep()); },
        [&] {
            http.upload(u"/withdraw"_s, {}, {u"as3"_s, u"a.jpg"_s, "jpeg"}, &owner, {}, keep());
        },
    };
    for (const auto& send : forms) {
        // The answer is whole but the server does not close, so each round starts with an idle
        // connection that send() can take.
        http.get(u"/page"_s, {}, &owner, keep());
        EXPECT_TRUE(nextReply().ok);
        send();
        EXPECT_FALSE(nextReply().ok);
    }
    drainEvents();
    // The two from the first part and one for each way of sending; a single repeat would raise the
    // count.
    EXPECT_EQ(web.requestsTo("/withdraw").size(), 2U + std::size(forms));
}

TEST_F(HttpTest, ASilentServerTimesOutUnlessTheRequestIsCancelledFirst)
{
    web.script("/slow", {.manner = Manner::Hang});
    auto shortLived = std::make_unique<QObject>();
    http.get(u"/slow"_s, {}, shortLived.get(), keep());
    HttpCall call = http.download(u"/slow"_s, 10, &owner, keep());
    http.get(u"/slow"_s, {}, &owner, keep());
    // All three must have reached the server, so that what follows drops requests under way and
    // not ones still waiting to be sent.
    ASSERT_TRUE(waitUntil([&] { return web.requests().size() == 3; }));

    // Destroying the owner and cancelling the call both end a request without a callback, so only
    // the third is left to time out.
    shortLived.reset();
    call.cancel();
    // One millisecond short of the thirty seconds that a request is given.
    clock.advance(29'999ms);
    EXPECT_EQ(http.requestsInFlight(), 1);
    clock.advance(1ms);
    drainEvents();
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_FALSE(replies[0].ok);
    EXPECT_EQ(http.requestsInFlight(), 0);
}

TEST_F(HttpTest, ARequestCancelledDuringALookupLeavesTheLookupBehind)
{
    SlowLookups::the().arm();
    HttpCall call = http.get(u"http://slow.example/"_s, {}, &owner, keep());
    // Cancelling before the lookup has begun would not put the case to the test.
    ASSERT_TRUE(waitUntil([] { return SlowLookups::the().started() == 1; }));
    call.cancel();
    // The window would have waited for the name server.
    EXPECT_EQ(SlowLookups::the().ended(), 0);
    // The abandoned lookup is let go and waited for, so that it does not run on into the next
    // test.
    SlowLookups::the().release();
    EXPECT_TRUE(waitUntil([] { return SlowLookups::the().ended() == 1; }));
    // A late reply would arrive with these events.
    drainEvents();
    EXPECT_TRUE(replies.empty());
}

TEST_F(HttpTest, TheDeadlineCoversTheWholeTransfer)
{
    web.script("/head", {.body = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n", .manner = Manner::Stall});
    web.script("/body", {.body = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n12345", .manner = Manner::Stall});
    // A byte now and then keeps the connection busy, but not the request alive.
    web.script("/trickle", {.body = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n", .manner = Manner::Trickle});
    http.get(u"/head"_s, {}, &owner, keep());
    http.download(u"/body"_s, 10, &owner, keep());
    http.get(u"/trickle"_s, {}, &owner, keep());
    ASSERT_TRUE(waitUntil([&] { return web.requests().size() == 3; }));
    drainEvents();
    // Walks up to one millisecond before the deadline in steps of the trickle, and lets the bytes
    // of each step arrive. The last step is cut to what is left: a timeout of 30 s with steps of
    // 10 s would give 10, 10 and 9.999 s. One long jump would not show that arriving bytes fail to
    // extend the deadline.
    for (Milliseconds waited = 0ms; waited < Http::kTimeout - 1ms; waited += FakeWebServer::kTrickle) {
        clock.advance(std::min(FakeWebServer::kTrickle, Http::kTimeout - 1ms - waited));
        drainEvents();
    }
    EXPECT_TRUE(replies.empty());
    clock.advance(1ms);
    drainEvents();
    ASSERT_EQ(replies.size(), 3U);
    // A head without its end, a body without its end and a body that still trickles all fail at
    // the same moment.
    EXPECT_FALSE(replies[0].ok || replies[1].ok || replies[2].ok);
}

TEST_F(HttpTest, ALengthPastTheCapIsRefusedBeforeTheBodyComes)
{
    web.script("/page", {.body = "HTTP/1.1 200 OK\r\nContent-Length: 4194305\r\n\r\nabc", .manner = Manner::Stall});
    web.script("/picture", {.body = "HTTP/1.1 200 OK\r\nContent-Length: 1001\r\n\r\n", .manner = Manner::Stall});
    http.get(u"/page"_s, {}, &owner, keep());
    http.download(u"/picture"_s, 1000, &owner, keep());
    // The servers keep their connections open and the clock stands still, so only the announced
    // lengths, each one past its cap, can end these requests.
    EXPECT_TRUE(waitUntil([&] { return replies.size() == 2; }));
    EXPECT_FALSE(replies.at(0).ok || replies.at(1).ok);
}

TEST_F(HttpTest, AnAnswerWithoutEndIsCutOffAtItsCap)
{
    // Far above what the kernels hold, so that a cap many times too large shows.
    constexpr qint64 kPictureCap = 100'000;
    struct Case {
        const char* name;
        Manner manner;
        bool download;
    };
    // Pages and pictures have separate caps, so each kind of flood is tried against both.
    const Case cases[] = {{"endless body of a page", Manner::EndlessBody, false},
                          {"endless body of a picture", Manner::EndlessBody, true},
                          {"endless unframed body of a page", Manner::EndlessStream, false},
                          {"endless unframed body of a picture", Manner::EndlessStream, true},
                          {"endless head of a page", Manner::EndlessHead, false},
                          {"endless head of a picture", Manner::EndlessHead, true}};
    for (const Case& c : cases) {
        web.script("/endless", {.manner = c.manner});
        // The server's counts run on through all cases, so each case measures from where the last
        // one ended.
        const qint64 flooded = web.floodedBytes();
        const int hungUp = web.floodsHungUp();
        if (c.download)
            http.download(u"/endless"_s, kPictureCap, &owner, keep());
        else
            http.post(u"/endless"_s, {}, &owner, keep());

        const HttpReply reply = nextReply();
        EXPECT_FALSE(reply.ok) << c.name;
        EXPECT_EQ(reply.body, "") << c.name;
        // The reply can come before the server notices the hang-up. Waiting for it makes sure that
        // the byte count below has stopped growing.
        EXPECT_TRUE(waitUntil([&] { return web.floodsHungUp() > hungUp; })) << c.name;
        drainEvents();
        const qint64 cap = c.download ? kPictureCap : Http::kMostFormReplyBytes;
        // A picture may cost at most 100'000 bytes of body, a full head and the slack for what the
        // kernels took meanwhile.
        EXPECT_LT(web.floodedBytes() - flooded, cap + Http::kMostHeadBytes + kWireSlack) << c.name;
        EXPECT_EQ(http.requestsInFlight(), 0) << c.name;
    }
    // One reply for each request; a callback that ran twice would show here.
    EXPECT_EQ(replies.size(), std::size(cases));
}

TEST_F(HttpTest, ADownloadIsBounded)
{
    web.answer("/picture", QByteArray(1000, 'x'));
    http.download(u"/picture"_s, 1000, &owner, keep());
    EXPECT_EQ(nextReply().body.size(), 1000);
    // The cap is inclusive, so 1000 bytes pass a cap of 1000. One byte over fails the download and
    // does not shorten it.
    http.download(u"/picture"_s, 999, &owner, keep());
    EXPECT_FALSE(nextReply().ok);
}

TEST_F(HttpTest, AnUploadCarriesItsVariablesAndFileAndReportsProgress)
{
    web.answer("/upload", "done");
    // Code that took the content for a C string would stop at the first zero byte and lose the
    // end.
    const QByteArray content = QByteArray(100'000, '\0') + "end";
    qint64 lastSent = 0;
    http.upload(
        u"/upload"_s, {{u"Name"_s, u"ann"_s}}, {u"as3"_s, u"my \"pic\".jpg"_s, content}, &owner,
        [&](qint64 sent, qint64) { lastSent = sent; }, keep());
    ASSERT_TRUE(nextReply().ok);

    const FakeWebServer::Request& request = web.requests().at(0);
    // The boundary is whatever follows the last equals sign of the content type. In the body each
    // one is led by two hyphens, and the last is also followed by two.
    const QByteArray line = "--" + request.headers["content-type"].split('=').last();
    // Compared as a plain condition, so a mismatch does not print the 100 KB body. The quotes in
    // the file name are written as %22, since a bare one would end the name early.
    EXPECT_TRUE(request.body ==
                line + "\r\nContent-Disposition: form-data; name=\"Name\"\r\n\r\nann\r\n" + line +
                    "\r\nContent-Disposition: form-data; name=\"as3\"; filename=\"my %22pic%22.jpg\"\r\n"
                    "Content-Type: application/octet-stream\r\n\r\n" +
                    content + "\r\n" + line + "--\r\n");
    // Progress counts the whole body with its boundaries and part headers, not the file alone.
    EXPECT_EQ(lastSent, request.body.size());
}

/// With a web server that speaks https, whose certificate the program trusts.
struct HttpsTest : HttpTest {
    HttpsTest() { http.addAuthorities(FakeWebServer::certificate()); }

    FakeWebServer secure{FakeWebServer::Security::Secure};
};

TEST_F(HttpsTest, AnAnswerIsTakenOnlyWhenItsEndIsProven)
{
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    const QByteArray chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
    // 18 in hexadecimal is 24, the length of the whole text. Cut to maximumDeposit=100 it would
    // still read as a proper but smaller amount, so a close alone must not count as the end. The
    // test over plain HTTP accepts an answer that ends with the close.
    const Answered cases[] = {
        {ok + "Content-Length: 24\r\n\r\nmaximumDeposit=100000000", "maximumDeposit=100000000"},
        {chunked + "18\r\nmaximumDeposit=100000000\r\n0\r\n\r\n", "maximumDeposit=100000000"},
        {"HTTP/1.1 204 No Content\r\n\r\n", ""},
        // Cut short by whoever can drop the connection.
        {ok + "\r\nmaximumDeposit=100", std::nullopt},
        {"HTTP/1.0 200 OK\r\n\r\nmaximumDeposit=100", std::nullopt},
        {ok + "Content-Length: 24\r\n\r\nmaximumDeposit=100", std::nullopt},
        {chunked + "18\r\nmaximumDeposit=100", std::nullopt},
        {chunked + "18\r\nmaximumDeposit=100000000\r\n", std::nullopt},
    };
    // Each is followed by a drop of the connection without the close alert, as a man in the middle may.
    expectReplies(secure, Manner::Cut, cases);
}

TEST_F(HttpsTest, FillerFailsARequestOnceWhatItTakesFromTheWirePassesItsCap)
{
    // None of this filler becomes part of a body, so a cap on the body alone would let it run on
    // for as long as the server sends.
    const struct {
        const char* name;
        Manner manner;
        std::optional<qint64> download; ///< Its cap; a form otherwise.
        const char* reason;
    } cases[] = {
        {"chunks of one byte with long extensions", Manner::EndlessExtensions, std::nullopt, kPastTheWireCap},
        {"one endless extension", Manner::EndlessExtension, std::nullopt, kPastTheWireCap},
        // Curl ends them too, further on.
        {"endless interim answers", Manner::EndlessInterim, std::nullopt, "has too long a head"},
        {"chunks of a picture with long extensions", Manner::EndlessExtensions, 1000, kPastTheWireCap},
    };
    for (FakeWebServer* server : {&web, &secure}) {
        for (const auto& c : cases) {
            server->script("/filler", {.manner = c.manner});
            const std::string name = server->address().toStdString() + ' ' + c.name;
            const qint64 flooded = server->floodedBytes();
            const int hungUp = server->floodsHungUp();
            // Made anew for each case, so the last line is the reason for this failure.
            const LogRecorder log;
            if (c.download)
                http.download(server->address(u"/filler"_s), *c.download, &owner, keep());
            else
                http.post(server->address(u"/filler"_s), {}, &owner, keep());

            // The clock stands still, so no deadline ends it.
            EXPECT_FALSE(nextReply().ok) << name;
            EXPECT_TRUE(waitUntil([&] { return server->floodsHungUp() > hungUp; })) << name;
            // The reason tells a request stopped by the cap on the wire from one that failed in
            // some other way.
            EXPECT_THAT(log.lines.toStdString(), testing::EndsWith(c.reason)) << name;
            // Twice the answer's cap and its head's.
            const qint64 cap = 2 * (c.download.value_or(Http::kMostFormReplyBytes) + Http::kMostHeadBytes);
            // For the picture the allowance is twice the sum of 1000 and the head's limit, plus
            // the slack.
            EXPECT_LT(server->floodedBytes() - flooded, cap + kWireSlack) << name;
        }
    }
    EXPECT_EQ(replies.size(), 2 * std::size(cases));
}

TEST_F(HttpsTest, ASecureRequestIsNeverRedirectedToAPlainAddress)
{
    secure.script("/login", {.status = 302, .header = "Set-Cookie: session=7\r\nLocation: /account"});
    secure.script("/account", {.status = 302, .header = "Location: " + web.address(u"/account"_s).toUtf8()});
    secure.script("/secure", {.status = 301, .header = "Location: /safe"});
    secure.answer("/safe", "safe");
    web.answer("/account", "in the clear");

    // The redirect within the secure server is followed; the next one points to the plain server
    // and ends the request.
    http.get(secure.address(u"/login"_s), {}, &owner, keep());
    EXPECT_FALSE(nextReply().ok);
    http.get(secure.address(u"/secure"_s), {}, &owner, keep());
    EXPECT_EQ(nextReply().body, "safe");
    // The cookie came with the answer to /login and is kept, although that request failed in the
    // end.
    EXPECT_EQ(secure.requestsTo("/safe").at(0).headers["cookie"], "session=7");
    // The plain server is not even asked, so neither the address nor the cookie goes out
    // unencrypted.
    EXPECT_EQ(web.requests().size(), 0U);
}

/// With a web server that speaks HTTP/2 over https, whose certificate the program trusts.
struct Http2Test : HttpTest {
    Http2Test() { http.addAuthorities(FakeWebServer::certificate()); }

    FakeWebServer h2{FakeWebServer::Security::Http2};
};

TEST_F(Http2Test, AnswersInFlightTogetherShareOneConnection)
{
    h2.script("/picture", {.manner = Manner::Hang});
    h2.answer("/page", "page");
    for (int i = 0; i < 3; ++i)
        http.download(h2.address(u"/picture"_s), 1000, &owner, keep());
    // The downloads have to be under way before the page is asked for, or it would have nothing to
    // share the connection with.
    ASSERT_TRUE(waitUntil([&] { return h2.requests().size() == 3; }));
    http.get(h2.address(u"/page"_s), {}, &owner, keep());
    EXPECT_EQ(nextReply().body, "page");
    EXPECT_EQ(h2.connectionsAccepted(), 1);
}

TEST_F(Http2Test, HonestAnswersAtTheirCapPassOneAfterAnotherAndTogetherOnAKeptConnection)
{
    constexpr qint64 kCap = 200'000;
    const QByteArray picture(kCap, 'x');
    FakeWebServer secure{FakeWebServer::Security::Secure};
    for (FakeWebServer* server : {&web, &secure, &h2}) {
        server->answer("/picture", picture);
        // Four answers of 200,000 bytes pass over one connection where each may take little more
        // than that. A count carried over from one answer to the next would fail the later ones.
        for (int i = 0; i < 4; ++i) {
            http.download(server->address(u"/picture"_s), kCap, &owner, keep());
            EXPECT_EQ(nextReply().body.size(), kCap) << server->address().toStdString();
        }
        EXPECT_EQ(server->connectionsAccepted(), 1) << server->address().toStdString();
    }
    // Lets the wait below count only the four downloads that run together.
    replies.clear();
    for (int i = 0; i < 4; ++i)
        http.download(h2.address(u"/picture"_s), kCap, &owner, keep());
    ASSERT_TRUE(waitUntil([&] { return replies.size() == 4; }));
    for (const HttpReply& reply : replies)
        EXPECT_EQ(reply.body.size(), kCap);
    EXPECT_EQ(h2.connectionsAccepted(), 1);
}

TEST_F(Http2Test, FillerThatReachesAKeptConnectionBetweenAnswersCountsAgainstTheNext)
{
    // Past the next answer's cap, though by less than the client's kernel takes before the next request goes: were
    // what comes while the connection is idle left out, the rest would let the answer pass.
    static_assert(FakeWebServer::kFillerAheadBytes > Http::mostWireBytes(1000));
    FakeWebServer secure{FakeWebServer::Security::Secure};
    for (FakeWebServer* server : {&web, &secure, &h2}) {
        const std::string name = server->address().toStdString();
        server->script("/page", {.body = "ok", .manner = Manner::FillerAhead});
        server->answer("/picture", "picture");
        const qint64 flooded = server->floodedBytes();
        http.get(server->address(u"/page"_s), {}, &owner, keep());
        EXPECT_EQ(nextReply().body, "ok") << name;
        // The filler must have left the server before the next request goes, or it would not
        // arrive on an idle connection.
        ASSERT_TRUE(waitUntil([&] { return server->floodedBytes() - flooded >= FakeWebServer::kFillerAheadBytes; }))
            << name;

        // Some versions of curl take a kept HTTP/1 connection with bytes waiting for a broken one, and open another;
        // HTTP/2 reads what waits, and keeps it.
        const LogRecorder log;
        http.download(server->address(u"/picture"_s), 1000, &owner, keep());
        const HttpReply reply = nextReply();
        // HTTP/2 has to keep its connection, so for it the branch that expects the picture is
        // ruled out.
        if (server == &h2) {
            EXPECT_EQ(server->connectionsAccepted(), 1);
        }
        // On the kept connection the filler uses up the allowance of the next answer. On a new one
        // that answer starts from nothing and passes.
        if (server->connectionsAccepted() == 1) {
            EXPECT_FALSE(reply.ok) << name << ' ' << reply.body.toStdString();
            EXPECT_THAT(log.lines.toStdString(), testing::EndsWith(kPastTheWireCap)) << name;
        } else {
            EXPECT_EQ(reply.body, "picture") << name;
        }
    }
}

TEST_F(Http2Test, FillerOnOneAnswerFailsItAndItsConnectionButNotAnAnswerBesideIt)
{
    h2.script("/filler", {.manner = Manner::EndlessExtensions});
    h2.answer("/picture", "picture");
    const LogRecorder log;
    const qint64 cap = Http::mostWireBytes(1000);
    // Marks its reply, so that the two can be told apart by their bodies whatever their order.
    http.download(h2.address(u"/filler"_s), 1000, &owner, [this](const HttpReply& reply) {
        replies.push_back({.ok = reply.ok, .body = "filler " + reply.body});
    });
    http.download(h2.address(u"/picture"_s), 1000, &owner, keep());
    ASSERT_TRUE(waitUntil([&] { return replies.size() == 2; }));
    // The picture is finished while the filler still runs, so it comes first and is untouched by
    // the failure that follows.
    EXPECT_TRUE(replies[0].ok);
    EXPECT_EQ(replies[0].body, "picture");
    EXPECT_FALSE(replies[1].ok);
    EXPECT_THAT(log.lines.toStdString(), testing::EndsWith("/filler " + std::string(kPastTheWireCap)));
    EXPECT_TRUE(waitUntil([&] { return h2.floodsHungUp() == 1; }));
    // The server is new in this test, so its count starts at zero and needs no earlier value taken
    // off.
    EXPECT_LT(h2.floodedBytes(), 2 * cap + kWireSlack);

    // The connection is gone with the filler.
    http.download(h2.address(u"/picture"_s), 1000, &owner, keep());
    EXPECT_EQ(nextReply().body, "picture");
    // The first connection was closed along with the filler, so this download had to open a second
    // one.
    EXPECT_EQ(h2.connectionsAccepted(), 2);
}

/// Names a web proxy for the addresses of each scheme, as the system's settings may, for as long as it lives.
class SchemeProxies {
public:
    explicit SchemeProxies(QHash<QString, QNetworkProxy> proxies)
        : system_(QNetworkProxyFactory::usesSystemConfiguration())
    {
        // Qt owns the factory from here on and deletes it when another takes its place, as happens
        // in the destructor.
        QNetworkProxyFactory::setApplicationProxyFactory(new Factory(std::move(proxies)));
    }
    ~SchemeProxies()
    {
        // Proxy settings are global to the process; left in place, they would send the requests of
        // later tests to a proxy that is gone.
        QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
        QNetworkProxyFactory::setUseSystemConfiguration(system_);
    }
    Q_DISABLE_COPY_MOVE(SchemeProxies)

private:
    struct Factory : QNetworkProxyFactory {
        explicit Factory(QHash<QString, QNetworkProxy> proxies) : proxies(std::move(proxies)) {}
        QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
        {
            // The protocol tag is the scheme of the address, and a scheme without an entry is
            // reached directly.
            return {proxies.value(query.protocolTag(), QNetworkProxy::NoProxy)};
        }
        QHash<QString, QNetworkProxy> proxies;
    };

    bool system_;
};

TEST_F(HttpTest, APlainAddressIsHandedToTheWebProxyWholeAndASecureOneTunnelled)
{
    // An ordinary fake server is enough, as the test looks only at the request lines and headers
    // that a proxy is sent.
    FakeWebServer proxy;
    const quint16 port = static_cast<quint16>(QUrl(proxy.address()).port());
    const SchemeProxies proxies({{u"http"_s, {QNetworkProxy::HttpProxy, u"127.0.0.1"_s, port, u"ann"_s, u"pw"_s}},
                                 {u"https"_s, {QNetworkProxy::HttpProxy, u"127.0.0.1"_s, port}}});
    // A proxy is given the whole address in the request line, so the script is found under that
    // and not under a path.
    proxy.answer("http://shop.example/buy", "bought");

    // The fragment stays with the client and must not turn up in the request.
    http.post(u"http://shop.example/buy?item=1#top"_s, {{u"chips"_s, u"500"_s}}, &owner, keep());
    EXPECT_EQ(nextReply().body, "bought");
    http.get(u"https://shop.example/safe"_s, {}, &owner, keep());
    // The tunnel has no scripted answer, so the request fails. What counts is the CONNECT line,
    // which names the host and port but not the path /safe.
    EXPECT_FALSE(nextReply().ok);

    ASSERT_EQ(proxy.requests().size(), 2U);
    const FakeWebServer::Request& plain = proxy.requests()[0];
    EXPECT_EQ(plain.method + ' ' + plain.path + '?' + plain.query, "POST http://shop.example/buy?item=1");
    EXPECT_EQ(plain.headers["host"], "shop.example");
    // The name and password, joined by a colon and written in Base64, go only with the http
    // proxy's entry, which has them.
    EXPECT_EQ(plain.headers["proxy-authorization"], "Basic " + QByteArray("ann:pw").toBase64());
    EXPECT_EQ(plain.body, "chips=500");
    EXPECT_EQ(proxy.requests()[1].method + ' ' + proxy.requests()[1].path, "CONNECT shop.example:443");
    EXPECT_EQ(web.requests().size(), 0U);
}

TEST_F(HttpTest, OnlyWebAddressesAreOpened)
{
    http.setServiceBase(u"https://app.example"_s);
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "ftp://host/x", "http://", ""})
        EXPECT_FALSE(http.open(QString::fromLatin1(address))) << address;
    // Taken against the service base; the dots cannot climb above the root of the host, so /chat
    // remains.
    http.open(u"../chat/index.php?user=ann"_s);
    // The scheme is recognised in capitals too, and QUrl holds it in lower case.
    http.open(u"HTTP://other.example/a"_s);
    EXPECT_THAT(desktop.opened, testing::ElementsAre(QUrl(u"https://app.example/chat/index.php?user=ann"_s),
                                                     QUrl(u"http://other.example/a"_s)));
}

TEST_F(HttpTest, APathSegmentStaysOneSegmentOnTheWire)
{
    // A segment that is only dots would be folded away as a step up even if it were
    // percent-encoded, so it becomes an underscore. In the second the slash is escaped, so its
    // dots are just part of a longer name and may stay.
    http.download(u"/avatar/"_s + pathSegment(u".."_s) + u'/' + pathSegment(u"../a?b#c"_s), 10, &owner, keep());
    nextReply();
    EXPECT_EQ(web.requests().at(0).path, "/avatar/_/..%2Fa%3Fb%23c");
}

TEST_F(HttpTest, LoadUrlVarsPostsOnlyWithVariablesAndKeepsTheLastGoodReply)
{
    web.answer("/page", "text");
    LoadUrlVars loader;
    // Turns the loader's event into a reply, so nextReply() can wait for it as for any other.
    QObject::connect(&loader, &LoadUrlVars::onLoaded, [&](const URLEvent& event) {
        replies.push_back({event.bSuccess, event.data.toUtf8()});
    });

    // No variables at all makes this a GET in spite of the method asked for.
    loader.loadURL(u"/page"_s, std::nullopt, LoadUrlVars::Method::Post);
    EXPECT_EQ(nextReply().body, "text");
    // An empty form still counts as variables, so this one is posted.
    loader.loadURL(u"/missing"_s, Form(), LoadUrlVars::Method::Post);
    EXPECT_FALSE(nextReply().ok);

    EXPECT_EQ(web.requests().at(0).method, "GET");
    EXPECT_EQ(web.requests().at(1).method, "POST");
    // The failed load came second and has not replaced the text of the first.
    EXPECT_EQ(loader.data(), "text");
}

} // namespace
} // namespace holdem
