/*
 * Answers what a user asks outside the game itself: account data, lists of rooms, players and
 * casinos, the way into a room, and the renting of private tables. Each handler is reached through
 * the table of commands at the end and either sends its answer through the session or returns a
 * refusal text. An empty refusal without an answer means that the handler itself sent no reply.
 * Renting and extending share payRent, which charges the account, so their other checks come
 * before it.
 */
#include "house/table/Messages.h"
#include "house/zone/Commands.h"

namespace holdem::house {
namespace {

struct Package {
    const char* label;
    int days; ///< 0 hides the package.
    Chips price;
};

// The whole array goes to the client with the room list, the hidden entry included. A rental names
// its package by the days, so these must differ from one another.
constexpr std::array<Package, 6> packages{{{"1 day", 1, 10'000},
                                           {"3 days", 3, 25'000},
                                           {"7 days", 7, 50'000},
                                           {"14 days", 14, 90'000},
                                           {"30 days", 30, 150'000},
                                           {"", 0, 0}}};

/// The table that keeps a seat for the player since they lost their connection.
int tableToReturnTo(const Request& request)
{
    // Gives -1 when there is nothing to return to: no seat, a seat in another casino, or a session
    // that is at a table already.
    const auto& place = request.account.seat;
    if (!place || place->casino != request.session.casino().number() || request.session.table())
        return -1;
    // A place in the account's `seat` means that the table exists and seats this account; both
    // lookups rely on the two records agreeing. A seat that is not marked away gives -1 too.
    const Table& table = *request.session.casino().find(place->table);
    return table.seats().at(*table.seatOf(request.account)).away ? place->table : -1;
}

// Builds the part that the answers to a login and to a later refresh have in common; `command`
// becomes the `_cmd` that tells them apart, and the callers add their own fields.
Value accountData(const Request& request, const char* command)
{
    const Account& account = request.account;
    return Value::object({{"_cmd", command},
                          {"name", account.fullName},
                          {"email", account.name},
                          {"playLevel", 1},
                          {"points", account.total()},
                          {"deposit", account.balance},
                          {"runText", request.backend.runningText},
                          {"usersOnline", request.zone.population(request.session.casino())},
                          {"rejoinRoom", tableToReturnTo(request)},
                          {"flist", friendList(request)}});
}

Refusal checkLogin(const Request& request)
{
    // A moderator gets this message ahead of the login answer.
    if (request.account.moderator)
        request.session.send(messages::list("setmod", {1}));
    // The `_jt` given here is the value that join compares with the `jt` sent back to it.
    return request.answer(accountData(request, "cekLog")
                              .set("_jt", request.session.joinValue())
                              .set("chipConvert", 1)
                              .set("badwords", "idiot,stupid,bodoh")
                              .set("serverInfo", "Play money only. Have fun!")
                              .set("chatstat", 1)
                              .set("chatpop", 1)
                              .set("gamechat", 1)
                              .set("uservip", int(request.account.vip))
                              .set("vipname", "VIP"));
}

Refusal refreshAccount(const Request& request)
{
    const std::vector<Notice>& notices = request.account.notices;
    // Here `_depositPending` is the number of notices, and the text is that of the first;
    // getNotices sends a flag of 0 or 1 under the same name.
    Value message = accountData(request, "logData").set("_depositPending", notices.size());
    if (!notices.empty())
        message.set("_depositMsg0", notices.front().text);
    return request.answer(message);
}

Refusal listRooms(const Request& request)
{
    if (request.session.table()) // the answer would put the lobby over the table
        return {};
    Value rooms = Value::list();
    for (const Table& table : request.session.casino().tables())
        rooms.append(messages::roomText(table));
    Value cost = Value::list();
    // Days and price go out as text. The client names its choice by `hari`, which payRent looks up
    // again, so the price charged comes from this table and not from the request.
    for (const auto& [label, days, price] : packages)
        cost.append(Value::object({{"ket", label}, {"hari", QString::number(days)}, {"cost", QString::number(price)}}));
    return request.answer(Value::object({{"_cmd", "displayRoomList"}, {"rooms", rooms}, {"cost", cost}}));
}

Refusal listPlayers(const Request& request)
{
    const Table* table = request.table("id");
    // An unknown table gets no answer rather than a refusal.
    if (!table)
        return {};
    Value players = Value::list();
    for (const auto& [number, seat] : table->seats()) {
        players.append(Value::object({{"fullName", seat.account->fullName},
                                      {"chips", seat.account->stack},
                                      {"pic_url", request.backend.pictureAddress(*seat.account)}}));
    }
    return request.answer(messages::list("roomInfo2", {Value::object({{"players", players}})}));
}

Refusal listCasinos(const Request& request)
{
    Value addresses, ports, names, ids, people;
    for (const quint16 port : request.zone.ports()) {
        // Casinos are numbered from 1 in the order of the zone's ports: with no ids appended yet
        // the first port is casino 1, the next casino 2. The five lists run parallel, so each turn
        // must append once to each.
        const int number = int(ids.size()) + 1;
        addresses.append(u"127.0.0.1:%1"_s.arg(port));
        ports.append(port);
        names.append(u"Casino %1"_s.arg(number));
        ids.append(number);
        people.append(request.zone.population(request.zone.casino(number)));
    }
    return request.answer(Value::list({"getServer", addresses, ports, names, ids, people}));
}

Refusal showLeaders(const Request& request)
{
    constexpr size_t shown = 10;
    Value names, points;
    for (const Account* leader : request.backend.accounts.leaders(shown)) {
        names.append(leader->name);
        points.append(leader->eventPoints());
    }
    // Both ends of the month are counted from today: on the 17th of a month of 30 days, 1 - 17
    // steps back 16 days to the 1st, and 30 - 17 steps on 13 days to the 30th.
    const QDate today = Clock::current().dateTime().date();
    return request.answer(Value::list({"eventInfo"})
                              .set("_userList", names)
                              .set("_poinList", points)
                              .set("_mypoin", request.account.eventPoints())
                              .set("_start", today.addDays(1 - today.day()).toString(Qt::ISODate))
                              .set("_stop", today.addDays(today.daysInMonth() - today.day()).toString(Qt::ISODate))
                              .set("_rules",
                                   "<b>Marathon of the month</b><br>Every hand you are dealt earns one point.<br>"
                                   "The ten players with the most points share the glory.")
                              .set("_stat", 1));
}

Refusal checkChat(const Request& request)
{
    return request.answer(Value::list({"getChat"}).set("_stat", 0).set("_pop", 1));
}

Refusal join(const Request& request)
{
    Session& session = request.session;
    // A request without a join value is let through; one that is sent must match the session's.
    if (!request.text("jt").isEmpty() && request.text("jt") != session.joinValue())
        return u"The join value is not valid."_s;
    if (request.params["roomId"].toWhole() == kLobbyRoom) {
        session.enter(kLobbyRoom);
        // The lobby is where an invitation is of use, so its wait starts on entering it; nothing
        // is scheduled without a waiting inviter.
        scheduleInvitation(request);
        return {};
    }

    Table* table = request.table("roomId");
    // A table that is still for rent cannot be entered, even when it is marked open.
    if (!table || !table->info().open || table->info().isForRent())
        return u"That table is not open."_s;
    const TableInfo& info = table->info();
    if (info.kind == TableInfo::Kind::Vip && !request.account.vip)
        return u"That table is for VIPs."_s;
    // A player who still has a seat here gets back in without the password, which may have been
    // changed since. The VIP check above makes no such exception.
    const bool returning = table->seatOf(request.account).has_value();
    if (info.kind == TableInfo::Kind::Private && !returning && request.text("pass") != info.password)
        return u"The password is wrong."_s;
    session.enter(*table);
    return {};
}

// Private tables

/// Takes the price of the package that the request names, and moves the table's expiry on.
Refusal payRent(const Request& request, TableInfo& info)
{
    // `Cost` holds the days of the package, not its price: 7 finds the package of 50,000 chips. A
    // 0 would find the hidden entry, hence the second test.
    const auto package = std::ranges::find(packages, request.params["Cost"].toWhole(), &Package::days);
    if (package == packages.end() || package->days == 0)
        return u"Please choose one of the packages."_s;
    if (package->price > request.account.balance)
        return u"You do not have enough chips for this package."_s;

    // Nothing below can refuse, so a refused request leaves balance, fees and table as they were.
    // What the account pays is added to the house's fees.
    request.account.balance -= package->price;
    request.backend.fees += package->price;
    // Days still left are kept, and days gone by are not charged: a table with 4 days left that
    // gets 7 more expires 11 days from today, one that ran out last week 7 days from today.
    info.expires = std::max(info.expires, Clock::current().dateTime().date()).addDays(package->days);
    // A comma would shift the values of the room list.
    if (const QString name = request.text("name").remove(u',').trimmed(); !name.isEmpty())
        info.name = name.left(15);
    request.session.send(messages::pointsUpdate(request.account));
    return {};
}

Table* tableForRent(const Request& request)
{
    // A named table is taken or refused as it stands; another is not put in its place. When `tId`
    // finds no table, the first one for rent in the session's casino is used.
    if (Table* named = request.table("tId"))
        return named->info().isForRent() ? named : nullptr;
    auto& tables = request.session.casino().tables();
    const auto free = std::ranges::find_if(tables, [](const Table& table) { return table.info().isForRent(); });
    return free == tables.end() ? nullptr : &*free;
}

Refusal rent(const Request& request)
{
    Table* table = tableForRent(request);
    // A blind that yields no value counts as 0 and is left for rentalRefusal to judge.
    const Blinds blinds{toChipsOrPast(request.text("smallBlind")).value_or(0),
                        toChipsOrPast(request.text("bigBlind")).value_or(0)};
    const int seats = request.params["maxPlayers"].toWhole();
    if (request.text("pwd").size() > kMostFieldChars)
        return u"That password is too long."_s;
    if (!table)
        return u"That table is not for rent."_s;
    if (request.text("pwd").isEmpty())
        return u"A private table needs a password."_s;
    if (const Refusal refusal = rentalRefusal(blinds, seats))
        return refusal;

    TableInfo& info = table->info();
    // Payment comes last of the checks, since it takes the chips. It also sets the expiry and,
    // when the request gives one, the name; the fields below complete the rental before roomText
    // describes the table in the answer.
    if (const Refusal refusal = payRent(request, info))
        return refusal;
    info.owner = &request.account;
    info.password = request.text("pwd");
    info.blinds = blinds;
    info.seats = seats;
    return request.answer(Value::list({"createRoomRes", info.number, messages::roomText(*table), info.password}));
}

Refusal extendRent(const Request& request)
{
    Table* table = request.table("tId");
    // The table is looked up in the session's casino, so owners extend their table from the casino
    // it stands in. As payRent does the work, a `name` sent along renames the table too.
    if (!table || table->info().owner != &request.account)
        return u"Only the owner can extend this table."_s;
    if (const Refusal refusal = payRent(request, table->info()))
        return refusal;
    return request.answer(messages::list(*table, "updateTable", {request.params["Cost"].toWhole()}));
}

Refusal changeTablePassword(const Request& request)
{
    // The table is the one the session is at, not one named by the request, so the owner has to be
    // inside to change its password. Success sends no answer.
    Table* table = request.session.table();
    if (!table || table->info().owner != &request.account)
        return u"Only the owner can change this table's password."_s;
    if (request.text("oldP") != table->info().password)
        return u"The old password is wrong."_s;
    // An empty new password is refused here with the same text, which keeps the rule of rent that
    // a private table has one.
    if (request.text("newP").isEmpty() || request.text("newP") != request.text("newP2"))
        return u"The two new passwords differ."_s;
    if (request.text("newP").size() > kMostFieldChars)
        return u"That password is too long."_s;
    table->info().password = request.text("newP");
    return {};
}

Refusal tellTablePassword(const Request& request)
{
    const Table* table = request.table("rid");
    // join makes no exception for moderators: they learn the password here and must then send it
    // as `pass` like others.
    if (!table || !request.account.moderator)
        return u"Only a moderator may enter without the password."_s;
    return request.answer(messages::list("roomPass", {table->info().number, table->info().password}));
}

// Pairs the extension and command that a client sends with the handler. The room list is asked for
// under two extensions and runs the same handler for both. The array has static storage, so the
// span made from it stays valid.
constexpr Command commands[] = {
    {"txh_ext", "cekUserLogin", checkLogin},
    {"txh_ext", "cekUserData", refreshAccount},
    {"txh_ext", "displayRoomList", listRooms},
    {"texasLogin", "displayRoomList", listRooms},
    {"txh_ext", "getRoomInfo2", listPlayers},
    {"txh_ext", "getServerList", listCasinos},
    {"txh_ext", "getTopEvent", showLeaders},
    {"txh_ext", "cekChat", checkChat},
    {"txh_ext", "superJoin", join},
    {"txh_ext", "createRoom", rent},
    {"txh_ext", "updateRoom", extendRent},
    {"txh_ext", "editRoom", changeTablePassword},
    {"texasLogin", "getRoomPass", tellTablePassword},
};

} // namespace

std::span<const Command> lobbyCommands()
{
    return commands;
}

} // namespace holdem::house
