/*
 * Checks what login, refresh and friend messages do to the player's data, the friends store and
 * the running text. The fixture enters the lobby first, so a test starts with a connected client
 * and no requests noted. Messages are mostly handed straight to the client through receive(),
 * while sent() collects what the client asked of the scripted server. The presence test adds a
 * second server and a bridge between it and the store.
 */
#include "poker/client/ClientTest.h"
#include "toolkit/RunningText.h"

namespace holdem {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

struct AccountTest : ClientTest {
    AccountTest() { enterLobby(); }

    // Looked up afresh at each call, because a login replaces the whole model and a kept reference
    // would dangle.
    const QList<UserPresence>& friends() const { return control().quadrinModel().friendsList; }
};

TEST_F(AccountTest, TheMinuteRefreshBringsTheChipsAndLeavesAVipAVip)
{
    RLogin login;
    login.points = 100;
    login.isVip = true;
    login.jt = u"J2"_s;
    login.gamechat = u"2"_s;
    login.kturn = u"9"_s;
    receive(login);
    // Drops the requests noted so far, so that only those of the timer are counted below.
    sent();

    clock.advance(59s);
    EXPECT_THAT(sent(), IsEmpty());
    // 59 s and 61 s make 120 s, so the one-minute timer has fired twice, at 60 s and at 120 s.
    clock.advance(61s);
    EXPECT_THAT(sent(), ElementsAre("cekUserData", "cekUserData"));

    RLogData refresh;
    // Too large for 32 bits, so a narrowing anywhere on the way would show.
    refresh.points = 8'000'000'001;
    refresh.deposit = 7;
    refresh.rejoinRoom = 4;
    receive(refresh);
    // The 5 replaces the 9 that the login gave as kturn; the value that is not a number must leave
    // the points alone.
    receive(RGiftTooExpensive{5, kNaN});
    const PokerGlobalData& data = pgData();
    EXPECT_THAT(std::tie(data.points, data.deposit, data.rejoinRoom, data.isVip, data.jt, data.gamechat, data.kturn),
                FieldsAre(8'000'000'001, 7, 4, true, "J2", 2, 5));
}

TEST_F(AccountTest, ALoginReplacesTheFriendsStoreAndARefreshRefillsIt)
{
    const QPointer<QshimModel> first = &control().quadrinModel();
    qsizetype whenReplaced = -1;
    QObject::connect(&control(), &PokerControl::quadrinModelReplaced, [&] { whenReplaced = friends().size(); });

    RLogin login;
    login.flist = {{u"z/1"_s, u"Zed van Dam"_s, 4, u"2"_s}, {u"bob"_s, u"Bob"_s, -1, u"1"_s}};
    receive(login);
    EXPECT_TRUE(first.isNull());
    // The signal comes after the new store is filled, so a listener can read both friends at once.
    EXPECT_EQ(whenReplaced, 2);
    // Only the second word of the name becomes the last name, and the slash in the id is escaped
    // in the picture's address.
    EXPECT_THAT(friends().at(1), FieldsAre("z/1", 1, "2", 4, "NAMA TABLE", "Zed", "van", "n/a",
                                           "http://pictures/avatar/z/z%2F1.jpg", "", "", "2"));

    QList<qsizetype> sizes;
    QObject::connect(&control().quadrinModel(), &QshimModel::friendsUpdated, [&](const QList<UserPresence>& list) {
        sizes.append(list.size());
        EXPECT_EQ(pgData().nQuadrinFriends, list.size());
    });
    RLogData refresh;
    refresh.flist = login.flist;
    receive(refresh);
    pgData().serverId = u"3"_s;
    receive(RNewBuddy{u"amy"_s, u"Amy Li"_s});
    // The refresh empties the store and adds its two friends one by one, giving 0, 1, 2; the new
    // buddy makes 3.
    EXPECT_THAT(sizes, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(friends().at(0), FieldsAre("amy", 1, "3", 0, "Lobby", "Amy", "Li", "n/a",
                                           "http://pictures/avatar/a/amy.jpg", "", "", ""));
    EXPECT_THAT(pgData().aFriendQids, ElementsAre("z/1", "bob"));

    pgData().quadrinFriendsLimit = 1;
    EXPECT_EQ(control().friends().viewerPresence().sFriendIds, "z/1");
}

TEST_F(AccountTest, ANetworkIsNamedOnlyWhenTheLaunchParametersNameIt)
{
    EXPECT_EQ(control().getNetworkName({}), "n/a");
    pgData().nids = u"4,5"_s;
    pgData().nnames = u"North,South"_s;
    // The order of the argument decides: 9 is unknown, 5 is second in nids and so gives South, and
    // 4 is not reached.
    EXPECT_EQ(control().getNetworkName(u"9,5,4"_s), "South");
    EXPECT_EQ(control().getNetworkName(u"9"_s), "n/a");
}

TEST_F(AccountTest, APresenceBridgeHearsOfTheViewerAndUpdatesTheStore)
{
    FakeGameServer service;
    service.silent = true;
    FriendKeeping& keeping = control().friends();
    keeping.refill({{u"bob"_s, u"Bob"_s, 3, u"1"_s}, {u"cy"_s, u"Cy"_s, 3, u"1"_s}});
    UserPresence viewer = keeping.viewerPresence();
    QshimController bridge({service.host(), service.port()}, viewer);
    keeping.quadrinControl = &bridge;
    // The listeners are attached before the bridge connects, so that nothing it reports is missed.
    keeping.onInitQuadrinListeners();
    bridge.connect();
    ASSERT_TRUE(waitUntil([&] { return bridge.isConnected() && service.connectionCount() == 1; }));

    pgData().serverId = u"2"_s;
    pgData().gameRoomId = 9;
    pgData().rejoinRoom = -1;
    keeping.quadrinUpdateStakes(u"5"_s);
    keeping.quadrinUpdateUser();
    service.pushFrame(u"updateNotify bob 1%208%20Ruby"_s);
    service.pushFrame(u"pres cy 1 off"_s);
    service.settle();
    // The stakes update carries gameRoomId, 9, and the stakes; the user update carries rejoinRoom,
    // -1. Spaces travel as %20.
    EXPECT_THAT(service.frames, ElementsAre("1 update ann both gameInfo:2%209%20n%2Fa%205",
                                            "1 update ann both gameInfo:2%20-1%20n%2Fa"));
    EXPECT_THAT(friends(), ElementsAre(testing::Field(&UserPresence::nRoomId, 8)));

    service.dropConnection();
    EXPECT_TRUE(waitUntil([this] { return friends().isEmpty(); }));
}

TEST_F(AccountTest, TheRunningTextIsPlainWrapsAroundAndRestartsWithEachRefresh)
{
    const RunningText& strip = loader->runningText();
    const auto place = [&strip] { return strip.x() + strip.childNamed(u"run_txt")->x(); };
    RLogData refresh;
    refresh.usersText = u"<b>"_s + QString(37, u'x');
    receive(refresh);
    clock.advance(508 * 50ms);
    // The text moves 2.5 units every 50 ms: 1000 - 508 * 2.5 = -270. One more step wraps it to
    // 1000, and 10 s later it is at 500.
    EXPECT_EQ(place(), -270);
    clock.advance(50ms);
    EXPECT_EQ(place(), 1000);

    clock.advance(10s);
    receive(RLogData{});
    EXPECT_EQ(place(), 500) << "an answer without a text leaves the strip alone";
    EXPECT_EQ(driver.textOf(u"run_txt"_s), *refresh.usersText);
    receive(refresh);
    EXPECT_EQ(place(), 1000);
}

} // namespace
} // namespace holdem
