/*
 * Checks the usage tracking chain from signed link to posted hit to the statistics configuration
 * that maps events to hits. Hits go to a fake web server, and the tests compare the queries it
 * received since they last looked. The tracker shares the fixture's global state, so a change of
 * network, user or start time between calls affects the next hit.
 */
#include "poker/core/Tracking.h"
#include "poker/core/PokerGlobalData.h"
#include "poker/core/PokerStatsManager.h"
#include "support/Environment.h"
#include "support/FakeWebServer.h"

#include <gmock/gmock.h>

namespace holdem {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

struct TrackingTest : testing::Test, Environment {
    TrackingTest() { settings.serviceHost = web.address(); }

    /// The queries posted since the last call.
    std::vector<std::string> posted()
    {
        // Counting starts once no request is in flight, or a late hit would slip into the next
        // call's result.
        EXPECT_TRUE(waitUntil([&] { return http.requestsInFlight() == 0; }));
        std::vector<std::string> queries;
        // The position moves past requests of other methods too, so they are skipped once and not
        // seen again.
        for (; seen < web.requests().size(); ++seen) {
            if (web.requests()[seen].method == "POST")
                queries.push_back(web.requests()[seen].query.toStdString());
        }
        return queries;
    }

    FakeWebServer web;
    size_t seen = 0;
    PokerGlobalData pgData;
    // Built from pgData, so it has to be declared after it.
    UsageTracker tracker{pgData};
};

TEST_F(TrackingTest, ALinkNeedsAnAddressAKeyAndATrackedNetwork)
{
    pgData.sn_id = SN_MYSPACE;
    pgData.fg = u"k"_s;
    // Without a tracking address the link is empty, even with a key and a tracked network.
    EXPECT_EQ(pgData.GetSignedTrackingUrl(u"o:A/b&c"_s), "");

    settings.trackingAddress = u"http://count"_s;
    settings.trackingSalt = u"abc123"_s;
    EXPECT_EQ(pgData.GetSignedTrackingUrl(u"o:A/b&c"_s),
              "http://count/link/link.php?item=Poker_FG%20MS%20QtCpp%20Other%20Unknown%20o%3AA/b%26c%20fg%3Ak"
              "&ltsig=71ee22956d4c8e541de8f6b6997ccdaa");
    EXPECT_EQ(keyedTrackingLink(u"item"_s, SN_HI5, u"k"_s), "");
    EXPECT_EQ(keyedTrackingLink(u"item"_s, SN_FACEBOOK, {}), "");
}

TEST_F(TrackingTest, AHitIsSentUntilItsDayAndAsOftenAsItsFrequencySays)
{
    const auto until = [&](int days, const char* name) {
        // The end day is taken in UTC and is itself excluded: a hit ending today is not sent, one
        // ending tomorrow is.
        const QDate end = clock.dateTime().toUTC().date().addDays(days);
        return UsageHit{.month = end.month(), .day = end.day(), .year = end.year(), .address = u"/h?"_s + name};
    };
    tracker.hit(until(0, "today"));
    tracker.hit(until(-400, "past"));
    tracker.hit(until(1, "tomorrow"));
    // The second round adds nothing, so the server sees a single hit with inc=4.
    for (int time = 0; time < 2; ++time)
        tracker.hit({.name = u"once"_s, .frequency = UsageHit::kOnce, .address = u"/h?once"_s, .multiplier = 4});
    pgData.uAppStartTime = 1000;
    pgData.uid = 5;
    // Of the three frequencies only 3 selects this user and start time. The count is scaled up to
    // make good for the skipped hits: multiplier 2 times frequency 3 gives inc=6.
    for (const int frequency : {0, 2, 3})
        tracker.hit({.frequency = frequency, .address = u"/h?sample"_s, .multiplier = 2});
    tracker.hit({.text = u"no tracking address"_s});
    tracker.record(u"/h?off"_s);
    EXPECT_THAT(posted(), UnorderedElementsAre("tomorrow&inc=1", "once&inc=4", "sample&inc=6"));

    settings.trackingAddress = web.address();
    // Text and suffix are joined by a colon, which appears encoded as %3A.
    tracker.hit({.text = u"Sit"_s, .suffix = u"3"_s});
    EXPECT_THAT(posted(), ElementsAre(StartsWith("item=Poker%20%20Sit%3A3&ltsig=")));
}

TEST_F(TrackingTest, TheStatsManagerRemembersOneMissForEachGroupUntilAConfigurationHasIt)
{
    PokerStatsManager stats(*smartfox::readXml(
        u"<s><group n='table'><e n='buy'><h snid='1,2' url='/h?buy'/><h snid='3' url='/h?three'/></e></group></s>"_s));
    stats.startPokerStatsManager(pgData);
    // Network 2 matches the list "1,2", so buy is posted at once.
    pgData.sn_id = 2;
    stats.rec(u"table"_s, u"buy"_s);
    stats.rec(u"lobby"_s, u"first"_s);
    // This miss replaces the one before it, as one is kept per group. When /more brings the lobby
    // group, second is posted and first is not.
    stats.rec(u"lobby"_s, u"second"_s);
    EXPECT_THAT(posted(), ElementsAre("buy"));

    web.answer("/more", "<s><group n='lobby'><e n='first'><h snid='2' url='/h?first'/></e>"
                        "<e n='second'><h snid='2' url='/h?second'/></e></group>"
                        "<group n='table'><e n='buy'><h snid='1' url='/h?buy'/></e></group></s>");
    // A load that fails must leave the remembered miss in place for the next one.
    stats.loadStatsConfig(u"/missing"_s);
    stats.loadStatsConfig(u"/more"_s);
    EXPECT_THAT(posted(), ElementsAre("second"));
    // The loaded table group took the place of the old one and lists network 1 alone, so network 2
    // no longer gets a hit.
    stats.rec(u"table"_s, u"buy"_s);
    EXPECT_THAT(posted(), IsEmpty());
}

} // namespace
} // namespace holdem
