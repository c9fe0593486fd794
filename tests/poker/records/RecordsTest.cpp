/*
 * Checks the records that are built from the server's raw values: a user's id, a card and a room's
 * comma-separated text. The inputs are often short, oversized or no numbers, and the checks fix
 * what a reader of the record then finds.
 */
#include "poker/records/CardData.h"
#include "poker/records/RoomItem.h"
#include "poker/records/User.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace holdem {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsNan;

TEST(User, SplitsTheQidIntoTwoWholeNumbers)
{
    // A part that is missing or no number reads 0, and a third part is ignored. 4294967297 is 2^32
    // + 1 and comes out as 1.
    const std::tuple<const char*, int, int> cases[] = {
        {"1:12345", 1, 12345}, {"ann", 0, 0}, {"777", 777, 0}, {":5", 0, 5}, {"2:3:4", 2, 3}, {"4294967297:1", 1, 1},
    };
    for (const auto& [qid, network, user] : cases)
        EXPECT_THAT(User(qid), FieldsAre(qid, network, user));
}

TEST(CardData, NeverHoldsASuitOrRankThatCouldIndexOutside)
{
    EXPECT_THAT(CardData(14, 3), FieldsAre("14", CardData::Clubs));
    EXPECT_EQ(CardData("10", 0).rank(), 10);
    for (const double bad : {-1.0, 15.0, 1e300, kNaN}) {
        EXPECT_FALSE(CardData(2, bad).hasFace());
        EXPECT_EQ(CardData(bad, 0).rank(), 0);
    }
}

TEST(RoomItem, ReadsEachValueFromItsPosition)
{
    // Positions count from 0: the prizes "a/b" are at 13, the status at 14 and the date at 21. The
    // status "01.0x" is kept as "1", and a value past the date is ignored.
    const RoomItem room = *RoomItem::fromText(
        " High ,1,2,3,4,5,6,Challenge,8,9,50000000000,11,12,a/b,01.0x,Private,16,17,18,ann,501,2010-02-6,extra");

    EXPECT_THAT((QStringList{room.roomName, room.gameType, room._status, room.tableType, room.tabowner}),
                ElementsAre(" High ", "Challenge", "1", "Private", "ann"));
    EXPECT_THAT((QList{room.id, room.users, room.maxUsers, room.players, room.smallBlind, room.bigBlind, room.entryFee,
                       room.hostFee, room.maxBuyin, room.maxPlayers, room.jackpot, room.gid, room.lastPot, room.no}),
                ElementsAre(1, 2, 3, 4, 5, 6, 8, 9, 5e10, 11, 12, 16, 17, 18));
    EXPECT_THAT(room.prizes, ElementsAre("a", "b"));
    EXPECT_EQ(room.minBuyin(), 60);
    EXPECT_EQ(room.expiryDate(), QDate(2010, 2, 6));
}

TEST(RoomItem, DerivesItsStateFromStatusOwnerAndPublicId)
{
    // Behind 14 commas, a tail starts at the status and its last value is the public id. Ids 501
    // and 799 are rentable, 500 and 800 are not. An owner "null" counts as none, and an empty
    // status is neither off nor open.
    const struct {
        const char* tail;
        bool status, open, free, rentable;
    } cases[] = {
        {"0.0,,,,,,500", false, false, true, false},
        {" 1,,,,,null,501", true, true, true, true},
        {"2,,,,,ann,799", true, false, false, true},
        {",,,,,ann,800", true, false, false, false},
    };
    for (const auto& [tail, status, open, free, rentable] : cases) {
        const RoomItem room = *RoomItem::fromText(QString(14, u',') + tail);
        EXPECT_THAT(std::tuple(room.status, room.isOpen(), room.isFree(), room.isRentable()),
                    FieldsAre(status, open, free, rentable))
            << tail;
    }
}

TEST(RoomItem, TakesAShortTextOnlyIfItReachesThePrizes)
{
    // 12 commas make positions 0 to 12, one short of the prizes at 13; the text below has 13
    // commas and just reaches them.
    EXPECT_FALSE(RoomItem::fromText(QString(12, u',')));

    const RoomItem room = *RoomItem::fromText("Short,12abc" + QString(12, u','));
    EXPECT_THAT(std::tuple(room.id, room.bigBlind, room.pubId, room.tableType), FieldsAre(IsNan(), 0, IsNan(), ""));
    EXPECT_FALSE(room.expiryDate().isValid());
}

} // namespace
} // namespace holdem
