#include "poker/protocol/decoders/TableReplies.h"

#include "platform/core/Literals.h"
#include "poker/protocol/decoders/Reading.h"

#include <cmath>

namespace holdem::replies {
namespace {

/// Reads a player in the order of the table's state. Value 11 and the last two mean nothing to us.
PokerUser readPlayer(Run run)
{
    PokerUser user(run[4].toText());
    user.nSit = readSeat(run[0]);
    user.sUserName = run[1].toText();
    user.nChips = run[2].toNumber();
    user.setPictures(optionalText(run[3]), optionalText(run[9]));
    user.nTotalPoints = run[5].toNumber();
    user.nRank = run[6].toWhole();
    user.sNetwork = run[7].toText();
    user.sTourneyState = numberText(run[8].toNumber());
    user.nAchievementRank = run[10].toWhole();
    user.sProfileURL = run[12].toText();
    user.nGiftId = run[13].toWhole();
    user.sStatusText = run[14].toText();
    user.nCurBet = run[15].toNumber();
    user.bIsVip = run[16].toWhole() != 0;
    user.nPlayLevel = run[17].toWhole();
    user.nProtoVersion = run[18].toWhole();
    user.nCapabilities = run[19].toWhole();
    user.sClientType = run[20].toText();
    user.nFirstTime = run[21].toWhole();
    user.nHideGifts = run[22].toWhole();
    user.tJackpot = numberText(run[23].toNumber());
    user.reSit = run[24].toText();
    user.sCity = optionalText(run[25]).value_or(u"-"_s);
    user.sProv = optionalText(run[26]).value_or(u"-"_s);
    return user;
}

template <class Record>
std::optional<Record> readUserList(const Value& reply)
{
    if (!listsOrAbsent(reply[2]))
        return std::nullopt;
    Record record;
    for (const QString& id : reply[2].toTexts())
        record.userList.append({.qid = id, .name = id});
    return record;
}

} // namespace

std::optional<RInitGameRoom> onInitGameRoom(const Value& reply)
{
    if (!reply[1].isCollection() || !listsOrAbsent(reply[4]))
        return std::nullopt;
    QList<PokerUser> players = readSeatRuns(reply[1], kFirstValue, kValuesPerPlayer, readPlayer);
    // A player without a seat would answer to every message that names none.
    players.removeIf([](const PokerUser& player) { return player.nSit == kNoSeat; });
    return RInitGameRoom{.aUsers = std::move(players),
                         .jackpot = reply[3].toNumber(),
                         .payRate = reply[4].toTexts(),
                         .mjp = reply[5].toNumber()};
}

std::optional<RSitJoined> onSitJoined(const Value& reply)
{
    // The same values as in the table's state, but with the seat in another place and with no status or bet.
    Value player = Value::list({reply[5], reply[2], reply[4]});
    for (qsizetype position = 6; position <= 16; ++position)
        player.append(reply[position]);
    player.append("joining").append(0);
    for (qsizetype position = 17; position <= 27; ++position)
        player.append(reply[position]);
    PokerUser user = readPlayer(Run(player, 0));
    if (user.nSit == kNoSeat)
        return std::nullopt;
    return RSitJoined{std::move(user)};
}

RBuyinError onBuyinError(const Value& reply)
{
    return {.chips = reply[2].toNumber()};
}

std::optional<RBuyIn> onBuyIn(const Value& reply)
{
    // -1 leaves the seat to the server; any other number that names no seat is an order that cannot be followed.
    const double place = readPlace(reply[2]);
    const std::optional<int> seat = seatIndex(place);
    if (!seat && place != kNoSeat)
        return std::nullopt;
    return RBuyIn{.sit = seat.value_or(kNoSeat), .points = reply[3].toNumber()};
}

RUserLost onUserLost(const Value& reply)
{
    return {.sit = readSeat(reply[2]), .jt = reply[3].toText()};
}

RUpdateChips onUpdateChips(const Value& reply)
{
    return {readSeatRuns(reply, kFirstValue, kValuesPerStack, [](Run run) {
        return RUpdateChips::Entry{.sit = readSeat(run[0]), .chips = run[1].toNumber(), .total = run[2].toNumber()};
    })};
}

RSendGiftChips onSendGiftChips(const Value& reply)
{
    return {.amount = std::trunc(reply[2].toNumber()),
            .fromSit = readSeat(reply[3]),
            .fromChips = reply[4].toNumber(),
            .toSit = readSeat(reply[5]),
            .toChips = reply[6].toNumber()};
}

RRefillPoints onRefillPoints(const Value& reply)
{
    return {.refillPoints = reply[2].toWhole(), .remaining = reply[3].toWhole()};
}

RBoughtJackpot onBoughtJackpot(const Value& reply)
{
    return {.sit = readSeat(reply["fromSit"]),
            .amt = reply["action"].toNumber(),
            .chips = reply["fromChips"].toNumber(),
            .ttlchips = reply["totalChips"].toNumber()};
}

RBlindChange onBlindChange(const Value& reply)
{
    return {.blind = reply[2].toNumber()};
}

RUpdateTable onUpdateTable(const Value& reply)
{
    return {.hari = static_cast<double>(reply[2].toWhole())};
}

std::optional<RGetUsersInRoom> onUsersInRoom(const Value& reply)
{
    return readUserList<RGetUsersInRoom>(reply);
}

std::optional<RGetUsersWaiting> onUsersWaiting(const Value& reply)
{
    return readUserList<RGetUsersWaiting>(reply);
}

} // namespace holdem::replies
