/*
 * Looks up networks by number in a fixed table, and checks picture addresses against a list of
 * hosts.
 */
#include "poker/core/SocialNetwork.h"

#include "platform/core/Convert.h"
#include "platform/core/Literals.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace holdem {
namespace {

struct Network {
    const char* name;
    // Null means not tracked, while "" is a code like the others: keep it for "none", whose result
    // Tracking.cpp dereferences unchecked.
    const char* trackingCode;
};

// The position is the network's number, so the order must follow the SocialNetwork enum; MySpace,
// for example, is at index 7.
constexpr std::array<Network, 11> kNetworks{{
    {"none", ""},
    {"Facebook", "FB"},
    {"Orkut", "OT"},
    {"Meebo", "ME"},
    {"HI5", "H5"},
    {"Friendster", "FR"},
    {"Bebo", "BE"},
    {"MySpace", "MS"},
    {"Quarven", nullptr},
    {"Yahoo", nullptr},
    {"Tagged", "TG"},
}};

/// The networks' picture hosts, then the service's own. An entry that begins with "." stands for a whole domain.
constexpr std::array<QStringView, 12> kPictureHosts{
    u".facebook.example",   u".orkut.example",     u".meebo.example",         u".hi5.example",
    u".friendster.example", u".bebo.example",      u".myspace.example",       u".yahoo.example",
    u".tagged.example",     u"pictures.localhost", u"pictures.one.localhost", u"pictures.two.localhost",
};

} // namespace

QString getSnName(int network)
{
    return toIndex(network, kNetworks.size()) ? QString::fromLatin1(kNetworks[network].name) : QString();
}

std::optional<QString> getSNTrackingString(int network)
{
    if (!toIndex(network, kNetworks.size()) || !kNetworks[network].trackingCode)
        return std::nullopt;
    return QString::fromLatin1(kNetworks[network].trackingCode);
}

bool checkValidPicUrl(const QString& address)
{
    // The host part admits no ":" or "@", so an address with a port or a user name fails, as does
    // https.
    static const QRegularExpression kPlainAddress(uR"(\A(?i:http)://([A-Za-z0-9_.-]+)/[^?]+\z)"_s);
    // Without a match the host is empty and equals no entry.
    const QString host = kPlainAddress.match(address).captured(1);
    return std::ranges::any_of(kPictureHosts, [&](QStringView entry) {
        // The leading dot counts: "a.bebo.example" passes, "notbebo.example" does not.
        return entry.startsWith(u'.') ? host.endsWith(entry) : host == entry;
    });
}

} // namespace holdem
