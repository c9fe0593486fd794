/*
 * Drives one login and lobby join against fake game and web servers and checks that completion is
 * signalled a single time. The login is sent from inside the connected signal, so connect() starts
 * the whole exchange. From there the test feeds replies by hand and waits on the manager's own
 * step flags before it goes on.
 */
#include "poker/core/LoginConnectionManager.h"

#include "platform/net/Http.h"
#include "poker/core/PokerGlobalData.h"
#include "poker/protocol/requests/LobbyRequests.h"
#include "support/Environment.h"
#include "support/FakeGameServer.h"
#include "support/FakeWebServer.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace holdem {
namespace {

TEST(LoginConnectionManager, CompletesOnceWithTheLastOfTheFourStepsAndTracksOnlyWhenAsked)
{
    Environment environment;
    const Http http;
    FakeWebServer web;
    FakeGameServer server;
    environment.settings.trackingAddress = web.address();
    PokerGlobalData state;
    state.sfhost = server.host();
    state.sfport = QString::number(server.port());
    state.sn_id = SN_FACEBOOK;
    state.fg = "key";
    LoginConnectionManager connection(state);
    QObject::connect(&connection, &LoginConnectionManager::connected, [&] {
        connection.login({"ann", "secret", "Zone"});
    });
    // Both spies are attached before connect(), so no early emission can be missed.
    const QSignalSpy failed(&connection, &LoginConnectionManager::loginFailed);
    const QSignalSpy complete(&connection, &LoginConnectionManager::lobbyJoinComplete);
    const auto reply = [](const char* command) { return Value::object({{"_cmd", command}}); };

    connection.connect();
    ASSERT_TRUE(waitUntil([&] { return connection.sfeRoomList; }));
    EXPECT_THAT(server.logins, testing::ElementsAre(testing::FieldsAre("", "ann", "")));

    // Two logKO replies are pushed in all, this one and the last in the loop below, yet
    // loginFailed is expected once.
    server.push(reply("logKO"));
    server.push(Value::list({"setmod", 0, 1}));
    server.answer("displayRoomList", reply("displayRoomList"));
    connection.getLobbyRooms();
    connection.autoJoin();
    ASSERT_TRUE(waitUntil([&] { return connection.sfeJoinRoom.has_value(); }));
    EXPECT_TRUE(connection.sfeSetMod);
    // Room list, setmod and room join are done here, and the successful login reply is still
    // outstanding.
    EXPECT_TRUE(complete.isEmpty());

    // Set just before the last step, so the request that follows depends on the value at
    // completion, not at login.
    state.trace_stats = 1;
    for (const char* command : {"logOK", "logOK", "logKO"})
        server.push(reply(command));
    server.settle();
    ASSERT_TRUE(waitUntil([&] { return !complete.isEmpty() && http.requestsInFlight() == 0; }));
    EXPECT_EQ(complete.size(), 1);
    EXPECT_EQ(failed.size(), 1);
    ASSERT_EQ(web.requests().size(), 1);
    EXPECT_TRUE(web.requests()[0].variable("item").contains("LoginSuccess_-2:2009-02-06"));
}

} // namespace
} // namespace holdem
