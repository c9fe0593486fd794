/*
 * Checks the friend and network lists of the presence model through the signals it raises when
 * they change. Each signal is recorded as the ids of the list it carries, run together, so one
 * short string shows both membership and order.
 */
#include "poker/friends/QshimModel.h"
#include "platform/core/Literals.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace holdem {
namespace {

using testing::ElementsAre;

struct QshimModelTest : testing::Test {
    QshimModelTest()
    {
        // Returns a handler that holds its own copy of the prefix, which tells the network signal
        // from the friend signal.
        const auto note = [this](QString prefix) {
            return [this, prefix](const QList<UserPresence>& players) {
                QString qids = prefix;
                for (const UserPresence& player : players)
                    qids += player.sQid;
                heard.append(qids);
            };
        };
        QObject::connect(&store, &QshimModel::friendsUpdated, note({}));
        QObject::connect(&store, &QshimModel::networkUpdated, note(u"network "_s));
    }

    static UserPresence person(const char* qid, const char* firstName = "")
    {
        return {.sQid = QString::fromUtf8(qid), .sFirstName = QString::fromUtf8(firstName)};
    }

    QshimModel store;
    QStringList heard;
};

TEST_F(QshimModelTest, EachAddSignalsTheListInStableCaseSensitiveOrder)
{
    store.addPlayer(person("1", "Bob"));
    store.addPlayer(person("2", "alice"));
    store.addPlayer(person("3", "Carl"));
    store.addPlayer(person("4", "Bob"));
    store.addPlayer(person("5", "Bo"), QshimModel::List::Network);
    store.clearPlayer();
    store.clearPlayer();
    // Capitals sort before small letters, so alice comes after Carl. The second Bob follows the
    // first, giving 1432. Both clears signal an empty friend list, even the second, which has
    // nothing to remove.
    EXPECT_THAT(heard, ElementsAre("1", "12", "132", "1432", "network 5", "", ""));
}

TEST_F(QshimModelTest, DeleteAndUpdateTouchOnlyTheFirstMatch)
{
    store.addPlayer(person("1", "Ann"));
    store.addPlayer(person("1", "Zed"));
    heard.clear();

    // Room and stakes are taken over but the name is not, so Ann does not become Zoe. Zed, who has
    // the same id, is left alone.
    store.updatePlayer({.sQid = u"1"_s, .nRoomId = 4, .sFirstName = u"Zoe"_s, .tableStakes = u"5/10"_s});
    EXPECT_EQ(store.friendsList[0].sFirstName, "Ann");
    EXPECT_EQ(store.friendsList[0].nRoomId, 4);
    EXPECT_EQ(store.friendsList[0].tableStakes, "5/10");
    EXPECT_EQ(store.friendsList[1].nRoomId, UserPresence::kInLobby);

    store.updatePlayer(person("9"));
    store.deletePlayer(person("9"));
    store.deletePlayer(person("1"));
    // Four calls give three signals, and the ids stay 11 until the last call removes the first of
    // the two.
    EXPECT_THAT(heard, ElementsAre("11", "11", "1"));
    EXPECT_EQ(store.friendsList[0].sFirstName, "Zed");
    EXPECT_TRUE(QshimModel::isPlayerExist(person("1"), store.friendsList));
}

} // namespace
} // namespace holdem
