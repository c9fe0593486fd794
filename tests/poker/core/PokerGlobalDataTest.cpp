/*
 * Feeds launch parameters, buddy requests, page calls and configuration XML into the global state
 * object and checks the fields or calls that come out. The launch parameter tests build a fresh
 * object through one helper, so an expectation there depends only on the parameters in its own
 * line. The page call test instead keeps one object and changes its network, call type and
 * connection name between calls, so the order of its lines matters.
 */
#include "poker/core/PokerGlobalData.h"
#include "support/Environment.h"

#include <gmock/gmock.h>

namespace holdem {
namespace {

using testing::ElementsAre;

struct PokerGlobalDataTest : testing::Test, Environment {
    static PokerGlobalData launched(std::initializer_list<Value::Field> parameters)
    {
        PokerGlobalData data;
        data.assignFlashVars(Value::object(parameters));
        return data;
    }
};

TEST_F(PokerGlobalDataTest, TheLoginNameGivesTheUserNumberAndAnEncodedPictureAddress)
{
    // The picture address ends in the date of the test clock, so the expected text is built from
    // that clock as well.
    const QString date = u"?d="_s + dateText(clock.dateTime());
    // A name that is not a number gives uid 0. The folder is the name's first character, or an
    // underscore where that character is a dot, as in "../x?y#". Slash, question mark and hash are
    // percent-encoded, so they cannot alter the path or start a query. An empty name gives no
    // picture address at all.
    const struct {
        const char* name;
        int uid;
        QString picture;
    } cases[] = {
        {"12345", 12345, u"http://pics/Avatar/RVD/1/12345.jpg"_s + date},
        {"acehigh", 0, u"http://pics/Avatar/RVD/a/acehigh.jpg"_s + date},
        {"../x?y#", 0, u"http://pics/Avatar/RVD/_/..%2Fx%3Fy%23.jpg"_s + date},
        {"", 0, {}},
    };
    for (const auto& [name, uid, picture] : cases) {
        const PokerGlobalData data = launched({{"uid", name}, {"pathz", "http://pics"}});
        EXPECT_EQ(data.uid, uid) << name;
        EXPECT_EQ(data.pic_url, picture) << name;
    }
}

TEST_F(PokerGlobalDataTest, LaunchParametersAreConvertedAndAbsentOnesKeepTheirDefaults)
{
    // No sn_id is given, so nids and bonusFrame are dropped although they are present. With sn_id
    // 1, further down, nids is kept.
    const PokerGlobalData plain = launched({{"rank", "Newbie"}, {"nids", "1"}, {"bonusFrame", 2}});
    EXPECT_EQ(plain.port, 9339);
    EXPECT_EQ(plain.shootoutId, -1);
    EXPECT_EQ(plain.lang, "en");
    EXPECT_EQ(plain.nRetries, -1);
    EXPECT_EQ(plain.nHideGifts, 0);
    // NaN compares unequal to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(plain.quadrinport));
    EXPECT_EQ(plain.nids, "") << "belongs to one network";
    EXPECT_EQ(plain.bonusFrame, -1) << "belongs to one network";

    EXPECT_EQ(launched({{"connPort", "9400"}}).port, 9400);
    EXPECT_EQ(launched({{"hideGifts", "0,0"}}).nHideGifts, 0);
    EXPECT_EQ(launched({{"hideGifts", "0,3"}}).nHideGifts, 1);
    // A value that is too low is replaced by 300, not raised to a nearest limit: 20 becomes 300
    // while 45 stays 45.
    EXPECT_EQ(launched({{"updateTime", "20"}}).userPresenceTimerDelay, 300);
    EXPECT_EQ(launched({{"updateTime", "45"}}).userPresenceTimerDelay, 45);
    EXPECT_FALSE(launched({{"isWSOP", "true"}}).isWSOP);
    EXPECT_TRUE(launched({{"isWSOP", "1"}}).isWSOP);
    EXPECT_EQ(launched({{"sn_id", "1"}, {"nids", "4,5"}}).nids, "4,5");

    // The text is percent-decoded and then parsed, so %7B%22id%22:3} becomes an object whose id is
    // 3. A lone brace does not parse and leaves the invitation absent.
    const PokerGlobalData other = launched({{"sn_id", 7}, {"curr_tourney", "%7B%22id%22:3}"}, {"tourney_invite", "{"}});
    EXPECT_EQ(other.oCurrTourney["id"].toWhole(), 3);
    EXPECT_TRUE(other.oTourneyInvite.isAbsent());
}

TEST_F(PokerGlobalDataTest, ALargePictureMustComeFromATrustedHost)
{
    // The scheme may be in capitals, and an accepted address is stored exactly as it was given.
    for (const char* good : {"http://pictures.localhost/a.jpg", "HTTP://img-1.bebo.example/x/a.jpg"})
        EXPECT_EQ(launched({{"pic_lrg_url", good}}).pic_lrg_url, good);
    // Each address breaks one condition: a longer host name in front or behind, https, a query, no
    // file name, and a user part before the host.
    for (const char* bad :
         {"http://evilpictures.localhost/a.jpg", "http://a.bebo.example.evil/a.jpg", "https://pictures.localhost/a.jpg",
          "http://pictures.localhost/a.jpg?x", "http://pictures.localhost/", "http://evil@pictures.localhost/a.jpg"})
        EXPECT_EQ(launched({{"pic_lrg_url", bad}}).pic_lrg_url, "") << bad;
}

TEST_F(PokerGlobalDataTest, EachPlayerHasAtMostOnePendingBuddyRequest)
{
    PokerGlobalData data;
    data.addBuddyInvite({1, u"ann"_s});
    data.addBuddyInvite({2, u"bob"_s});
    // A second request from ann is dropped and the first stays, which is why shout 1 is the one
    // left at the end.
    data.addBuddyInvite({3, u"ann"_s});
    data.removeBuddyInvite(u"nobody"_s);
    data.removeBuddyInvite(u"bob"_s);
    EXPECT_THAT(data.aBuddyInvites, ElementsAre(testing::Field(&BuddyInvite::nShoutId, 1)));
}

TEST_F(PokerGlobalDataTest, PageCallsTakeTheWayThatTheLaunchParametersChose)
{
    PokerGlobalData data;
    QStringList heard;
    const auto note = [&](QString way) {
        // The way is captured by copy because the returned function outlives the parameter, while
        // heard is shared by reference.
        return [&, way](const HostPage::Arguments& arguments) { heard.append(way + Value::list(arguments).toText()); };
    };
    data.page.addFunction(u"toggleWSOPEntry"_s, note(u"direct "_s));
    data.connectionOut.addFunction(u"callFBJS"_s, note(u"bridge "_s));

    data.JSCall_SignUpWSOP(true); // not a network with feeds
    data.sn_id = SN_FACEBOOK;
    // With false as its first argument the call passes on just 0, and the other four numbers are
    // left out.
    data.JSCall_SignUpWSOP(false, 1, 3, 500, 2);
    data.EnsurePHPPopupsAreClosed(); // the page has no such function
    data.jsCallType = u"none"_s;
    data.JSCall_SignUpWSOP(true);
    data.jsCallType = u"fbbridge"_s;
    data.JSCall_SignUpWSOP(true); // the bridge is not open
    // Naming the outgoing connection opens the bridge. The function name then travels as the first
    // argument, ahead of 1 for true and the four numbers.
    data.connectionNameOut = u"out"_s;
    data.JSCall_SignUpWSOP(true, 1, 3, 500, 2);

    EXPECT_THAT(heard, ElementsAre("direct 0", "bridge toggleWSOPEntry,1,1,3,500,2"));
}

TEST_F(PokerGlobalDataTest, TheConfigurationGivesTextsBySectionAndKey)
{
    PokerGlobalData data;
    data.assignConfig(*smartfox::readXml(u"<c><tm title='Chips'><more text='x'/></tm></c>"_s));
    EXPECT_EQ(data.configText(u"tm"_s, u"title"_s), "Chips");
    // A dot in the section name steps down into a nested element.
    EXPECT_EQ(data.configText(u"tm.more"_s, u"text"_s), "x");
    EXPECT_FALSE(data.configText(u"tm"_s, u"message"_s));
    // An empty configuration replaces the earlier one, so texts found before are gone.
    data.assignConfig({});
    EXPECT_FALSE(data.configText(u"tm"_s, u"title"_s));
}

} // namespace
} // namespace holdem
