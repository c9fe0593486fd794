#include "poker/protocol/decoders/LobbyReplies.h"

#include "platform/core/Literals.h"
#include "poker/protocol/decoders/Reading.h"

namespace holdem::replies {
namespace {

constexpr int kCasinoCount = 6;

QList<FriendRecord> readFriends(const Value& list)
{
    constexpr qsizetype length = 4;
    auto friends = readRuns(list, 0, length, [](Run run) {
        return FriendRecord{
            .qid = run[0].toText(), .qname = run[1].toText(), .qtabid = run[2].toNumber(), .qserver = run[3].toText()};
    });
    friends.resize(list.size() / length); // An incomplete last group is no friend.
    return friends;
}

bool carriesAccount(const Value& reply)
{
    return reply["points"].isPresent() && listsOrAbsent(reply["flist"]);
}

AccountData readAccount(const Value& reply)
{
    return {
        .qid = reply["email"].toText(),
        .name = reply["name"].toText(),
        .playLevel = reply["playLevel"].toWhole(),
        .points = reply["points"].toNumber(),
        .deposit = reply["deposit"].toNumber(),
        .usersOnline = reply["usersOnline"].toNumber(),
        .usersText = optionalText(reply["runText"]),
        .rejoinRoom = reply["rejoinRoom"].toWhole(),
        .flist = readFriends(reply["flist"]),
    };
}

/// A text that describes no table costs only itself, never the list.
RoomList readRooms(const Value& texts)
{
    RoomList rooms;
    for (const Value& text : texts.elements()) {
        if (RoomItemPtr room = RoomItem::fromText(text.toText()))
            rooms.append(std::move(room));
    }
    return rooms;
}

} // namespace

QString casinoName(double number)
{
    const auto index = toIndex(number - 1, kCasinoCount);
    return index ? u"Casino %1"_s.arg(*index + 1) : QString();
}

std::optional<RLogin> loginHandler(const Value& reply)
{
    if (!carriesAccount(reply))
        return std::nullopt;
    RLogin login{readAccount(reply)};
    login.jt = reply["_jt"].toText();
    login.chipConvert = reply["chipConvert"].toNumber();
    login.badWords = reply["badwords"].toText();
    login.serverInfo = reply["serverInfo"].toText();
    login.chatStat = reply["chatstat"].toWhole();
    login.chatPop = reply["chatpop"].toText();
    login.gamechat = reply["gamechat"].toText();
    login.isVip = reply["uservip"].toNumber() == 1;
    login.vipName = reply["vipname"].toText();
    login.kturn = reply["kturn"].toText();
    return login;
}

RLogKO loginRefusalHandler(const Value& reply)
{
    return {.success = false, .message = reply["err"].toText()};
}

std::optional<RLogData> dataHandler(const Value& reply)
{
    if (!carriesAccount(reply))
        return std::nullopt;
    return RLogData{readAccount(reply)};
}

std::optional<RShowMessage> pendingDepositHandler(const Value& reply)
{
    if (carriesAccount(reply) && reply["_depositPending"].toNumber() > 0)
        return RShowMessage{.message = reply["_depositMsg0"].toText()};
    return std::nullopt;
}

RShowMessage onShowMessage(const Value& reply)
{
    return {.message = reply[2].toText(), .con = reply[3].toText()};
}

RPointsUpdate onPointsUpdate(const Value& reply)
{
    return {.points = reply[2].toNumber(), .deposit = reply[3].toNumber()};
}

RTM onTM(const Value& reply)
{
    return {.chips = reply[2].toNumber()};
}

RSetMod onSetMod(const Value& reply)
{
    return {.isMod = reply[2].toNumber() > 0};
}

RGetChat getChatHandler(const Value& reply)
{
    return {.resp = reply["_stat"].toWhole(), .pop = reply["_pop"].toWhole()};
}

std::optional<RDisplayRoomList> roomListHandler(const Value& reply)
{
    if (!reply["rooms"].isCollection() || !reply["cost"].isCollection())
        return std::nullopt;
    RDisplayRoomList list{.rooms = readRooms(reply["rooms"])};
    for (const Value& offer : reply["cost"].elements())
        list.cost.append(
            {.ket = offer["ket"].toText(), .hari = offer["hari"].toNumber(), .cost = offer["cost"].toNumber()});
    return list;
}

std::optional<RDisplayRoom> roomHandler(const Value& reply)
{
    if (!reply["rooms"].isCollection())
        return std::nullopt;
    return RDisplayRoom{readRooms(reply["rooms"])};
}

std::optional<RCreateRoomRes> onCreateRoomRes(const Value& reply)
{
    const RoomItemPtr room = RoomItem::fromText(reply[2].toText());
    if (reply[1].toNumber() == -1 || !room)
        return std::nullopt;
    return RCreateRoomRes{.roomId = reply[1].toWhole(), .rooms = {room}, .password = reply[3].toText()};
}

RRoomPass onRoomPass(const Value& reply)
{
    return {.roomId = reply[2].toNumber(), .password = reply[3].toText()};
}

RRoomPicked onRoomPicked(const Value& reply)
{
    return {.roomId = reply[2].toWhole(), .bucket = reply[3].toWhole()};
}

RRoomInfo onRoomInfo(const Value& reply)
{
    return {reply.toTexts().mid(3)};
}

std::optional<RRoomInfo2> onRoomInfo2(const Value& reply)
{
    const Value& players = reply[2]["players"];
    if (!players.isCollection())
        return std::nullopt;
    RRoomInfo2 info;
    for (const Value& player : players.elements())
        info.aPlayerList.append({player["fullName"].toText(), player["chips"].toNumber(), player["pic_url"].toText()});
    return info;
}

RNOPC onNOPC(const Value& reply)
{
    return {.roomId = reply[1].toNumber(), .players = reply[2].toNumber(), .status = reply[3].toNumber()};
}

std::optional<RServerList> serverListHandler(const Value& reply)
{
    if (!listsOrAbsent(reply[1], reply[2], reply[4], reply[5]))
        return std::nullopt;
    RServerList list{
        .ip = reply[1].toTexts(), .port = reply[2].toTexts(), .id = reply[4].toTexts(), .onuser = reply[5].toTexts()};
    for (int number = 1; number <= kCasinoCount; ++number)
        list.name.append(casinoName(number));
    return list;
}

std::optional<RServerList> serverListHandler2(const Value& reply)
{
    auto list = listsOrAbsent(reply[3]) ? serverListHandler(reply) : std::nullopt;
    if (list)
        list->name = reply[3].toTexts();
    return list;
}

std::optional<REventInfo> onEventInfo(const Value& reply)
{
    if (!listsOrAbsent(reply["_userList"], reply["_poinList"]))
        return std::nullopt;
    return REventInfo{
        .eventUserList = reply["_userList"].toTexts(),
        .eventPoinList = reply["_poinList"].toTexts(),
        .eventPoin = reply["_mypoin"].toText(),
        .eventStart = reply["_start"].toText(),
        .eventStop = reply["_stop"].toText(),
        .eventRule = reply["_rules"].toText(),
        .eventStat = reply["_stat"].toText(),
    };
}

} // namespace holdem::replies
