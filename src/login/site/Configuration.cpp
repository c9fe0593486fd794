/*
 * Turns the back end's reply into a Configuration and tells whether it bars everybody from logging
 * in. The reply is split at "#" into fields, and some of these are lists with separators of their
 * own. Only the number of fields and the shape of the version decide whether the reply is
 * accepted; parts missing inside a list become empty strings.
 */
#include "login/site/Configuration.h"

#include "platform/core/Convert.h"
#include "platform/core/Literals.h"

#include <algorithm>

namespace holdem::login {
namespace {

constexpr int kFieldCount = 12;

/// The back end ends each list with ","; a text without any is a single entry.
QStringList terminatedList(const QString& field)
{
    // "A,B," splits into A, B and an empty text, which is dropped. An empty field gives one empty
    // entry.
    QStringList entries = field.split(u',');
    if (entries.size() > 1)
        entries.removeLast();
    return entries;
}

QList<ServerEntry> serverList(const QString& field)
{
    const QStringList parts = field.split(u':');
    const QStringList addresses = parts.value(0).split(u',');
    const QStringList ports = parts.value(1).split(u',');
    const QStringList names = parts.value(3).split(u',');

    QList<ServerEntry> servers;
    // The addresses set the count, and the zone is shared: "a,b:1,2:z:x,y" gives a,1,z,x and
    // b,2,z,y. Splitting an empty field still yields one address, so the list has at least one
    // server.
    for (qsizetype i = 0; i < addresses.size(); ++i)
        servers.append({addresses[i], ports.value(i), parts.value(2), names.value(i)});
    return servers;
}

} // namespace

QString ServerEntry::text() const
{
    return QStringList{ip, port, zone, serv}.join(u',');
}

std::optional<Configuration> Configuration::parse(const QString& reply)
{
    const QStringList fields = reply.split(u'#');
    if (fields.size() < kFieldCount || fields[0].count(u'.') != 2)
        return std::nullopt;

    Configuration read{.version = fields[0],
                       .servers = serverList(fields[1]),
                       .meja = fields[4],
                       .mejaload = fields[5],
                       .minlobby = fields[6],
                       .closed = fields[7] == u"1",
                       .subwebid = fields[8],
                       .SQuestion = terminatedList(fields[9]),
                       .SProv = terminatedList(fields[10])};
    // Keeps the number within the servers listed and `kMostServers`: 9 with four servers becomes
    // 4, and a negative number becomes 0.
    read.offeredServers = std::clamp(toWhole(fields[2]), 0, std::min(kMostServers, int(read.servers.size())));
    // Double commas part the provinces, single ones the cities: "P:a,b,,Q:c" maps P to "a,b" and Q
    // to "c". A province that occurs twice keeps its last entry.
    for (const QString& entry : fields[11].split(u",,"_s))
        read.SCity.insert(entry.section(u':', 0, 0), entry.section(u':', 1, 1));
    return read;
}

std::optional<QString> Configuration::obstacle() const
{
    // Closure is tested first, so an outdated front-end is told of it rather than of its version.
    if (closed)
        return u"Game tidak dapat dimainkan saat ini"_s;
    if (version != kVersion)
        return u"Game anda masih versi lama \n Silahkan Download kembali versi terbaru"_s;
    return std::nullopt;
}

} // namespace holdem::login
