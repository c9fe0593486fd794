/*
 * Fetches the list of game servers, parses it and picks the one to connect to. chooseBestServer
 * starts a run; the reply goes through onServerStatus to parseServerList and then findBestServer,
 * and choose writes the result into the shared state before it signals. A wanted server comes
 * first, then a shootout server, then one that fits the player's mode. Except for a wanted or
 * preferred server, the least loaded candidate is taken, leaving out those whose connection has
 * failed. The find methods return pointers into `servers_`, which hold only until that list
 * changes.
 */
#include "poker/core/LoadBalancer.h"

#include "platform/core/Convert.h"
#include "platform/core/Literals.h"
#include "poker/core/PokerGlobalData.h"

#include <algorithm>
#include <set>

namespace holdem {
namespace {

// Ids also match by number, so "7" and "007" are the same. An empty id matches nothing, not even
// another empty one.
bool sameId(const QString& left, const QString& right)
{
    return !left.isEmpty() && !right.isEmpty() && (left == right || toNumber(left) == toNumber(right));
}

bool isUp(const ServerStatus& server, QStringView type)
{
    return server.status == u"OK" && server.type == type;
}

// Servers for tourneys and shootouts are left out, and VIP servers count only if `byVip` is set.
// Special servers match by prefix, so "special2" passes.
bool isPickable(const ServerStatus& server, bool byVip)
{
    const QString& type = server.type;
    return (server.status == u"OK" || server.status == u"Preferred") &&
           (type == u"normal" || type == u"sitngo" || type.startsWith(u"special") || (byVip && type == u"vip"));
}

/// The one type of server that the player's mode is bound to; empty when it is bound to none.
QString typeOfMode(const PokerGlobalData& pgData)
{
    // A tourney takes precedence over the mode: with `tourneyId` 12 the answer is "tourney" even
    // in VIP mode.
    if (pgData.tourneyId > -1)
        return u"tourney"_s;
    if (pgData.dispMode == DisplayMode::Vip)
        return u"vip"_s;
    return pgData.dispMode == DisplayMode::Tournament ? u"sitngo"_s : QString();
}

/// Nothing for a server that is not up or holds no shootout.
std::optional<int> shootoutRound(const ServerStatus& server)
{
    if (server.status != u"OK" || !server.type.contains(u"shootout"))
        return std::nullopt;
    // The round is the number after the word: "shootout2" gives 2.
    return toWhole(server.type.section(u"shootout"_s, 1, 1));
}

} // namespace

LoadBalancer::LoadBalancer(PokerGlobalData& pgData, QObject* parent) : QObject(parent), pgData_(pgData) {}

void LoadBalancer::chooseBestServer()
{
    // Parsing appends to the list, so servers of an earlier run would otherwise remain.
    servers_.clear();
    pickable_.clear();
    // A reply still on its way from an earlier run must not add its servers to this one.
    fetch_.cancel();
    fetch_ = Http::current().get(pgData_.sServerStatusURL, {}, this, [this](const HttpReply& reply) {
        onServerStatus({reply.ok, reply.text()});
    });
}

void LoadBalancer::onServerStatus(const URLEvent& event)
{
    if (!event.bSuccess) {
        emit serverStatusError();
        return;
    }
    parseServerList(event.data);
    // After the user has disconnected, the list and the count of users are still refreshed, but no
    // server is chosen.
    if (!pgData_.bUserDisconnect)
        findBestServer();
}

// Apart from the special servers, types must match exactly. "shootout2" would fall through to
// "TexasHoldemUp", which is why findBestServer passes plain "shootout" for those servers.
QString LoadBalancer::getZone(const QString& type)
{
    static const QHash<QString, QString> zones = {
        {u"vip"_s, u"PokerVIP"_s},
        {u"tourney"_s, u"PokerTourney"_s},
        {u"sitngo"_s, u"PokerSitNGo"_s},
        {u"shootout"_s, u"PokerShootout"_s},
    };
    return zones.value(type, type.startsWith(u"special") ? u"TexasSpecial"_s : u"TexasHoldemUp"_s);
}

QString LoadBalancer::getServerType(const QString& serverId) const
{
    const ServerStatus* server = serverWithId(serverId);
    return server ? server->type : QString();
}

// Keeps one id for each type, the latest replacing the one before. An id that is not in the
// current list is ignored.
void LoadBalancer::addPrevServerId(const QString& serverId)
{
    if (const ServerStatus* server = serverWithId(serverId))
        prevServerIds_.insert(server->type, server->id);
}

// Gives "-1" when no server of this type has been remembered.
QString LoadBalancer::getPrevServerOfType(const QString& type) const
{
    return prevServerIds_.value(type, u"-1"_s);
}

void LoadBalancer::addConnFail(const QString& serverId)
{
    if (!checkConnFail(serverId))
        connFailList_.append(serverId);
}

// A new run does not clear the failed ids, so leastLoaded goes on skipping those servers in later
// runs.
bool LoadBalancer::checkConnFail(const QString& serverId) const
{
    return std::ranges::any_of(connFailList_, [&serverId](const QString& failed) { return sameId(failed, serverId); });
}

void LoadBalancer::parseServerList(const QString& text)
{
    QStringList lines = text.split(u'\n');
    // Splitting yields at least one piece even for empty text, so there is one to remove. In
    // "a\nb" only "a" is read, as "b" may be cut short.
    lines.removeLast(); // A line counts only once its line break has come.
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // An empty line is reported but does not stop the parsing. Lines starting with # are
        // skipped silently.
        if (line.isEmpty())
            emit serverListError();
        else if (!line.startsWith(u'#'))
            servers_.append(parseServer(line));
    }

    pickable_.clear();
    // Counted afresh over all listed servers, including those that cannot be picked.
    pgData_.usersOnline = 0;
    for (const ServerStatus& server : std::as_const(servers_)) {
        pgData_.usersOnline += server.uCount;
        if (isPickable(server, pgData_.isVip))
            pickable_.append(server);
    }
    // Sent before onServerStatus goes on to choose, so directly connected receivers see the full
    // list ahead of any choice.
    emit onParseServerList();
}

// Reads comma-separated pairs such as "id=7,type=normal,uCount=30,maxUsers=100". An unknown key is
// reported, yet the server is kept with the fields that were understood.
ServerStatus LoadBalancer::parseServer(const QString& line)
{
    ServerStatus server;
    for (const QString& pair : line.split(u',')) {
        const QString key = pair.section(u'=', 0, 0);
        const QString value = pair.section(u'=', 1, 1);
        if (key == u"name")
            server.name = value;
        else if (key == u"ip")
            server.ip = value;
        else if (key == u"id")
            server.id = value;
        else if (key == u"status")
            server.status = value;
        else if (key == u"type")
            server.type = value;
        else if (key == u"langPref")
            server.langPref = value.toLower();
        else if (key == u"maxUsers")
            server.maxUsers = toWhole(value);
        else if (key == u"uCount")
            server.uCount = toWhole(value);
        else
            emit serverListError();
    }
    return server;
}

/// Among equal loads the later server wins.
template <class Filter>
const ServerStatus* LoadBalancer::leastLoaded(Filter isCandidate) const
{
    const ServerStatus* best = nullptr;
    // Starting at 1 admits a server that is exactly full, 100 of 100, but not one at 101 of 100.
    double bestLoad = 1;
    for (const ServerStatus& server : servers_) {
        // Skipping servers without a positive capacity also guards the division below.
        if (!isCandidate(server) || server.maxUsers <= 0 || checkConnFail(server.id))
            continue;
        if (const double load = static_cast<double>(server.uCount) / server.maxUsers; load <= bestLoad) {
            best = &server;
            bestLoad = load;
        }
    }
    return best;
}

// If the chosen search finds nothing, choose gets null and reports the error; there is no fall
// back from shootout to the mode's servers.
void LoadBalancer::findBestServer()
{
    if (const ServerStatus* wanted = findWantedServer())
        choose(wanted);
    else if (pgData_.dispMode == DisplayMode::Shootout || pgData_.shootoutId > -1)
        choose(findShootoutServer(), u"shootout"_s);
    else
        choose(findServerForMode());
}

/// A friend's server, or the one to go back to, is taken whatever its state.
const ServerStatus* LoadBalancer::findWantedServer()
{
    if (!pgData_.joiningContact && !pgData_.joinPrevServ)
        return nullptr;
    // The wish to go back holds for one attempt, whether or not the server is found.
    // `joiningContact` is cleared only when it is missing, and the ordinary choice then follows.
    pgData_.joinPrevServ = false;
    const ServerStatus* server = serverWithId(pgData_.newServerId);
    if (!server)
        pgData_.joiningContact = false;
    return server;
}

// A mode bound to a type never falls back to other types: in VIP mode only "vip" servers with
// status "OK" are considered, and none gives null.
const ServerStatus* LoadBalancer::findServerForMode() const
{
    const QString type = typeOfMode(pgData_);
    if (type.isEmpty())
        return findOrdinaryServer();
    return leastLoaded([&type](const ServerStatus& server) { return isUp(server, type); });
}

const ServerStatus* LoadBalancer::findOrdinaryServer() const
{
    // The first preferred server in list order wins outright, without comparing loads.
    const auto preferred = std::ranges::find_if(
        servers_, [](const ServerStatus& server) { return server.status == u"Preferred" && !server.type.isEmpty(); });
    if (preferred != servers_.end())
        return &*preferred;

    // Next comes the server type held in the shared state, where any status that is not empty will
    // do.
    const ServerStatus* best = leastLoaded([this](const ServerStatus& server) {
        return !server.status.isEmpty() && !server.type.isEmpty() && server.type == pgData_.server_type;
    });
    // Then normal servers in the player's language, and after that in English. Once a server is
    // found, the remaining passes do nothing.
    for (const QString& language : {pgData_.lang, u"en"_s}) {
        if (!best)
            best = leastLoaded([&language](const ServerStatus& server) {
                return isUp(server, u"normal") && server.langPref == language;
            });
    }
    return best;
}

/// The player's own round first, then the higher ones going up, then the lower ones going down.
const ServerStatus* LoadBalancer::findShootoutServer() const
{
    // A mode bound to another type of server rules shootouts out, even when `shootoutId` is set.
    if (!typeOfMode(pgData_).isEmpty())
        return nullptr;

    std::set<int> rounds;
    for (const ServerStatus& server : servers_) {
        if (const auto round = shootoutRound(server); round && *round >= 0)
            rounds.insert(*round);
    }
    // Points to the player's round or, if no server holds it, to the next higher one. With rounds
    // 1, 2, 4 and 5, round 2 gives the order 2, 4, 5, 1 and round 3 gives 4, 5, 2, 1.
    const auto own = rounds.lower_bound(toWhole(pgData_.soRound));
    std::vector<int> order(own, rounds.end());
    order.insert(order.end(), std::make_reverse_iterator(own), rounds.rend());

    // A further round is tried only when each server of the one before is overfull, has failed or
    // has no capacity.
    for (const int round : order) {
        if (const auto* best =
                leastLoaded([round](const ServerStatus& server) { return shootoutRound(server) == round; }))
            return best;
    }
    return nullptr;
}

const ServerStatus* LoadBalancer::serverWithId(const QString& serverId) const
{
    const auto found =
        std::ranges::find_if(servers_, [&serverId](const ServerStatus& server) { return sameId(server.id, serverId); });
    return found != servers_.end() ? &*found : nullptr;
}

/// The zone is that of `type`, or else of the server's own type.
void LoadBalancer::choose(const ServerStatus* server, const QString& type)
{
    if (!server) {
        // The shared state keeps its former server in this case.
        emit findServerError();
        return;
    }
    // All fields are written before the signal, so a receiver can connect straight from the shared
    // state.
    pgData_.serverName = server->name;
    pgData_.ip = server->ip;
    pgData_.serverId = server->id;
    pgData_.sZone = getZone(type.isEmpty() ? server->type : type);
    emit onServerChosen();
}

} // namespace holdem
