/*
 * Checks the lobby's data without any view: how a room becomes a row of texts, how rows are picked
 * by mode, sorted and filtered, and how players and friends become tiles. Rooms come from short
 * sketches whose unset fields take defaults, so each test names just the values that matter to it.
 * Most results are compared as a string of row ids, which shows selection and order together.
 */
#include "poker/lobby/LobbyModel.h"

#include "poker/lobby/RoomFilter.h"
#include "poker/lobby/Rooms.h"
#include "poker/protocol/messages/LobbyMessages.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace holdem {
namespace {

using testing::ElementsAre;

QString idsOf(const QList<GridRoomItem>& rows)
{
    QString ids;
    // The ids are run together without a separator, so they read clearly only while each has one
    // digit.
    for (const GridRoomItem& row : rows)
        ids += row.text(u"ID");
    return ids;
}

TEST(GridRoomItem, GroupsBuyInsButNeitherBlindsNorJackpot)
{
    const GridRoomItem cash(*room({.players = 3, .bigBlind = 2000, .maxBuyin = 1e12, .jackpot = 1234567}), true);
    // Buy-ins get thousands separators, while blinds and jackpot in the lines below stay plain
    // digits.
    EXPECT_EQ(cash.text(u"Max"), "20,000 / 1,000,000,000,000");
    EXPECT_EQ(cash.text(u"Stakes"), "1000 / 2000");
    EXPECT_EQ(cash.text(u"Players"), "3 / 9");
    EXPECT_EQ(cash.text(u"Jackpot"), "1234567");

    const GridRoomItem tournament(*room({}), false);
    EXPECT_EQ(tournament.text(u"Fee"), "100 + 10");
    EXPECT_EQ(tournament.text(u"Status"), "Running");

    // Whole numbers have no decimals and fractions get two, where 12.345 gives 12.34 and not
    // 12.35. The sign does not count as a digit, so -250 has no comma. NaN becomes 0.
    const std::pair<double, const char*> groupings[] = {{100, "100"},         {1000, "1,000"},   {123456, "123,456"},
                                                        {1234.5, "1,234.50"}, {12.345, "12.34"}, {-250, "-250"},
                                                        {-2500, "-2,500"},    {kNaN, "0"}};
    for (const auto& [value, text] : groupings)
        EXPECT_EQ(GridRoomItem::gridComma(value), text);
}

TEST(GridRoomItem, ShowsANumberThatTheServerGarbledAs0)
{
    for (const char* number : {"x", "NaN", "1e999", "inf"}) {
        const QString text = u"Onyx,%1,0,9,%1,50,100,Challenge,0,0,20000,%1,0,a/b,1,Public,1,0,%1,null,0,"_s;
        // One arg() call fills every %1, so number, id and both player counts are garbled
        // together. 1e999 is too large for a double and must end as 0 like the words.
        const GridRoomItem row(*RoomItem::fromText(text.arg(QLatin1String(number))), true);
        EXPECT_EQ(row.text(u"NO") + u' ' + row.text(u"ID") + u' ' + row.text(u"Players"), "0 0 0 / 0") << number;
    }
}

TEST(GridRoomItem, StatusTellsWhetherAndByWhomATableIsRented)
{
    // At 650 the owner's name is the status, and both an empty owner and the word "null" mean that
    // the table is free. At 800 the owner is ignored. Status 2 gives Close even without an owner.
    const std::pair<RoomSketch, const char*> cases[] = {
        {{.pubId = 650}, "Available"},
        {{.pubId = 650, .owner = u"null"_s}, "Available"},
        {{.pubId = 650, .owner = u"host7"_s}, "host7"},
        {{.pubId = 800, .owner = u"host7"_s}, "Open"},
        {{.status = u"2"_s, .pubId = 650}, "Close"},
    };
    for (const auto& [sketch, status] : cases)
        EXPECT_EQ(GridRoomItem(*room(sketch), true).Status, status);
}

TEST(LobbyModel, ListsTheTablesOfItsModeAndKnowsThemAll)
{
    // Two rooms share id 1. Both appear as rows in the Challenge list, while the lookup by id
    // keeps the later one, Twin. The game type matches in any case, and a fast tournament is
    // listed under Fast and not under Tournament.
    const RoomList rooms{room({.id = 1, .gameType = u"CHALLENGE"_s}),
                         room({.id = 2, .gameType = u"Tournament"_s}),
                         room({.id = 3, .tableType = u"Fast"_s, .gameType = u"Tournament"_s}),
                         room({.id = 4, .tableType = u"Private"_s}),
                         room({.id = 5, .tableType = u"VIP"_s}),
                         room({.id = 1, .name = u"Twin"_s})};
    using enum DisplayMode;
    for (const auto& [mode, ids] :
         {std::pair{Challenge, "11"}, {Tournament, "2"}, {Fast, "3"}, {Private, "4"}, {Vip, "5"}, {Shootout, ""}}) {
        LobbyModel model{.sLobbyMode = mode};
        model.updateRoomList(rooms);
        EXPECT_EQ(idsOf(model.lobbyGridData), ids);
        // Holds in every mode, also in Shootout, whose list is empty: the lookup covers all rooms
        // and not just the listed ones.
        EXPECT_EQ(model.aRoomsById.value(1)->roomName, "Twin");
    }
}

TEST(LobbyModel, SortsByValueAndBreaksTiesTheSameWayInBothDirections)
{
    LobbyModel model{.sLobbyMode = DisplayMode::Challenge};
    const RoomList rooms{
        room({.id = 4, .name = u"beta"_s, .players = 2, .maxBuyin = 9'000, .jackpot = kNaN}),
        room({.id = 3, .name = u"Zeta"_s, .players = 2, .bigBlind = 1000, .maxBuyin = 100'000, .jackpot = 5}),
        room({.id = 2, .name = u"Alpha"_s, .players = 10, .bigBlind = 50, .status = u"0"_s}),
        room({.id = 1, .name = u"Gamma"_s, .players = 2, .maxBuyin = 9'000, .jackpot = 40}),
    };
    model.updateRoomList(rooms);
    EXPECT_EQ(idsOf(model.lobbyGridData), "2314");

    // By ascending players the three rooms with 2 come as 3, 1, 4 before the room with 10, and the
    // default order keeps that same 3, 1, 4 after it. Rooms 1 and 4 tie on Max and also keep their
    // order both ways. Names sort with capitals first, so beta ends up behind Zeta.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"Players", false, "3142"}, {"Max", true, "3214"},      {"Max", false, "1423"},   {"Min", false, "2143"},
        {"Stakes", true, "3142"},   {"Jackpot", false, "4231"}, {"Status", true, "3142"}, {"Room", false, "2134"},
        {"NO", true, "4321"},       {"ID", false, "4321"},
    };
    for (const auto& [field, descending, ids] : cases) {
        model.sortTables(QString::fromLatin1(field), descending);
        // The chosen order has to survive a fresh room list, so the rows are rebuilt before they
        // are checked.
        model.updateRoomList(rooms);
        EXPECT_EQ(idsOf(model.lobbyGridData), ids) << field;
    }
}

TEST(RoomFilter, HidesFullCashTablesAndRunningTournaments)
{
    const auto rowsOf = [](bool cash) {
        return QList{GridRoomItem(*room({.id = 1, .status = u"0"_s}), cash),
                     GridRoomItem(*room({.id = 2, .players = 8}), cash),
                     GridRoomItem(*room({.id = 3, .players = 9, .status = u"0"_s}), cash)};
    };
    EXPECT_EQ(idsOf(RoomFilter{}.apply(rowsOf(true))), "123");
    // Room 2 has the default status, which is running, and is hidden by the default filter. The
    // same room passes as a cash table.
    EXPECT_EQ(idsOf(RoomFilter{}.apply(rowsOf(false))), "13");
    // For cash tables this drops empty room 1 and full room 3. Fullness does not hide a
    // tournament, so room 3 stays there and the result is 23.
    const RoomFilter both{.hideEmpty = true, .hideFull = true, .hideRunning = false};
    EXPECT_EQ(idsOf(both.apply(rowsOf(true))), "2");
    EXPECT_EQ(idsOf(both.apply(rowsOf(false))), "23");
}

TEST(LobbyModel, MakesTilesOfSeatedPlayersAndFriends)
{
    LobbyModel model;
    // Players come back sorted by name, so Bartholomew is first. His label is cut after 16
    // characters, and the encoded colon in Zoe's picture address is decoded.
    model.updatePlayerList({{{u"Zoe"_s, 1500, u"http%3A//x/z.jpg"_s}, {u"Bartholomew Kuma Jr"_s, 20, {}}}});
    ASSERT_EQ(model.seatedPlayersGridData.size(), 2);
    EXPECT_EQ(model.seatedPlayersGridData[0].label, "Bartholomew Kuma...\n20");
    EXPECT_EQ(model.seatedPlayersGridData[0].source, "images/avatar_default.jpg");
    EXPECT_EQ(model.seatedPlayersGridData[1].label, "Zoe\n1,500");
    EXPECT_EQ(model.seatedPlayersGridData[1].source, "http://x/z.jpg");

    // Pairs the type name with server id 2. Friends on server 1 have no type and get an empty
    // status.
    model.setServerTypeList({u"vip"_s}, {u"2"_s});
    QList<UserPresence> friends{
        {.nServerId = u"1"_s, .nRoomId = 4, .sFirstName = u"Cy"_s, .sLastName = u"A"_s},
        {.nServerId = u"1"_s, .nRoomId = 4, .sFirstName = u"bo"_s, .sLastName = u"Featherstone"_s},
        {.nServerId = u"2"_s, .nRoomId = -1, .sFirstName = u"Di"_s, .sLastName = u"B"_s},
        {.nServerId = u"2"_s, .nRoomId = 4, .sFirstName = u"Ed"_s, .sLastName = u"C"_s}};
    model.quadrinUpdateFriends(friends);
    QStringList tiles;
    for (const FriendTile& tile : model.friendsObj)
        tiles.append(tile.label + u'|' + tile.playStatus);
    // The tiles come in reverse of the given order. Room -1 shows as Texas room although its
    // server is Vip. Friend names are cut after 14 characters, which is shorter than for seated
    // players.
    EXPECT_THAT(tiles, ElementsAre("Ed C|Vip", "Di B|Texas room", "bo Featherston...|", "Cy A|"));
    // The call writes the default picture back into the caller's own list.
    EXPECT_EQ(friends[0].sPicURL, "images/avatar_default.jpg");
}

} // namespace
} // namespace holdem
