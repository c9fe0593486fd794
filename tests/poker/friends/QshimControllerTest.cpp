/*
 * Exercises the presence client in both directions against a fake service: the command frames it
 * sends, and the signals it raises from the reports it receives. The fixture turns every signal
 * into one line of text in a shared list. Commands given before open() wait inside the client, so
 * several tests issue them first and then read the frames that arrive in a burst.
 */
#include "poker/friends/QshimController.h"

#include "platform/core/Convert.h"
#include "support/Environment.h"
#include "support/FakeGameServer.h"

#include <gmock/gmock.h>

namespace holdem {
namespace {

using testing::ElementsAre;

struct PresenceBridge : testing::Test, Environment {
    PresenceBridge()
    {
        service.silent = true;
        // Each line holds the kind, id, server, room, room description, stakes, first name, last
        // name, picture and networks, joined by bars. Empty fields remain as neighbouring bars.
        const auto note = [this](auto signal, const QString& kind) {
            QObject::connect(&bridge, signal, [this, kind](const UserPresence& one) {
                heard.append(QStringList{kind, one.sQid, one.nServerId, numberText(one.nRoomId), one.sRoomDesc,
                                         one.tableStakes, one.sFirstName, one.sLastName, one.sPicURL, one.sNetworkIds}
                                 .join(u'|'));
            });
        };
        note(&QshimController::friendAdded, u"+friend"_s);
        note(&QshimController::friendRemoved, u"-friend"_s);
        note(&QshimController::networkAdded, u"+net"_s);
        note(&QshimController::networkRemoved, u"-net"_s);
        note(&QshimController::updated, u"update"_s);
        QObject::connect(&bridge, &QshimController::tableInvitation,
                         [this](const auto& invitation) { heard.append(u"invited by "_s + invitation.fromUserId); });
    }

    void open()
    {
        bridge.connect();
        // Both ends must agree on the connection, since the client can be connected before the
        // service has counted it. Settling then lets the waiting frames arrive.
        ASSERT_TRUE(waitUntil([this] { return bridge.isConnected() && service.connectionCount() == 1; }));
        service.settle();
    }

    FakeGameServer service;
    UserPresence viewer{.sQid = u"77"_s,
                        .nGameId = 1,
                        .nServerId = u"2"_s,
                        .sRoomDesc = u"Texas room"_s,
                        .sFirstName = u"Player"_s,
                        .sFriendIds = u"5,6"_s};
    // Takes its address from service and its player from viewer, so both must be declared before
    // it.
    QshimController bridge{{service.host(), service.port(), u"key:99"_s}, viewer};
    QStringList heard;
};

TEST_F(PresenceBridge, SendsTheLastWaitingUpdateFirstAndNoForgedWords)
{
    bridge.sendTableInvitation(u"5"_s);
    // Spaces separate the words of a frame, so an id with a space would add a command word. This
    // id, the one with a null character and the empty one are all refused.
    bridge.sendTableInvitation(u"5 quit"_s);
    bridge.sendTableInvitation(u"5"_s + QChar::Null + u"quit"_s);
    bridge.sendTableInvitation({});
    bridge.updateGameInfo(2, 12, u"n/a"_s);
    // Replaces the waiting update for room 12, and goes out ahead of the older invitation.
    bridge.updateGameInfo(2, 14, u"n/a"_s, u"5/10"_s);
    bridge.disconnect();
    open();
    // Given after quit has been sent, this update leaves no frame.
    bridge.updateGameInfo(2, 14, u"Ruby"_s, u"5/10"_s);
    service.settle();
    // The whereabouts are joined by spaces and then encoded as one word: "2 14 n/a 5/10" becomes
    // 2%2014%20n%2Fa%205%2F10.
    EXPECT_THAT(service.frames, ElementsAre("1 update 77 both gameInfo:2%2014%20n%2Fa%205%2F10",
                                            "1 ochat private 5 tableInvitation", "quit"));
}

TEST_F(PresenceBridge, AWaitingSessionCarriesTheWhereaboutsInPlaceOfUpdates)
{
    viewer.sFriendIds = u"5,x y,6"_s;
    bridge.startSession();
    // With a session waiting, this goes into its gameInfo word and makes no update frame of its
    // own.
    bridge.updateGameInfo(3, 12, u"Ruby"_s);
    open();
    // The id "x y" is left out of the friend list, and the empty last name is written as n/a. The
    // empty stakes leave the encoded space at the end. The token "key:99" is split at the colon
    // into SKEY and timestamp.
    EXPECT_THAT(service.frames, ElementsAre("3 session 77 1 5,6 n/a n/a name:Player%20n%2Fa "
                                            "gameInfo:3%2012%20Ruby%20 SKEY:key timestamp:99"));

    bridge.bind({service.host(), service.port(), u"key:99"_s}, viewer);
    // Binding the same token again gives no reason to reconnect, while a token with a new number
    // does.
    EXPECT_FALSE(bridge.doReconnect());
    bridge.bind({service.host(), service.port(), u"key:100"_s}, viewer);
    EXPECT_TRUE(bridge.doReconnect());
}

TEST_F(PresenceBridge, ReadsEachReportAndSkipsTheMalformed)
{
    // Pairs a message with the line it should produce, or with nothing if it is malformed. In the
    // presLogon row the details are decoded twice: first into A%20B&p&2%203%20R, which is split at
    // each ampersand, and then part by part. In the first groupIdList row the viewer's own id 77
    // and the entry with too few fields are skipped, which leaves player 8 of group n1.
    const std::pair<const char*, const char*> cases[] = {
        {"pres 5 1 on Zo%C3%AB%20Lee p.jpg 2%2012%20Ruby%205%2F10", "+friend|5|2|12|Ruby|5/10|Zoë|Lee|p.jpg|"},
        {"pres 5 1 on n/a%20n/a p n/a%20n/a%20n/a", "+friend|5|-1|-1|Texas room||||p|"},
        {"pres 5 1 on Zo%C3%AB p eu:3%204%20Texas%20room", "+friend|5|3|4|Texas|room|Zo%C3%AB||p|"},
        {"pres 5 1 off", "-friend|5|-1|-1|Lobbyza|||||"},
        {"groupIdList 2 broken:::n1::77&Me&p&x,short&S,8&A%20B&p&x", "+net|8|-1|-1|Lobbyza||A|B|p|n1"},
        {"presLogon 8 n1 A%2520B%26p%262%25203%2520R", "+net|8|2|3|R||A|B|p|n1"},
        {"presLogoff 8", "-net|8|-1|-1|Lobbyza|||||"},
        {"updateNotify 5 2%20-1%20Hall", "update|5|2|-1|Hall|||||"},
        {"ichat private 5 tableInvitation", "invited by 5"},
        {"ichat private 5 hello", ""},
        {"", ""},
        {"pres 5 1 on Ann", ""},
        {"updateNotify 5 2%2", ""},
        {"updateNotify 5 %C3", ""},
        {"presLogon 8 n1 %zz", ""},
        {"groupIdList", ""},
    };
    open();
    for (const auto& [message, report] : cases) {
        service.pushFrame(QString::fromUtf8(message));
        service.settle();
        // The exchange empties the list, so a line left by one message cannot be counted for the
        // next.
        EXPECT_EQ(std::exchange(heard, {}).join(u'\n'), QString::fromUtf8(report)) << message;
    }
}

TEST_F(PresenceBridge, ALossClearsAndCommandsWaitForTheNextConnection)
{
    bool cleared = false;
    QObject::connect(&bridge, &QshimController::cleared, [&] { cleared = true; });
    open();
    service.dropConnection();
    ASSERT_TRUE(waitUntil([&] { return cleared; }));
    // Sent while there is no connection, so it must survive until the second open().
    bridge.sendTableInvitation(u"5"_s);
    open();
    EXPECT_THAT(service.frames, ElementsAre("1 ochat private 5 tableInvitation"));
}

} // namespace
} // namespace holdem
