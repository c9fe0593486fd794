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
    web.script("/flash_home.php", {.manner = FakeWebServer::Answer::Manner::Hang});
    const Site site{.apath = web.address()};
    HomeFeed feed(site);
    HomeFigures figures(feed);
    int missing = 0;
    QObject::connect(&figures, &HomeFigures::maxDepositMissing, [&] { ++missing; });

    // A deposit asks for the page, its form closes, and a later deposit asks again while the first is unanswered.
    figures.askMaxDeposit();
    ASSERT_TRUE(waitUntil([&] { return web.requests().size() == 1; }));
    environment.clock.advance(10s);
    figures.askMaxDeposit();
    ASSERT_TRUE(waitUntil([&] { return web.requests().size() == 2; }));
    environment.clock.advance(Http::kTimeout - 10s);
    drainEvents();
    EXPECT_EQ(missing, 0) << "the older request's failure refused the newer deposit";
    environment.clock.advance(10s);
    drainEvents();
    EXPECT_EQ(missing, 1);
}

} // namespace
} // namespace holdem::login
