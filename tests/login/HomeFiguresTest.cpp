/*
 * Runs the home figures on a real feed that talks to a scripted local web server, while the test
 * moves the clock by hand. One test lets two overlapping requests time out one after the other,
 * the other feeds good, cut, short and failed pages in turn. Waiting for the server must come
 * before each move of the clock, because requests arrive through the event loop and not at the
 * call.
 */
#include "login/account/HomeFigures.h"
#include "support/Environment.h"
#include "support/FakeWebServer.h"

#include <gtest/gtest.h>

namespace holdem::login {
namespace {

TEST(HomeFigures, OnlyTheLastAskForTheMaximumSaysThatItIsMissing)
{
    Environment environment;
    FakeWebServer web;
    // The request gets no answer, so nothing but its timeout can end it.
    web.script("/flash_home.php", {.manner = FakeWebServer::Answer::Manner::Hang});
    const Site site{.apath = web.address()};
    HomeFeed feed(site);
    HomeFigures figures(feed);
    int missing = 0;
    QObject::connect(&figures, &HomeFigures::maxDepositMissing, [&] { ++missing; });

    // A deposit asks for the page, its form closes, and a later deposit asks again while the first is unanswered.
    figures.askMaxDeposit();
    // The first request must be out before the clock moves, or the two timeouts would not lie 10 s
    // apart.
    ASSERT_TRUE(waitUntil([&] { return web.requests().size() == 1; }));
    environment.clock.advance(10s);
    figures.askMaxDeposit();
    ASSERT_TRUE(waitUntil([&] { return web.requests().size() == 2; }));
    // This brings the first request to its full timeout, while the second still has 10 s left.
    environment.clock.advance(Http::kTimeout - 10s);
    drainEvents();
    EXPECT_EQ(missing, 0) << "the older request's failure refused the newer deposit";
    environment.clock.advance(10s);
    drainEvents();
    EXPECT_EQ(missing, 1);
}

TEST(HomeFigures, EachPageThatGivesTheMaximumSetsIt)
{
    Environment environment;
    FakeWebServer web;
    const Site site{.apath = web.address()};
    HomeFeed feed(site);
    HomeFigures figures(feed);
    QStringList fields(44);
    fields[43] = u"100000000"_s;
    // The maximum ends the page, so cutting off six bytes turns 100000000 into 100, which still
    // reads as a number.
    const QByteArray page = fields.join(u'#').toUtf8();
    const auto expectMaximum = [&](const FakeWebServer::Answer& answer, std::optional<Amount> maximum) {
        web.script("/flash_home.php", answer);
        bool answered = false;
        feed.getHome([&] { answered = true; });
        ASSERT_TRUE(waitUntil([&] { return answered; }));
        EXPECT_EQ(figures.data().maxDepo, maximum) << answer.body.toStdString();
    };

    figures.loadHome();
    // Over http a page that the close frames may be cut short by anyone on the way.
    expectMaximum({.body = "HTTP/1.1 200 OK\r\n\r\n" + page.chopped(6), .manner = FakeWebServer::Answer::Manner::Raw},
                  100);
    expectMaximum({.body = page}, 100'000'000);
    // This page has two fields and so no field 43. Like the failed answer after it, it must leave
    // the earlier maximum in place.
    expectMaximum({.body = "#"}, 100'000'000);
    expectMaximum({.status = 500}, 100'000'000);
}

} // namespace
} // namespace holdem::login
