#include "platform/net/Http.h"
#include "platform/net/LoadUrlVars.h"
#include "support/Environment.h"
#include "support/FakeWebServer.h"

#include <gmock/gmock.h>

namespace holdem {
namespace {

using Manner = FakeWebServer::Answer::Manner;

struct HttpTest : testing::Test, Environment {
    HttpTest() { settings.serviceHost = web.address(); }

    Http::Done keep()
    {
        return [this](const HttpReply& reply) { replies.push_back(reply); };
    }

    HttpReply nextReply()
    {
        const size_t before = replies.size();
        EXPECT_TRUE(waitUntil([&] { return replies.size() > before; }));
        return replies.empty() ? HttpReply() : replies.back();
    }

    FakeWebServer web;
    std::vector<HttpReply> replies;
    QObject owner;
};

TEST_F(HttpTest, FormsAreFullyEncodedAndRepliesUntrimmed)
{
    const Form form{{u"a b"_s, u"1+1&x=#é"_s}, {u"empty"_s, {}}};
    const QByteArray encoded = "a%20b=1%2B1%26x%3D%23%C3%A9&empty=";
    web.script("/page", {.body = " ok\n", .header = "Set-Cookie: session=7"});

    http.get(u"/page?own=1"_s, form, &owner, keep());
    EXPECT_EQ(nextReply().text(), " ok\n");
    http.post(u"/page"_s, form, &owner, keep());
    EXPECT_TRUE(nextReply().ok);

    ASSERT_EQ(web.requests().size(), 2U);
    EXPECT_EQ(web.requests()[0].method, "GET");
    EXPECT_EQ(web.requests()[0].query, "own=1&" + encoded);
    EXPECT_EQ(web.requests()[1].method, "POST");
    EXPECT_EQ(web.requests()[1].body, encoded);
    EXPECT_EQ(web.requests()[1].headers["content-type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(web.requests()[1].headers["cookie"], "session=7");
}

TEST_F(HttpTest, AnythingButASuccessStatusIsAFailureWithoutABody)
{
    web.script("/broken", {.body = "oops", .status = 500});
    web.script("/stale", {.status = 304});
    for (const char* address : {"/missing", "/broken", "/stale", "http://127.0.0.1:1/", "file:///etc/passwd", ""}) {
        http.get(QString::fromLatin1(address), {}, &owner, keep());
        EXPECT_EQ(http.requestsInFlight(), 1) << address;
        const HttpReply reply = nextReply();
        EXPECT_FALSE(reply.ok) << address;
        EXPECT_EQ(reply.body, "") << address;
    }
}

TEST_F(HttpTest, ARedirectIsFollowed)
{
    web.script("/old", {.status = 302, .header = "Location: /new"});
    web.answer("/new", "here");
    http.get(u"/old"_s, {}, &owner, keep());
    EXPECT_EQ(nextReply().body, "here");
}

TEST_F(HttpTest, ARequestWhoseConnectionDropsIsNotSentAgain)
{
    web.script("/withdraw", {.manner = Manner::HangUp});
    http.get(u"/withdraw"_s, {{u"amount"_s, u"500"_s}}, &owner, keep());
    EXPECT_FALSE(nextReply().ok);
    http.post(u"/withdraw"_s, {{u"amount"_s, u"500"_s}}, &owner, keep());
    EXPECT_FALSE(nextReply().ok);
    drainEvents();
    EXPECT_EQ(web.requests().size(), 2U);
}

TEST_F(HttpTest, ASilentServerTimesOutUnlessTheRequestIsCancelledFirst)
{
    web.script("/slow", {.manner = Manner::Hang});
    auto shortLived = std::make_unique<QObject>();
    http.get(u"/slow"_s, {}, shortLived.get(), keep());
    HttpCall call = http.download(u"/slow"_s, 10, &owner, keep());
    http.get(u"/slow"_s, {}, &owner, keep());
    ASSERT_TRUE(waitUntil([&] { return web.requests().size() == 3; }));

    shortLived.reset();
    call.cancel();
    clock.advance(29'999ms);
    EXPECT_EQ(http.requestsInFlight(), 1);
    clock.advance(1ms);
    drainEvents();
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_FALSE(replies[0].ok);
    EXPECT_EQ(http.requestsInFlight(), 0);
}

TEST_F(HttpTest, ADownloadIsBounded)
{
    web.answer("/picture", QByteArray(1000, 'x'));
    http.download(u"/picture"_s, 1000, &owner, keep());
    EXPECT_EQ(nextReply().body.size(), 1000);
    http.download(u"/picture"_s, 999, &owner, keep());
    EXPECT_FALSE(nextReply().ok);
}

TEST_F(HttpTest, AnUploadCarriesItsVariablesAndFileAndReportsProgress)
{
    web.answer("/upload", "done");
    const QByteArray content = QByteArray(100'000, '\0') + "end";
    qint64 lastSent = 0;
    http.upload(
        u"/upload"_s, {{u"Name"_s, u"ann"_s}}, {u"as3"_s, u"my \"pic\".jpg"_s, content}, &owner,
        [&](qint64 sent, qint64) { lastSent = sent; }, keep());
    ASSERT_TRUE(nextReply().ok);

    const FakeWebServer::Request& request = web.requests().at(0);
    const QByteArray line = "--" + request.headers["content-type"].split('=').last();
    EXPECT_TRUE(request.body ==
                line + "\r\nContent-Disposition: form-data; name=\"Name\"\r\n\r\nann\r\n" + line +
                    "\r\nContent-Disposition: form-data; name=\"as3\"; filename=\"my %22pic%22.jpg\"\r\n"
                    "Content-Type: application/octet-stream\r\n\r\n" +
                    content + "\r\n" + line + "--\r\n");
    EXPECT_EQ(lastSent, request.body.size());
}

TEST_F(HttpTest, OnlyWebAddressesAreOpened)
{
    http.setServiceBase(u"https://app.example"_s);
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "ftp://host/x", "http://", ""})
        EXPECT_FALSE(http.open(QString::fromLatin1(address))) << address;
    http.open(u"../chat/index.php?user=ann"_s);
    http.open(u"HTTP://other.example/a"_s);
    EXPECT_THAT(desktop.opened, testing::ElementsAre(QUrl(u"https://app.example/chat/index.php?user=ann"_s),
                                                     QUrl(u"http://other.example/a"_s)));
}

TEST_F(HttpTest, APathSegmentStaysOneSegmentOnTheWire)
{
    http.download(u"/avatar/"_s + pathSegment(u".."_s) + u'/' + pathSegment(u"../a?b#c"_s), 10, &owner, keep());
    nextReply();
    EXPECT_EQ(web.requests().at(0).path, "/avatar/_/..%2Fa%3Fb%23c");
}

TEST_F(HttpTest, LoadUrlVarsPostsOnlyWithVariablesAndKeepsTheLastGoodReply)
{
    web.answer("/page", "text");
    LoadUrlVars loader;
    QObject::connect(&loader, &LoadUrlVars::onLoaded, [&](const URLEvent& event) {
        replies.push_back({event.bSuccess, event.data.toUtf8()});
    });

    loader.loadURL(u"/page"_s, std::nullopt, LoadUrlVars::Method::Post);
    EXPECT_EQ(nextReply().body, "text");
    loader.loadURL(u"/missing"_s, Form(), LoadUrlVars::Method::Post);
    EXPECT_FALSE(nextReply().ok);

    EXPECT_EQ(web.requests().at(0).method, "GET");
    EXPECT_EQ(web.requests().at(1).method, "POST");
    EXPECT_EQ(loader.data(), "text");
}

} // namespace
} // namespace holdem
