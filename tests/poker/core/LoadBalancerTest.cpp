/*
 * Feeds the balancer status lists as text and checks which server it writes into the shared
 * PokerGlobalData. A list is parsed line by line, the candidates are narrowed by the player's
 * mode, language and round, and the outcome is announced by onServerChosen or findServerError. The
 * first two tests hand the list over directly; the last one fetches it over HTTP and keeps one
 * balancer through several fetches, because it remembers servers between them.
 */
#include "poker/core/LoadBalancer.h"

#include "poker/core/PokerGlobalData.h"
#include "support/Environment.h"
#include "support/FakeWebServer.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace holdem {
namespace {

using testing::ElementsAre;
using testing::Field;

/// A status list from lines of "type users [status [language]]". The ids count from 1, and each server holds 100 users.
QString statusList(const QStringList& servers)
{
    QString list;
    for (int id = 1; const QString& server : servers) {
        const QStringList words = server.split(' ');
        // The numbers are passed as strings so that all five places are filled in one call; with
        // chained calls, a % in an inserted value could be taken for a place.
        list += u"id=%1,name=Casino %1,ip=10.0.0.%1,maxUsers=100,type=%2,uCount=%3,status=%4,langPref=%5\n"_s.arg(
            QString::number(id++), words[0], words[1], words.value(2, "OK"), words.value(3, "EN"));
    }
    return list;
}

TEST(LoadBalancer, ChoosesByModeThenByLoad)
{
    using State = PokerGlobalData;
    const auto asItIs = [](State&) {};
    const auto inRoundTwo = [](State& state) {
        state.dispMode = DisplayMode::Shootout;
        state.soRound = 2;
    };
    // Asks for a server by id. That overrides load and status, so server 2 is taken with 500 users
    // and Down; if the id is not listed, the usual choice applies.
    const auto goingBackToTwo = [](State& state) {
        state.joinPrevServ = true;
        state.newServerId = "2";
    };
    // The last two entries test status: special1 is chosen by name although Down, while the empty
    // vip server that is Down loses to the one with 9 users.
    const QStringList kinds{"normal 1", "vip 9", "sitngo 9", "tourney 9", "special1 9 Down", "vip 0 Down"};
    // In the load cases 50 users beat 51, and the later of two equals wins. A server with 100 of
    // 100 is still open, one with 101 is not. Preferred outranks type and load. A German player
    // gets the German server at 90 but falls back to English when it has 101, whereas an English
    // player is not sent to a German one. In round 2, shootout2 comes first, then shootout3 before
    // 4 or 1, and a normal server is no substitute.
    const struct {
        QStringList servers;
        void (*prepare)(State&);
        const char* choice;
    } cases[] = {
        {{"normal 50", "normal 50", "normal 51"}, asItIs, "2 TexasHoldemUp"},
        {{"normal 100", "normal 101", "normal 0 Down"}, asItIs, "1 TexasHoldemUp"},
        {{"normal 101", "vip 0", "normal 0 OK de"}, asItIs, "none"},
        {{"normal 0", "vip 500 Preferred", "normal 0 Preferred"}, asItIs, "2 PokerVIP"},
        {{"normal 0", "normal 90 OK de"}, [](State& state) { state.lang = "de"; }, "2 TexasHoldemUp"},
        {{"normal 0", "normal 101 OK de"}, [](State& state) { state.lang = "de"; }, "1 TexasHoldemUp"},
        {kinds, [](State& state) { state.dispMode = DisplayMode::Vip; }, "2 PokerVIP"},
        {kinds, [](State& state) { state.dispMode = DisplayMode::Tournament; }, "3 PokerSitNGo"},
        {kinds, [](State& state) { state.tourneyId = 0; }, "4 PokerTourney"},
        {kinds, [](State& state) { state.server_type = "special1"; }, "5 TexasSpecial"},
        {{"shootout3 0", "shootout2 90"}, inRoundTwo, "2 PokerShootout"},
        {{"shootout1 0", "shootout4 0", "shootout3 90", "shootout2 101"}, inRoundTwo, "3 PokerShootout"},
        {{"shootout1 90", "shootout 0"}, inRoundTwo, "1 PokerShootout"},
        {{"normal 0", "shootout2 0 Down"}, inRoundTwo, "none"},
        {{"normal 0", "shootout2 500 Down"}, goingBackToTwo, "2 TexasHoldemUp"},
        {{"normal 0"}, goingBackToTwo, "1 TexasHoldemUp"},
    };
    const Environment environment;
    for (const auto& [servers, prepare, choice] : cases) {
        // The balancer writes its choice into the state, so a fresh one keeps cases from affecting
        // each other.
        State state;
        prepare(state);
        LoadBalancer balancer(state);
        QStringList outcomes;
        QObject::connect(&balancer, &LoadBalancer::onServerChosen,
                         [&] { outcomes << state.serverId + ' ' + state.sZone; });
        QObject::connect(&balancer, &LoadBalancer::findServerError, [&] { outcomes << "none"; });

        balancer.onServerStatus({true, statusList(servers)});

        EXPECT_THAT(outcomes, ElementsAre(choice)) << qPrintable(servers.join(", "));
        // The wish to go back is used up by one choice, whether or not the server was found.
        EXPECT_FALSE(state.joinPrevServ);
    }
}

TEST(LoadBalancer, ReadsEachLineOnItsOwn)
{
    const Environment environment;
    PokerGlobalData state;
    LoadBalancer balancer(state);
    const QSignalSpy errors(&balancer, &LoadBalancer::serverListError);

    // The first server has no address and cannot be chosen, but its 7 users count: 7 + 5 = 12. A
    // value ends at a second equals sign, so "Two=2" becomes "Two". The last line has no line
    // break and is ignored, which is why its Preferred status does not win.
    balancer.onServerStatus({true, "# a comment\r\n\r\n"
                                   "id=1,name=No address,uCount=7,status=OK,type=vip,colour=red\r\n"
                                   "id=2,name=Two=2,ip=b,uCount=5,maxUsers=9,status=OK,type=normal,langPref=en\r\n"
                                   "id=3,name=No line break,ip=c,uCount=1,maxUsers=9,status=Preferred,type=normal"});

    EXPECT_EQ(state.serverName + ' ' + state.ip, "Two b");
    EXPECT_EQ(state.usersOnline, 12);
    EXPECT_EQ(errors.size(), 2) << "the blank line and the colour";
    EXPECT_EQ(balancer.servers().size(), 2);
    EXPECT_THAT(balancer.aServerList(), ElementsAre(Field(&ServerStatus::id, "2")));
}

TEST(LoadBalancer, FetchesTheListAndRemembersServersAcrossFetches)
{
    const Environment environment;
    const Http http;
    FakeWebServer web;
    PokerGlobalData state;
    state.sServerStatusURL = web.address("/status");
    LoadBalancer balancer(state);
    const auto fetchUntil = [&balancer](auto signal) {
        // The spy has to exist before the fetch starts, or an early signal would be missed.
        const QSignalSpy spy(&balancer, signal);
        balancer.chooseBestServer();
        return waitUntil([&spy] { return !spy.isEmpty(); });
    };
    // The address has no answer set up yet, so this fetch must end in an error.
    ASSERT_TRUE(fetchUntil(&LoadBalancer::serverStatusError));

    web.answer("/status", statusList({"normal 0", "normal 50"}).toUtf8());
    // After a deliberate disconnect the list is still parsed, but no server is chosen and the id
    // stays empty.
    state.bUserDisconnect = true;
    ASSERT_TRUE(fetchUntil(&LoadBalancer::onParseServerList));
    EXPECT_EQ(state.serverId, "");

    state.bUserDisconnect = false;
    balancer.addPrevServerId("1");
    balancer.addPrevServerId("9");
    // "01" is meant to hit server 1, so ids are matched as numbers and not as text. Server 2 is
    // then chosen although 1 is emptier.
    balancer.addConnFail("01");
    ASSERT_TRUE(fetchUntil(&LoadBalancer::onServerChosen));
    EXPECT_EQ(state.serverId, "2");
    // This is the count of the latest list, 0 + 50; the earlier fetch of the same list is not
    // added to it.
    EXPECT_EQ(state.usersOnline, 50);
    // A type without a remembered server gives "-1", and an id that is not known gives an empty
    // type. Server 9 was remembered above but is in no list.
    EXPECT_THAT((QStringList{balancer.getPrevServerOfType("normal"), balancer.getPrevServerOfType("vip"),
                             balancer.getServerType("2"), balancer.getServerType("9")}),
                ElementsAre("1", "-1", "normal", ""));
}

} // namespace
} // namespace holdem
