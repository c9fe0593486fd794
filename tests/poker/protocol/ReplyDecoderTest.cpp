/*
 * Checks how server replies become typed records, from single moves at a table to lobby lists,
 * logins and JSON held in a text. Short replies are written as words split at blanks, and only()
 * demands exactly one record of the named type. Where the transport matters, inEveryForm() writes
 * a value as a data object, as JSON and, if it is flat, as a string frame, then reads it back
 * through the codec before decoding. Limits are tested from both sides: full table messages must
 * survive, oversized ones must be cut, and lobby lists must stay whole.
 */
#include "poker/protocol/ReplyDecoder.h"

#include "platform/core/UrlEscape.h"
#include "platform/smartfox/Codec.h"
#include "poker/protocol/Replies.h"
#include "poker/protocol/decoders/GiftReplies.h"
#include "poker/protocol/decoders/Reading.h"
#include "support/Environment.h"
#include "support/Memory.h"

#include <map>
#include <numeric>

namespace holdem {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::IsNan;

// Shared by the login answer and the refresh, which carry the same account data. Numbers come
// partly as texts and partly as numbers, and the email becomes the record's qid. The friends come
// in runs of four values, so the trailing "cut short" is an unfinished run that must give no
// friend.
Value account(const char* command)
{
    return Value::object({{"_cmd", command},
                          {"email", "ann"},
                          {"name", "Ann Lee"},
                          {"playLevel", "3"},
                          {"points", "98765432109"},
                          {"deposit", 250},
                          {"usersOnline", 41},
                          {"rejoinRoom", -1},
                          {"flist", words("bob Bob 4 2 cut short")}});
}

QString accountFields(const AccountData& data)
{
    return fields(data.qid, data.name, data.playLevel, data.points, data.deposit, data.usersOnline, data.rejoinRoom);
}

// Prints the members in a fixed order, so the place of a wrong value tells which member was
// misread. The pictures' addresses are cut at the question mark because the decoder adds a date
// there; one test compares that part by itself.
QString playerFields(const PokerUser& u)
{
    return fields(u.nSit, u.sUserName, u.nChips, u.sPicURL.section('?', 0, 0), u.qid, u.nTotalPoints, u.nRank,
                  u.sNetwork, u.sTourneyState, u.sPicLrgURL.section('?', 0, 0), u.nAchievementRank, u.sProfileURL,
                  u.nGiftId, u.sStatusText, u.nCurBet, u.bIsVip, u.nPlayLevel, u.nProtoVersion, u.nCapabilities,
                  u.sClientType, u.nFirstTime, u.nHideGifts, u.tJackpot, u.reSit, u.sCity, u.sProv);
}

/// A list whose elements hold their own positions, counted from `zero`.
Value positions(int count, int zero = 0)
{
    Value list;
    for (int position = 0; position < count; ++position)
        list.append(position - zero);
    // Because each element tells its own index, a record's values show where they were read.
    // positions(5, 2) gives -2 -1 0 1 2, which makes the first value after two leading ones 0.
    return list;
}

TEST(ReplyDecoder, ReadsTheMovesOfAHand)
{
    // Whole-number members drop a fraction, 7.9 to 7, while amounts must hold values past 32 bits,
    // such as 5000000000.
    EXPECT_THAT(only<RTurnChanged>("turnChanged r 4 7.9 12 5000000000"), FieldsAre(4, 7, 12, 5e9));
    EXPECT_THAT(only<RPostBlind>("postBlind r 1 50 950"), FieldsAre(1, 50, 950));
    // A card is a rank and a suit. The rank stays a text here, in the flop, street and river and
    // in the hands, but is a number in replayHoles and replayCards; the quoted and bare 14s in
    // this test hold the decoders to that.
    EXPECT_THAT(only<RDealHoles>("dealHoles r 2 14 3 10 0 5"), FieldsAre(2, "14", 3, "10", 0, 5));
    EXPECT_THAT(only<RMarkTurn>("markTurn r 2 3 20"), FieldsAre(2, 3, 20));
    EXPECT_THAT(only<RRaiseOption>("raiseOption r 100 200 9000000000"), FieldsAre(100, 200, 9e9));
    EXPECT_THAT(only<RCallOption>("callOption r 100"), FieldsAre(100));
    EXPECT_THAT(only<RFold>("fold r 8"), FieldsAre(8));
    EXPECT_THAT(only<RCall>("call r 3 0 900"), FieldsAre(3, 0, 900));
    EXPECT_THAT(only<RRaise>("raise r 3 4294967297 1"), FieldsAre(3, 4294967297, 1));
    EXPECT_THAT(only<RAllin>("allin r 3 900 0"), FieldsAre(3, 900, 0));
    EXPECT_THAT(only<RFlop>("flop r 14 3 2 0 11 1"), FieldsAre("14", 3, "2", 0, "11", 1));
    EXPECT_THAT(only<RStreet>("street r 9 2"), FieldsAre("9", 2));
    EXPECT_THAT(only<RRiver>("river r 13 1"), FieldsAre("13", 1));
    EXPECT_THAT(only<RDefaultWinners>("defaultWinner r 2 1200 5 150 60"), FieldsAre(2, 1200, 5, ElementsAre(150, 60)));
    EXPECT_THAT(only<RReplayHoles>("replayHoles r 4 14 1 9 2"), FieldsAre(4, 14, 1, 9, 2));
    EXPECT_THAT(only<RReplayPlayers>("replayPlayers r 0 4 8").sits, ElementsAre(0, 4, 8));
    // The first two values of the inner list are skipped. Of the second card only the rank
    // arrives, and its missing suit must be NaN and not 0, which is a real suit.
    EXPECT_THAT(only<RReplayCards>(words("replayCards r").append(words("x x 14 3 2"))).commCards,
                ElementsAre(FieldsAre(14, 3), FieldsAre(2, IsNan())));
    EXPECT_THAT(only<RAllinWar>(words("allinwar r").append(words("x x 1 14 0 13 1 5 2 2 3 3"))).hands,
                ElementsAre(FieldsAre(1, "14", 0, "13", 1), FieldsAre(5, "2", 2, "3", 3)));
}

TEST(ReplyDecoder, ReadsEachWinnerOfAPot)
{
    // After the two skipped values come the pot's number, the winning hand, and then runs of eight
    // values per winner. The pot numbered 4 reads as 1 because the main pot is numbered 3. The
    // seventh value is split at its colon, so "y" gives a list of one text.
    const Value showdown = Value::list(
        {"x", "x", 4, "91413121110", 2, 6e9, 14, 1, 13, 0, "x:Ah Kh Qh Jh Th", 25, 7, 300, "2", 2, "3", 3, "y", 5});
    const auto winners = only<RWinners>(Value::list({"winners", 1, showdown, 777, words("0 1:Ann:500")}));

    EXPECT_EQ(fields(winners.pot, winners.winningHand, winners.curJackpot, winners.winJackpot),
              "1 91413121110 777 [0 1:Ann:500]");
    EXPECT_THAT(winners.winningHands,
                ElementsAre(FieldsAre(2, 6e9, "14", 1, "13", 0, ElementsAre("x", "Ah Kh Qh Jh Th"), 25),
                            FieldsAre(7, 300, "2", 2, "3", 3, ElementsAre("y"), 5)));
}

TEST(ReplyDecoder, TakesAsManyPotsAsTheCountNamesAndTheListHolds)
{
    // The count is stored as a whole number, while the pots read are limited by both the count and
    // the list. So 2.5 takes two pots, -1 takes none yet stays -1 in the record, and 2147483647
    // stops at the three that are there instead of running past the end.
    const std::pair<QString, const char*> cases[] = {
        {"2", "2 [10 20]"}, {"2.5", "2 [10 20]"}, {"-1", "-1 []"}, {"2147483647", "2147483647 [10 20 30]"}};
    for (const auto& [count, expected] : cases) {
        const auto made = only<RMakePot>(words("makePot r " + count + " 10 20 30"));
        const auto replayed = only<RReplayPots>(words("replayPots r " + count + " 10 20 30"));
        EXPECT_EQ(fields(made.numPots, made.pots), expected);
        EXPECT_EQ(fields(replayed.numPots, replayed.pots), expected);
    }
}

/// The value as the JSON form writes it. A reply's own list, and a collection inside it with named keys, comes as an
/// object with its elements under "0", "1" and so on, as JSON has no list with named keys; a plain list is an array.
QString jsonOf(const Value& value, bool reply = false)
{
    // A text is put between quotes unchanged, so values passed in must hold no quote or backslash,
    // which JSON would need escaped.
    switch (value.kind()) {
    case Value::Kind::Absent:
    case Value::Kind::Null:
        return "null";
    case Value::Kind::Flag:
    case Value::Kind::Number:
        return value.toText();
    case Value::Kind::Text:
        return '"' + value.toText() + '"';
    case Value::Kind::Collection:
        break;
    }
    const bool keyed = reply || !value.fields().empty();
    QStringList members;
    for (qsizetype index = 0; index < value.size(); ++index) {
        // With named keys an absent element can be left out, since the keys of the others still
        // tell their positions. A plain list has to write null in its place, or the elements after
        // it would move up by one.
        if (keyed && value[index].isPresent())
            members << u"\"%1\":%2"_s.arg(index).arg(jsonOf(value[index]));
        else if (!keyed)
            members << jsonOf(value[index]);
    }
    for (const auto& [key, field] : value.fields())
        members << u"\"%1\":%2"_s.arg(key, jsonOf(field));
    return keyed ? '{' + members.join(',') + '}' : '[' + members.join(',') + ']';
}

/// The reply as the client reads it from each form of frame that can carry it. The string form carries only a flat
/// list, and only texts.
std::vector<std::pair<QString, Value>> inEveryForm(const Value& reply, const smartfox::ResponseBound& bound = {})
{
    // A frame that is not read as an extension response gives an absent value. The caller then
    // fails on the comparison or on the missing record, and the trace names the form at fault.
    const auto read = [&bound](const QString& text) {
        const smartfox::Frame frame = smartfox::readFrame(text, bound);
        const auto* response = std::get_if<smartfox::ExtensionResponse>(&frame);
        return response ? response->data : Value();
    };
    std::vector<std::pair<QString, Value>> forms;
    forms.emplace_back("data object", read(smartfox::writeExtensionResponse(reply)));
    forms.emplace_back("JSON", read(R"({"t":"xt","b":{"r":-1,"o":)" + jsonOf(reply, true) + "}}"));
    // A reply with named keys or an inner list has no string form, so such replies are tested in
    // two forms and flat ones in three.
    const bool flat = reply.fields().empty() &&
                      std::ranges::none_of(reply.elements(), [](const Value& v) { return v.isCollection(); });
    if (flat)
        forms.emplace_back("string", read("%xt%" + reply.toTexts().join('%') + '%'));
    return forms;
}

TEST(ReplyDecoder, ReadsNoMoreOfATableThanItsSeatsAndPotsInEveryForm)
{
    const Environment environment;
    // More runs than there are seats or pots, so that the decoder's own limit decides how many are
    // read.
    constexpr int kSent = 40;
    // Runs of `length` values, each opening with its own number, after the values `opening`.
    const auto runs = [](Value opening, int length) {
        // For a length of 3 the runs are 0 101 102, 1 101 102, 2 101 102 and so on. A decoder that
        // took runs of another length would report a 101 or 102 where the next run's number
        // belongs. The opening is taken by value, so the caller's list is not changed.
        for (int run = 0; run < kSent; ++run) {
            opening.append(run);
            for (int value = 1; value < length; ++value)
                opening.append(100 + value);
        }
        return opening;
    };
    const Value winnerList = runs(Value::list({"x", "x", 1, "91413121110"}), 8);
    const Value jackpots = runs(Value::list(), 1);
    struct Case {
        const char* name;
        Value reply;
        std::function<QList<double>(const Value&)> read; ///< the first value of each entry that the reply gives
        qsizetype most;
    };
    const auto firsts = [](const auto& entries, auto first) {
        QList<double> numbers;
        for (const auto& entry : entries)
            numbers.append(double(first(entry)));
        return numbers;
    };
    // Each row gives the oversized reply, a way to get the leading number of every entry, and the
    // limit. The two pot replies with a count announce 1000 pots, so the count alone does not hold
    // them back. The winners reply appears twice because its hands and its jackpots are separate
    // lists with a limit each.
    const Case cases[] = {
        {"updateChips", runs(words("updateChips r"), 3),
         [&](const Value& reply) {
             return firsts(only<RUpdateChips>(reply).playerChips, [](auto& entry) { return entry.sit; });
         },
         kSeatCount},
        {"replayPlayers", runs(words("replayPlayers r"), 1),
         [&](const Value& reply) { return firsts(only<RReplayPlayers>(reply).sits, [](int sit) { return sit; }); },
         kSeatCount},
        {"allinwar", Value::list({"allinwar", "r", runs(Value::list({"x", "x"}), 5)}),
         [&](const Value& reply) {
             return firsts(only<RAllinWar>(reply).hands, [](auto& entry) { return entry.sit; });
         },
         kSeatCount},
        {"winners", Value::list({"winners", "r", winnerList, 0, jackpots}),
         [&](const Value& reply) {
             return firsts(only<RWinners>(reply).winningHands, [](auto& entry) { return entry.sit; });
         },
         kSeatCount},
        {"winners' jackpots", Value::list({"winners", "r", winnerList, 0, jackpots}),
         [&](const Value& reply) {
             return firsts(only<RWinners>(reply).winJackpot, [](auto& entry) { return entry.toDouble(); });
         },
         kSeatCount},
        {"sitStructure", Value::list({"sitStructure", runs(Value::list({"x", "x"}), 29)}),
         [&](const Value& reply) {
             return firsts(only<RInitGameRoom>(reply).aUsers, [](auto& entry) { return entry.nSit; });
         },
         kSeatCount},
        {"makePot", runs(words("makePot r 1000"), 1), [&](const Value& reply) { return only<RMakePot>(reply).pots; },
         kPotCount},
        {"replayPots", runs(words("replayPots r 1000"), 1),
         [&](const Value& reply) { return only<RReplayPots>(reply).pots; }, kPotCount},
        {"defaultWinner", runs(words("defaultWinner r 2 1200 5"), 1),
         [&](const Value& reply) { return only<RDefaultWinners>(reply).pots; }, kPotCount},
    };
    for (const Case& row : cases) {
        for (const auto& [form, reply] : inEveryForm(row.reply)) {
            SCOPED_TRACE(testing::Message() << row.name << " in the " << qPrintable(form) << " form");
            QList<double> expected(row.most);
            // The expected numbers run from 0 to one less than the limit, so the entries kept must
            // be the first ones, in order and without a gap.
            std::iota(expected.begin(), expected.end(), 0);
            EXPECT_EQ(row.read(reply), expected);
        }
    }
}

TEST(ReplyDecoder, ReadsSeatedPlayersInBothOfTheirOrders)
{
    const Environment environment;
    // Two leading values come first, then 29 for each player. The second player begins at index
    // 31, where the seat is set to 8, and just two more values follow, 30 and 31. The members
    // after those must fall back to empty texts, NaN, 0 or false without reading past the end.
    const auto table = only<RInitGameRoom>(
        Value::list({"sitStructure", positions(2 + 29 + 3, 2).setElement(2 + 29, 8), 0, 800, words("1 2,3"), 90}));
    ASSERT_EQ(table.aUsers.size(), 2);
    // The printed values follow the positions except for 11, which none of these members takes.
    // Position 16 is the flag, so it shows as true.
    EXPECT_EQ(playerFields(table.aUsers[0]), "0 1 2 3 4 5 6 7 8 9 10 12 13 14 15 true 17 18 19 20 21 22 23 24 25 26");
    EXPECT_EQ(table.aUsers[0].sPicURL, "3?d=" + dateText(environment.clock.dateTime()));
    EXPECT_EQ(playerFields(table.aUsers[1]), "8 30 31   NaN 0  NaN  0  0  NaN false 0 0 0  0 0 NaN  - -");
    // The date is added to an existing picture address only; a missing one stays empty and does
    // not become a bare query.
    EXPECT_EQ(table.aUsers[1].sPicURL, "");
    EXPECT_EQ(fields(table.jackpot, table.payRate, table.mjp), "800 [1 2,3] 90");

    // A newcomer's values stand in another order than in the table's state: the seat is at index
    // 5, the name at 2 and the chips at 4. The status text and the current bet are not in the
    // message, so the record must supply "joining" and 0.
    const PokerUser joined = only<RSitJoined>(positions(28).setElement(0, "sitJoined").setElement(27, "")).user;
    EXPECT_EQ(playerFields(joined), "5 2 4 6 7 8 9 10 11 12 13 15 16 joining 0 true 18 19 20 21 22 23 24 25 26 ");
}

TEST(ReplyDecoder, ReadsAFullTableMessageAlikeWithinTheCodecsBound)
{
    const Environment environment;
    // A run of `length` values for each seat, after the values `opening`.
    const auto seats = [](Value opening, qsizetype length) {
        // Gives one run to each seat with the seat's number first, so the message holds as many
        // entries as a table can have and none is dropped for a bad seat.
        for (int seat = 0; seat < kSeatCount; ++seat) {
            opening.append(seat);
            for (qsizetype value = 1; value < length; ++value)
                opening.append(u"%1"_s.arg(100 + value));
        }
        return opening;
    };
    const auto pots = [](Value opening) {
        for (int pot = 0; pot < kPotCount; ++pot)
            opening.append(1000 + pot);
        return opening;
    };
    const Value showdown = seats(Value::list({"x", "x", 3, "91413121110"}), replies::kValuesPerWinner);
    const Value payRate = Value::list(std::vector<Value>(replies::kPayRates, Value("25")));
    // These are table messages at full size, with a run for every seat or a value for every pot.
    // The run lengths come from the decoders' own constants, so a change there also changes what
    // this test sends. A codec bound set too low would cut one of them and lose players, pots or
    // cards.
    const Value fullMessages[] = {
        seats(words("updateChips r"), replies::kValuesPerStack),
        seats(words("replayPlayers r"), 1),
        Value::list({"allinwar", "r", seats(Value::list({"x", "x"}), replies::kValuesPerHand)}),
        Value::list({"winners", "r", showdown, 5000, seats(Value::list(), 1)}),
        Value::list({"sitStructure", seats(Value::list({"x", "x"}), replies::kValuesPerPlayer), "", 5000, payRate, 7}),
        pots(words("makePot r 8")),
        pots(words("replayPots r 8")),
        pots(words("defaultWinner r 2 1200 5")),
        Value::list({"replayCards", "r", words("x x 14 1 13 2 12 3 11 4 10 1")}),
        positions(28).setElement(0, "sitJoined").setElement(27, ""),
    };
    for (const Value& reply : fullMessages) {
        const QString command = reply[0].toText();
        // The command must have a bound at all, otherwise the bounded and the unbounded reading
        // would be the same call and the comparison below would prove nothing.
        EXPECT_TRUE(replyValueBound(command)) << qPrintable(command);
        const auto whole = inEveryForm(reply);
        const auto bounded = inEveryForm(reply, replyValueBound);
        // Both lists are made from the same reply and so hold the same forms in the same order,
        // which lets one index serve for both.
        for (std::size_t form = 0; form < whole.size(); ++form) {
            SCOPED_TRACE(testing::Message() << qPrintable(command) << " as " << qPrintable(whole[form].first));
            EXPECT_EQ(decodeReply(whole[form].second).size(), 1U);
            EXPECT_EQ(bounded[form].second, whole[form].second);
        }
    }
}

TEST(ReplyDecoder, LetsTheCodecReadEachReplyAsItsCommandsRowSays)
{
    const Environment environment;
    // Holds the shape of each command that has a route. The two added below have no route and are
    // expected to be treated like a table list, so an unknown command is cut as well.
    std::map<QString, ReplyShape> commands;
    for (const ReplyRoute& route : replyRoutes())
        commands.emplace(route.command.toString(), route.shape);
    // Commands without a row, among them one that the server sends.
    for (const char* command : {"usersWaiting", "noSuchCommand"})
        commands.emplace(QString::fromLatin1(command), ReplyShape::TableList);

    // Far more values than a table can use, in the data object form; the codec reads every form to the same bound.
    const Value many = positions(int(replies::kMostTableValues) + 50);
    // Writes the reply as a frame and reads it back under the bound given. An empty bound, as used
    // for the whole reply, sets no limit by command.
    const auto read = [](const Value& reply, const smartfox::ResponseBound& bound) {
        const smartfox::Frame frame = smartfox::readFrame(smartfox::writeExtensionResponse(reply), bound);
        const auto* response = std::get_if<smartfox::ExtensionResponse>(&frame);
        return response ? response->data : Value();
    };
    for (const auto& [command, shape] : commands) {
        // An object names its command in _cmd and carries the long list in a field; the others
        // have the command as their first element and are the long list themselves.
        const Value reply = shape == ReplyShape::Object ? Value::object({{"_cmd", command}, {"rooms", many}})
                                                        : Value(many).setElement(0, command);
        const Value whole = read(reply, {});
        // Equality with the unbounded reading means that nothing was cut. It must hold for every
        // shape but TableList and must fail for that one, so the check catches a missing bound as
        // well as one that reaches a lobby reply.
        EXPECT_EQ(read(reply, replyValueBound) == whole, shape != ReplyShape::TableList) << qPrintable(command);
        EXPECT_EQ(replyCommand(whole), command);
    }
}

TEST(ReplyDecoder, ReadsEveryEntryOfALobbyListFarLongerThanATableCanUse)
{
    const Environment environment;
    // Derived from the table limit, so the lists stay too long for a table message when that limit
    // changes.
    constexpr int kEntries = int(replies::kMostTableValues) + 50;
    QStringList numbers;
    Value texts = Value::list();
    Value rooms = Value::list();
    Value players = Value::list();
    for (int entry = 0; entry < kEntries; ++entry) {
        numbers << QString::number(entry);
        texts.append(numbers.last());
        // A room is one text with its fields split at commas. The name and the id are the entry's
        // number, and the twenty commas supply the remaining fields, because a room cut short
        // would be skipped.
        rooms.append(numbers.last() + ',' + numbers.last() + QString(20, u','));
        players.append(Value::object({{"fullName", numbers.last()}, {"chips", entry}, {"pic_url", "p.jpg"}}));
    }
    Value flatPlayers = words("roomInfo r x");
    for (const QString& number : numbers)
        flatPlayers.append(number);
    const auto users = [](const QList<ListedUser>& list) {
        QStringList names;
        for (const ListedUser& user : list)
            names << user.name;
        return names;
    };

    struct Case {
        Value reply;
        std::function<QStringList(const Value& reply)> entries; ///< Those of the list that the record holds.
    };
    // Each row puts the long list where its reply keeps it: in a field, in an inner list, or flat
    // behind the command. The function beside it draws out the text by which an entry is known, so
    // that all rows can be compared with the same numbers.
    const Case cases[] = {
        {Value::object({{"_cmd", "displayRoomList"}, {"rooms", rooms}, {"cost", Value::list()}}),
         [](const Value& reply) {
             QStringList names;
             for (const RoomItemPtr& room : only<RDisplayRoomList>(reply).rooms)
                 names << room->roomName;
             return names;
         }},
        {Value::list({"getServer", texts, texts, texts, texts, texts}),
         [](const Value& reply) { return only<RServerList>(reply).onuser; }},
        {Value::list({"usersInRoom", "r", texts}),
         [&users](const Value& reply) { return users(only<RGetUsersInRoom>(reply).userList); }},
        {flatPlayers, [](const Value& reply) { return only<RRoomInfo>(reply).aPlayerList; }},
        {Value::list({"roomInfo2", "r", Value::object({{"players", players}})}),
         [](const Value& reply) {
             QStringList names;
             for (const RRoomInfo2::Player& player : only<RRoomInfo2>(reply).aPlayerList)
                 names << player.fullName;
             return names;
         }},
        {words("eventInfo").set("_userList", texts).set("_poinList", texts),
         [](const Value& reply) { return only<REventInfo>(reply).eventPoinList; }},
    };
    for (const Case& row : cases) {
        for (const auto& [form, reply] : inEveryForm(row.reply, replyValueBound)) {
            SCOPED_TRACE(testing::Message() << qPrintable(replyCommand(row.reply)) << " as " << qPrintable(form));
            const QStringList entries = row.entries(reply);
            // Compares inside EXPECT_TRUE so that a failure reports two counts and does not print
            // both long lists.
            EXPECT_TRUE(entries == numbers) << entries.size() << " of " << kEntries << " entries";
        }
    }

    // The state of the lobby's chat after a history longer than a table's message.
    const Value chat = Value(texts).setElement(0, "getChat").set("_stat", 1).set("_pop", 2);
    // In the JSON form the two named values are written after all the list's elements, so a bound
    // that stopped partway through the history would lose them.
    for (const auto& [form, reply] : inEveryForm(chat, replyValueBound))
        EXPECT_THAT(only<RGetChat>(reply), FieldsAre(1, 2)) << qPrintable(form);
}

/// What a server, or a player whose values it passes on, can put in the place of a seat or of a pot.
const Value kNoPlace[] = {"x", "", " ", "NaN", "2.5",   "11",    "-2", "1e300",
                          2.5, 11, -2,  1e300, nullptr, Value(), true, Value::list({3})};

/// Stands in a reply for the seat or the pot that a test puts in its place.
const Value kPlace = "<place>";

/// The reply with `place` wherever it holds `kPlace`, in its lists too.
Value placed(const Value& reply, const Value& place)
{
    // The marker is tested first, so a list given as the place is put in as it is and not
    // searched. Other collections are rebuilt, the elements by position and then the named fields,
    // and the original stays unchanged for the next place. With 11 as the place, a fold reply with
    // 5 and the marker becomes fold 5 11.
    if (reply == kPlace)
        return place;
    if (!reply.isCollection())
        return reply;
    Value filled = Value::list();
    for (qsizetype index = 0; index < reply.size(); ++index)
        filled.setElement(index, placed(reply[index], place));
    for (const auto& [key, value] : reply.fields())
        filled.set(key, placed(value, place));
    return filled;
}

struct PlaceCase {
    Value reply;                                        ///< With `kPlace` for each seat or pot.
    std::function<QList<int>(const Value& reply)> read; ///< Every seat or pot that the record names.
    // What each place must read as. Seats are the usual case, so the one row that tests a pot sets
    // it to kNoPot.
    int none = kNoSeat;
};

// Builds the reader of a PlaceCase from pointers to members, for records that hold their seats
// directly. The pointers are captured by copy because the returned function is used long after
// this call has ended. It goes through only(), so a reply that gives no record or several is
// reported as a failure too.
template <class Record, class... Fields>
std::function<QList<int>(const Value&)> placesOf(Fields... fields)
{
    return [=](const Value& reply) {
        const Record record = only<Record>(reply);
        return QList<int>{(record.*fields)...};
    };
}

// Does the same with a decoder named as a template argument. It is needed for replies that
// decodeReply() gives no record for, which only() would therefore count as failures.
template <class Record, auto decode, class... Fields>
std::function<QList<int>(const Value&)> decodedPlacesOf(Fields... fields)
{
    return [=](const Value& reply) {
        const Record record = decode(reply);
        return QList<int>{(record.*fields)...};
    };
}

TEST(ReplyDecoder, ReadsNoSeatOrPotFromWhatNamesNoneInEveryForm)
{
    const auto list = [](std::vector<Value> values) { return Value::list(std::move(values)); };
    // Makes a reply whose command is the first element and whose other values have names, as the
    // emoticon, jackpot and second gift replies need.
    const auto keyed = [](const char* command, std::initializer_list<Value::Field> fields) {
        Value reply = Value::list({command});
        for (const auto& [key, value] : fields)
            reply.set(key, value);
        return reply;
    };
    // Takes the pot and the seat separately, so that one can be spoiled while the other stays
    // valid and a wrong result points to the value under test.
    const auto showdown = [&](const Value& pot, const Value& seat) {
        return list({"winners", 5, list({"x", "x", pot, "91413121110", seat, 600, "14", 1, "13", 0, "x:y", 0}), 0,
                     list({"0"})});
    };
    // In the list rows the element after the command is 5, which is itself a valid seat and pot
    // number. A decoder that looked one place too early would therefore return a real place, and
    // the check for none would catch it.
    const PlaceCase cases[] = {
        {list({"turnChanged", 5, kPlace, 7, 12, 500}), placesOf<RTurnChanged>(&RTurnChanged::sit)},
        {list({"postBlind", 5, kPlace, 50, 950}), placesOf<RPostBlind>(&RPostBlind::sit)},
        {list({"dealHoles", 5, kPlace, "14", 1, "13", 2, kPlace}),
         placesOf<RDealHoles>(&RDealHoles::sit, &RDealHoles::small)},
        {list({"markTurn", 5, kPlace, 3, 20}), placesOf<RMarkTurn>(&RMarkTurn::sit)},
        {list({"fold", 5, kPlace}), placesOf<RFold>(&RFold::sit)},
        {list({"call", 5, kPlace, 50, 950}), placesOf<RCall>(&RCall::sit)},
        {list({"raise", 5, kPlace, 50, 950}), placesOf<RRaise>(&RRaise::sit)},
        {list({"allin", 5, kPlace, 50, 0}), placesOf<RAllin>(&RAllin::sit)},
        {list({"allinwar", 5, list({"x", "x", kPlace, "14", 0, "13", 1})}),
         [](const Value& r) { return QList<int>{only<RAllinWar>(r).hands.value(0).sit}; }},
        {showdown(3, kPlace), [](const Value& r) { return QList<int>{only<RWinners>(r).winningHands.value(0).sit}; }},
        {showdown(kPlace, 2), placesOf<RWinners>(&RWinners::pot), kNoPot},
        {list({"defaultWinner", 5, kPlace, 1200, 5, 150}), placesOf<RDefaultWinners>(&RDefaultWinners::sit)},
        {list({"replayPlayers", 5, kPlace, kPlace}), [](const Value& r) { return only<RReplayPlayers>(r).sits; }},
        {list({"userLost", 5, kPlace, "j"}), placesOf<RUserLost>(&RUserLost::sit)},
        {list({"updateChips", 5, kPlace, 20, 300}),
         [](const Value& r) { return QList<int>{only<RUpdateChips>(r).playerChips.value(0).sit}; }},
        {list({"sendGiftChips", 5, 10, kPlace, 100, kPlace, 200}),
         placesOf<RSendGiftChips>(&RSendGiftChips::fromSit, &RSendGiftChips::toSit)},
        {keyed("boughtJackpot", {{"fromSit", kPlace}, {"action", 2}}), placesOf<RBoughtJackpot>(&RBoughtJackpot::sit)},
        {keyed("boughtEmo", {{"fromSit", kPlace}, {"giftId", 104}, {"toSit", kPlace}}),
         placesOf<RBoughtEmo>(&RBoughtEmo::senderSit, &RBoughtEmo::toSit)},
        {list({"boughtGift", 5, kPlace, 1, 2, 300, kPlace}),
         placesOf<RBoughtGift>(&RBoughtGift::senderSit, &RBoughtGift::toSit)},
        // An achievement names its seat in JSON, which comes in an escaped text.
        {list({"achieved", 5, kPlace}),
         [&](const Value& r) {
             // The bad place is written into the JSON as a bare value, and the whole text is then
             // escaped, since that is how this reply carries its data.
             const QString json = u"{\"sit\":%1,\"qid\":\"q\"}"_s.arg(jsonOf(r[2]));
             return QList<int>{only<RAchieved>(list({"achieved", 5, urlEscape(json)})).nSit};
         }},

        // The dispatcher drops the other replies of gifts, but their decoders read seats all the same.
        {keyed("boughtGift2", {{"fromSit", kPlace}, {"giftId", 7}, {"toSit", kPlace}}),
         decodedPlacesOf<RBoughtGift2, replies::onBoughtGift2>(&RBoughtGift2::senderSit, &RBoughtGift2::toSit)},
        {list({"userGifts", 5, kPlace, 1, 5, "Tea"}),
         decodedPlacesOf<RUserGifts, replies::onUserGifts>(&RUserGifts::sit)},
        {list({"userGifts2", 5, kPlace, list({5, "Tea"})}),
         decodedPlacesOf<RUserGifts2, replies::onUserGifts2>(&RUserGifts2::sit)},
        {list({"showedGift", 5, kPlace, 1, 2}), decodedPlacesOf<RGiftShown, replies::onGiftShown>(&RGiftShown::sit)},
        {list({"showedGift2", 5, kPlace, 7}), decodedPlacesOf<RGiftShown2, replies::onGiftShown2>(&RGiftShown2::sit)},
        {list({"emoShown", 5, kPlace, 1, 2}), decodedPlacesOf<REmoShown, replies::onEmoShown>(&REmoShown::sit)},
    };
    for (const PlaceCase& each : cases) {
        for (const Value& place : kNoPlace) {
            for (const auto& [form, reply] : inEveryForm(placed(each.reply, place))) {
                SCOPED_TRACE(
                    u"%1 of %2 in the %3 form"_s.arg(each.reply[0].toText(), jsonOf(place), form).toStdString());
                // The record still arrives, with the place marked as none. Rows that look into a
                // list take entry 0 with value(), which gives a default entry if the list is
                // empty, so an entry that was dropped must also show no seat.
                EXPECT_THAT(each.read(reply), testing::Each(each.none));
            }
        }
    }
}

TEST(ReplyDecoder, GivesNoRecordOfASeatThatIsNone)
{
    const Environment environment;
    const auto joined = [](const Value& seat) { return positions(28).setElement(0, "sitJoined").setElement(5, seat); };
    for (const Value& seat : kNoPlace) {
        // A buy-in, a replayed hand and a newcomer are of no use without a seat, so these replies
        // must give no record at all, unlike the moves above, which arrive with the seat marked as
        // none. For the newcomer the seat is the element at index 5.
        const Value replies[] = {Value::list({"buyIn", 5, seat, 500}),
                                 Value::list({"replayHoles", 5, seat, 14, 1, 9, 2}), joined(seat)};
        for (const Value& each : replies) {
            for (const auto& [form, reply] : inEveryForm(each)) {
                SCOPED_TRACE(u"%1 in the %2 form"_s.arg(jsonOf(reply, true), form).toStdString());
                EXPECT_THAT(decodeReply(reply), IsEmpty());
            }
        }
        // Seated, a player with no seat would answer to every message that names none.
        const Value players = positions(2 + 2 * 29, 2).setElement(2, seat).setElement(2 + 29, 4);
        // Both players are complete, with 29 values each. The first has the bad seat at index 2
        // and the second has seat 4 at index 31. Leaving out the first must still step over all
        // its values, or the second would be read from the wrong place.
        const Value state = Value::list({"sitStructure", players});
        for (const auto& [form, reply] : inEveryForm(state)) {
            SCOPED_TRACE(u"%1 in the %2 form"_s.arg(jsonOf(seat), form).toStdString());
            EXPECT_THAT(only<RInitGameRoom>(reply).aUsers, ElementsAre(testing::Field(&PokerUser::nSit, 4)));
        }
    }
}

TEST(ReplyDecoder, ReadsEverySeatAndPotThatIsOne)
{
    // Seats run from 0 to 8. A whole number written as 3.0 or with blanks around it still counts,
    // while 9 is one past the last seat.
    const std::pair<const char*, int> seats[] = {{"0", 0}, {"8", 8}, {"3.0", 3}, {" 5 ", 5}, {"9", kNoSeat}};
    for (const auto& [text, seat] : seats) {
        EXPECT_EQ(only<RFold>(words("fold r").append(text)).sit, seat) << text;
        EXPECT_EQ(only<RReplayPlayers>(words("replayPlayers r").append(text)).sits, QList<int>{seat}) << text;
    }
    // The showdown numbers the main pot 3.
    const std::pair<Value, int> pots[] = {{"3", 0}, {10, kPotCount - 1}, {"2", kNoPot}, {11, kNoPot}};
    // Three is taken off the number: 3 gives pot 0 and 10 gives 7, the last pot. The numbers just
    // outside, 2 and 11, give none.
    for (const auto& [number, pot] : pots) {
        const Value showdown = Value::list({"x", "x", number, "91413121110"});
        EXPECT_EQ(only<RWinners>(Value::list({"winners", 5, showdown})).pot, pot) << jsonOf(number).toStdString();
    }
    // For a buy-in -1 is a valid answer and still gives a record, although its seat is none. Other
    // bad seats, such as -2, drop the reply, as the test of missing seats shows.
    EXPECT_THAT(only<RBuyIn>("buyIn r -1 500"), FieldsAre(kNoSeat, 500)) << "the server's choice";
    EXPECT_THAT(only<RBuyIn>("buyIn r 8 500"), FieldsAre(8, 500));
}

TEST(ReplyDecoder, ReadsTheTablesOtherNews)
{
    EXPECT_THAT(only<RBuyinError>("buyinError r 500"), FieldsAre(500));
    EXPECT_THAT(only<RBuyIn>("buyIn r 2 1500"), FieldsAre(2, 1500));
    EXPECT_THAT(only<RUserLost>("userLost r 2 j"), FieldsAre(2, "j"));
    // The second run ends after the seat. The entry is kept with NaN for both amounts, so unknown
    // chips cannot be taken for 0.
    EXPECT_THAT(only<RUpdateChips>("updateChips r 1 20 300 4").playerChips,
                ElementsAre(FieldsAre(1, 20, 300), FieldsAre(4, IsNan(), IsNan())));
    EXPECT_THAT(only<RSendGiftChips>("sendGiftChips r 12.7 1 200 3 400"), FieldsAre(12, 1, 200, 3, 400));
    // The amount drops its fraction but must not pass through a 32-bit integer on the way, which
    // could not hold 5000000000.
    EXPECT_EQ(only<RSendGiftChips>("sendGiftChips r 5000000000.5 1 200 3 400").amount, 5e9) << "past 32 bits";
    EXPECT_THAT(only<RRefillPoints>("refillPoints r 1000 2"), FieldsAre(1000, 2));
    EXPECT_THAT(only<RBlindChange>("bC r 200"), FieldsAre(200));
    EXPECT_THAT(only<RUpdateTable>("updateTable r 7.9"), FieldsAre(7));
    EXPECT_THAT(only<RGetUsersInRoom>(words("usersInRoom r").append(words("a b"))).userList,
                ElementsAre(FieldsAre("a", "a"), FieldsAre("b", "b")));
    EXPECT_THAT(
        only<RBoughtJackpot>(
            words("boughtJackpot").set("fromSit", 1).set("action", "2").set("fromChips", 3).set("totalChips", 4)),
        FieldsAre(1, 2, 3, 4));
    EXPECT_THAT(only<RTourneyOver>("tover r 1 2500"), FieldsAre(1, 2500));
    // The prize may be a word or be missing altogether. Both read as 0 here, and not as NaN as in
    // the chip updates.
    EXPECT_THAT(only<RTourneyOver>("tover r 5 nothing."), FieldsAre(5, 0));
    EXPECT_THAT(only<RTourneyOver>("tover r 5"), FieldsAre(5, 0));
}

TEST(ReplyDecoder, ReadsTheLoginAnswer)
{
    Value reply = account("cekLog");
    // Every text field is given its own key as its value, so two fields read into each other's
    // members would show up in the comparison.
    for (const char* key : {"_jt", "badwords", "serverInfo", "chatpop", "gamechat", "vipname", "kturn", "runText"})
        reply.set(key, key);
    // set() changes the reply itself, so the later check with uservip 2 works on this same login
    // with just that field replaced.
    const auto login = only<RLogin>(reply.set("chipConvert", 0.5).set("chatstat", 1).set("uservip", "1"));

    EXPECT_EQ(accountFields(login), "ann Ann Lee 3 98765432109 250 41 -1");
    EXPECT_EQ(fields(login.jt, login.badWords, login.serverInfo, login.chatPop, login.gamechat, login.vipName,
                     login.kturn, login.usersText.value(), login.chipConvert, login.chatStat, login.isVip),
              "_jt badwords serverInfo chatpop gamechat vipname kturn runText 0.5 1 true");
    EXPECT_THAT(login.flist, ElementsAre(FieldsAre("bob", "Bob", 4, "2")));
    // The flag is true for 1, also when sent as the text "1", but not for every number other than
    // 0.
    EXPECT_FALSE(only<RLogin>(reply.set("uservip", 2)).isVip);
    EXPECT_THAT(only<RLogKO>(Value::object({{"_cmd", "logKO"}, {"err", "Banned"}})), FieldsAre(false, "Banned", false));
}

TEST(ReplyDecoder, FollowsARefreshWithItsPendingDeposit)
{
    // An absent friends list is accepted in a refresh. A pending count of 0 gives the account
    // record alone, even though a deposit message is present.
    Value reply = account("logData").set("_depositPending", 0).set("_depositMsg0", "Paid in").set("flist", Value());
    const auto data = only<RLogData>(reply);
    EXPECT_EQ(accountFields(data), "ann Ann Lee 3 98765432109 250 41 -1");
    EXPECT_FALSE(data.usersText);

    // A pending deposit adds a second record after the account data, with the text of
    // _depositMsg0. Handlers thus see the refreshed account before the message, and the order of
    // the two is part of what is tested.
    const auto messages = decodeReply(reply.set("_depositPending", "2"));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].as<RLogData>());
    EXPECT_THAT(messages[1].as<RShowMessage>(), testing::Pointee(FieldsAre("Paid in", "")));
}

TEST(ReplyDecoder, ReadsRoomsAndSkipsOneThatIsCutShort)
{
    const QString rest(20, u',');
    // The twenty commas complete the first and the third room. The second has only a name and an
    // id, so it is skipped without ending the list, and rooms 1 and 3 remain.
    const Value rooms = Value::list({"One,1" + rest, "Broken,2", "Three,3" + rest});
    const Value offer = Value::object({{"ket", "A week"}, {"hari", "7"}, {"cost", "5000000000"}});
    const auto list = only<RDisplayRoomList>(
        Value::object({{"_cmd", "displayRoomList"}, {"rooms", rooms}, {"cost", Value::list({offer})}}));
    ASSERT_EQ(list.rooms.size(), 2);
    EXPECT_EQ(fields(list.rooms[0]->id, list.rooms[1]->id), "1 3");
    EXPECT_THAT(list.cost, ElementsAre(FieldsAre("A week", 7, 5e9)));
    EXPECT_EQ(only<RDisplayRoom>(Value::object({{"_cmd", "displayRoom"}, {"rooms", rooms}})).rooms.size(), 2);

    const auto created = only<RCreateRoomRes>(Value::list({"createRoomRes", 501, "Mine,501" + rest, "secret"}));
    EXPECT_EQ(fields(created.roomId, created.rooms.at(0)->roomName, created.password), "501 Mine secret");
}

TEST(ReplyDecoder, ReadsTheLobbysOtherNews)
{
    // The blank at the end makes an empty last word, which reads as 0. Without it there is no
    // third element, and the missing value reads as NaN.
    EXPECT_THAT(only<RPointsUpdate>("pointsUpdate r 70 "), FieldsAre(70, 0));
    EXPECT_THAT(only<RPointsUpdate>("pointsUpdate r 70"), FieldsAre(70, IsNan()));
    EXPECT_THAT(only<RShowMessage>("showMsg r Full lobby"), FieldsAre("Full", "lobby"));
    EXPECT_THAT(only<RTM>("tm r 40"), FieldsAre(40));
    EXPECT_TRUE(only<RSetMod>("setmod r 1").isMod);
    EXPECT_FALSE(only<RSetMod>("setmod r").isMod);
    EXPECT_THAT(only<RGetChat>(words("getChat").set("_stat", 1).set("_pop", "2")), FieldsAre(1, 2));
    EXPECT_THAT(only<RRoomPass>("roomPass r 501 secret"), FieldsAre(501, "secret"));
    EXPECT_THAT(only<RRoomPicked>("roomPicked r -1 3"), FieldsAre(-1, 3));
    EXPECT_THAT(only<RRoomInfo>("roomInfo r x a b").aPlayerList, ElementsAre("a", "b"));
    EXPECT_THAT(only<RNOPC>("nopc 1 2 3"), FieldsAre(1, 2, 3));

    const Value players = Value::list({Value::object({{"fullName", "Ann"}, {"chips", 90}, {"pic_url", "a.jpg"}})});
    EXPECT_THAT(only<RRoomInfo2>(words("roomInfo2 r").append(Value::object({{"players", players}}))).aPlayerList,
                ElementsAre(FieldsAre("Ann", 90, "a.jpg")));

    // The third list, here "own", goes into none of the members compared. The names do not come
    // from the reply either: six are expected although two servers are listed.
    const auto servers = only<RServerList>(
        Value::list({"getServer", words("a b"), words("1 2"), words("own"), words("3 4"), words("5 6")}));
    EXPECT_EQ(fields(servers.ip, servers.port, servers.id, servers.onuser, servers.name),
              "[a b] [1 2] [3 4] [5 6] [Casino 1 Casino 2 Casino 3 Casino 4 Casino 5 Casino 6]");

    Value event = words("eventInfo").set("_userList", words("a b"));
    for (const char* key : {"_mypoin", "_start", "_stop", "_rules", "_stat"})
        event.set(key, key);
    // The points list was not sent and reads as empty. A points list that is present but is no
    // list makes the whole reply invalid, as the last test shows.
    EXPECT_THAT(only<REventInfo>(event),
                FieldsAre(ElementsAre("a", "b"), IsEmpty(), "_mypoin", "_start", "_stop", "_rules", "_stat"));
}

TEST(ReplyDecoder, ReadsNewsOfOtherPlayers)
{
    EXPECT_THAT(only<RCardOptions>("cardOptions r q addBuddy"), FieldsAre("q", "addBuddy"));
    EXPECT_THAT(only<RBuddyRequest>("buddyRequest r 9 q Bob"), FieldsAre(9, "q", "Bob"));
    EXPECT_THAT(only<RNewBuddy>("newBuddy r q Bob"), FieldsAre("q", "Bob"));
    EXPECT_THAT(only<RInviteSend>("inviteSend r u l s 5 12.0 3 TXH hi"),
                FieldsAre("u", "l", "s", 5, 12, 3, "TXH", "hi"));
    EXPECT_THAT(only<RUserVip>("userVIP r q 1"), FieldsAre("q", 1));
    EXPECT_THAT(only<RUserLevelUp>("userLevelUp r 12345 7 1"), FieldsAre(12345, 7, 1));
    EXPECT_THAT(only<RBoughtGift>("boughtGift r 1 2 3 4 5"), FieldsAre(1, 2, 3, 4, 5));
    // An amount is read from the digits at the start of the text: "5000000000.9chips" gives
    // 5000000000, without the fraction or the word. "x1" starts with no digit, so it gives NaN
    // even though a digit follows.
    EXPECT_THAT(only<RGiftTooExpensive>("buyGiftTooExpensive r 5000000000.9chips x1"), FieldsAre(5e9, IsNan()));
    Value emoticon = words("boughtEmo").set("fromSit", 1).set("giftId", 104).set("fromChips", 3).set("toSit", 4);
    EXPECT_THAT(only<RBoughtEmo>(emoticon.set("emoStr", "Cry")), FieldsAre(1, 104, 3, 4, "Cry"));
}

TEST(ReplyDecoder, ReadsEscapedJson)
{
    // The text is unescaped before it is parsed. A plus sign stays a plus and does not become a
    // blank, and the single byte %E9 gives é. The field that was left out reads as NaN, and the id
    // 7.5 as 7.
    EXPECT_THAT(only<RAchieved>(R"(achieved r %7B"sit":"4","qid":"q","achievementId":7.5,"achievementName":"a+%E9",)"
                                R"("nPoints":900,"picUrl":"p","playerText":"t","iconUrl":"i"%7D)"),
                FieldsAre(4, "q", 7, "a+é", IsNan(), 900, "p", "t", "i"));
    // words() splits at blanks, so a blank inside the JSON has to be escaped. The record keeps the
    // unescaped text as well as the parsed value, and when the text is no JSON, as in the next
    // check, the text remains and the value is null.
    EXPECT_THAT(only<RAlert>(R"(alert r {"a":%201})"), FieldsAre(R"({"a": 1})", Value::object({{"a", 1}})));
    EXPECT_THAT(only<RAlert>("alert r 1,%202"), FieldsAre("1, 2", Value(nullptr)));
    // A text of more values than any reply may hold reads as none; of fewer, as no more than a decoder can use.
    const auto alertOf = [](qsizetype values) {
        // Builds an array of exactly the number of values asked for: one less with a comma after
        // it, and the last before the bracket.
        return only<RAlert>(Value::list({"alert", "r", '[' + u"1,"_s.repeated(values - 1) + "1]"})).oJSON;
    };
    EXPECT_EQ(alertOf(2'000'000).kind(), Value::Kind::Null);
    // The two size checks close in on the limit from both sides: 100000 values may give no more
    // than the limit, and 20000 must give at least one less than it, so cutting far too early
    // fails as well.
    EXPECT_LE(alertOf(100'000).size(), replies::kMostJsonValues);
    EXPECT_GE(alertOf(20'000).size(), replies::kMostJsonValues - 1);
    // A text longer than any a decoder can use is judged by its length alone.
    const auto textOf = [](qsizetype length) {
        // The braces, the key and the quotes take 8 characters, so the filling is 8 shorter than
        // the length asked for and the whole text has exactly that length. One character past the
        // limit is enough to make the value null.
        return only<RAlert>(Value::list({"alert", "r", R"({"a":")" + QString(length - 8, u'x') + R"("})"})).oJSON;
    };
    EXPECT_EQ(textOf(replies::kMostJsonTextLength)["a"].toText().size(), replies::kMostJsonTextLength - 8);
    EXPECT_EQ(textOf(replies::kMostJsonTextLength + 1).kind(), Value::Kind::Null);

    const auto config = only<RShootoutConfig>(
        R"(shootoutConfig r {"shootout":{"id":1,"idVersion":2,"last_modified":"m","buyin":3,"rounds":4,"players":5,)"
        R"("winner_count":[6],"payouts":[7,8]}})");
    EXPECT_THAT(config.shootoutObj.value(), FieldsAre(1, 2, "m", 3, 4, 5, ElementsAre(6), ElementsAre(7, 8)));
    // The reply held just the shootout part, so the optional user part must stay unset instead of
    // being filled with defaults.
    EXPECT_FALSE(config.userObj);
    const auto state = only<RUserShootoutState>(
        R"(userShootoutState r {"user":{"playing":0,"last_played":"l","round":2,"won_count":3,"shootout_id":4,"buyin":5}})");
    EXPECT_THAT(state.userObj.value(), FieldsAre(true, "l", 2, 3, 4, 5));
}

TEST(ReplyDecoder, ReadsNoFurtherIntoAJsonTextThanItCanUse)
{
    if (!kMemoryTells)
        GTEST_SKIP() << "The address sanitizer holds on to what is freed.";
    // Megabytes of numbers in an achievement: once, each was copied three times on its way to the JSON reader, which
    // looks at a fraction of them.
    const Value reply = Value::list({"achieved", "r", '[' + u"1,"_s.repeated(1'900'000) + "1]"});
    // The text has 3800003 characters of two bytes, about 7.25 MiB. Decoding may therefore raise
    // the peak by about 1.8 MiB, which a single full copy of the text would exceed.
    const double textMib = double(reply[2].toText().size() * sizeof(QChar)) / (1024 * 1024);
    // The peak is reset after the reply is built, so the text's own memory is already in the
    // starting figure and the difference measures the decoding alone.
    forgetPeakMemory();
    const double before = peakResidentMib();
    EXPECT_THAT(decodeReply(reply), IsEmpty());
    EXPECT_LT(peakResidentMib() - before, textMib / 4);
}

TEST(ReplyDecoder, ReadsOrdersAndRefusals)
{
    EXPECT_THAT(only<RShootoutBuyinChanged>("shootoutBuyinChanged r 100 200 300"), FieldsAre(100, 200, 300));
    EXPECT_THAT(only<RWrongRound>("wrongRound r 1 2"), FieldsAre(1, 2));
    // The results are not used: only() reports a failure by itself unless the reply gives exactly
    // one record of the type. For these orders the arrival is the whole message.
    only<RSitTaken>("sitTaken");
    only<RGoToLobby>("gotoLobby");
    only<ROutOfChips>("outOfChips");
    only<RClear>("clear");
    only<RShootoutConfigChanged>("shootoutConfigChanged");
    only<RGameAlreadyStarted>("gameAlreadyStarted");
    only<RAlreadyPlayingShootout>("alreadyPlayingShootout");
    only<RSitPermissionRefused>("sitPermissionRefused");
    only<RWrongBuyin>("wrongBuyin");
    only<RSitNotReserved>("sitNotReserved");
    only<RPlayerBounced>("playerBounced");
    // A _cmd beside a list does not hide the command in the first element. The exception tested
    // below is logOK, which makes a fold reply give nothing.
    only<RRoundChanged>(words("roundChanged").set("_cmd", "other"));
}

TEST(ReplyDecoder, GivesNoRecordForWhatIsIgnoredOrMalformed)
{
    // These replies fail as a whole instead of giving a record with gaps. Some have a known
    // command in the wrong kind of container, such as a login sent as a list. Others have a field
    // of the wrong type: a refresh without a friends list is fine, but one whose friends list is
    // plain text is refused. A pending deposit does not help either if the points are missing, so
    // its message is not sent alone.
    std::vector<Value> replies = {
        Value(),
        Value::object({{"_cmd", "roomPicked"}}),
        words("fold r 1").set("_cmd", "logOK"),
        words("cekLog").set("points", 1),
        account("cekLog").set("points", nullptr),
        account("logData").set("points", Value()).set("_depositPending", 1),
        account("logData").set("flist", "bob"),
        Value::object({{"_cmd", "displayRoomList"}, {"rooms", Value::list()}}),
        Value::object({{"_cmd", "displayRoom"}, {"rooms", "One,1"}}),
        Value::list({"sitStructure", Value::list(), 0, 0, "rates"}),
        words("eventInfo").set("_poinList", 5),
    };
    // Among these are gift replies whose decoders are tested directly elsewhere; through the
    // dispatcher they give nothing. The others name a command that is read but lack the list,
    // object or number it needs.
    for (const char* text : {"novelty",       "usersWaiting",       "showJackpot",
                             "initTourney",   "boughtGift2",        "userGifts",
                             "userGifts2",    "showedGift",         "showedGift2",
                             "giftPrices",    "giftPrices2",        "giftInfo2",
                             "sitStructure",  "allinwar r",         "winners r x",
                             "replayCards r", "usersInRoom r a",    "getServer a",
                             "roomInfo2 r x", "createRoomRes 5",    "createRoomRes -1 ,,,,,,,,,,,,,,,",
                             "achieved r {",  "shootoutConfig r 5", "userShootoutState r"})
        replies.push_back(words(text));
    // An offer that the viewer could answer only with an amount that is none.
    for (const char* text : {"callOption r", "callOption r x", "callOption r -20", "callOption r inf",
                             "raiseOption r 100 200", "raiseOption r 100 x 300", "raiseOption r -1 200 300"})
        replies.push_back(words(text));
    for (const Value& reply : replies)
        EXPECT_TRUE(decodeReply(reply).empty()) << testing::PrintToString(reply);
}

} // namespace
} // namespace holdem
