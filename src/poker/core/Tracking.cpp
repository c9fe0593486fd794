/*
 * Builds signed tracking links and posts the hits that pass the expiry and selection checks. A hit
 * then takes its own address or a signed link, plus an "inc" count that makes up for the clients
 * left out. Once-only names live in the tracker, so a new tracker counts them afresh.
 */
#include "poker/core/Tracking.h"

#include "platform/core/Settings.h"
#include "platform/core/UrlEscape.h"
#include "platform/net/Http.h"
#include "poker/core/PokerGlobalData.h"

#include <QCryptographicHash>

#include <tuple>

namespace holdem {
namespace {

bool isExpired(const UsageHit& hit)
{
    const QDate today = Clock::current().dateTime().toUTC().date();
    // Compares year, then month, then day; a hit is already expired on the day it names.
    return hit.year > 0 &&
           std::tuple(hit.year, hit.month, hit.day) <= std::tuple(today.year(), today.month(), today.day());
}

} // namespace

QString signedTrackingLink(const QString& itemText)
{
    const Settings& settings = Settings::current();
    if (settings.trackingAddress.isEmpty())
        return {};
    const QByteArray signature =
        QCryptographicHash::hash((itemText + settings.trackingSalt).toUtf8(), QCryptographicHash::Md5).toHex();
    // One arg call fills all three places, since chained calls could take an escape such as "%2C"
    // in the item for a place marker.
    return u"%1/link/link.php?item=%2&ltsig=%3"_s.arg(settings.trackingAddress, urlEscape(itemText),
                                                      QLatin1String(signature));
}

QString keyedTrackingLink(const QString& item, int network, const QString& key)
{
    if (key.isEmpty() || (network != SN_FACEBOOK && network != SN_MYSPACE))
        return {};
    // The check above leaves only networks that have a code, so the dereference holds.
    return signedTrackingLink(
        u"Poker_FG %1 QtCpp Other Unknown %2 fg:%3"_s.arg(*getSNTrackingString(network), item, key));
}

void postTrackingLink(const QString& link)
{
    if (!link.isEmpty())
        Http::current().post(link, {}, nullptr, {});
}

void UsageTracker::hit(const UsageHit& hit)
{
    // Expiry comes first because select notes the names of once-only hits.
    if (isExpired(hit) || !select(hit))
        return;
    const QString itemText = u"Poker %1 %2"_s.arg(*getSNTrackingString(SN_DEFAULT), hit.text) +
                             (hit.suffix.isEmpty() ? QString() : u':' + hit.suffix);
    const QString link = hit.address.isEmpty() ? signedTrackingLink(itemText) : hit.address;
    // Frequency 20 with multiplier 3 sends inc=60; kEveryTime counts as 1. The product is 64-bit
    // to avoid int overflow.
    if (!link.isEmpty())
        postTrackingLink(link + u"&inc="_s + QString::number(qint64(std::max(hit.frequency, 1)) * hit.multiplier));
}

void UsageTracker::record(const QString& link) const
{
    if (pgData_.trace_stats == 1)
        postTrackingLink(link);
}

bool UsageTracker::select(const UsageHit& hit)
{
    if (hit.frequency == UsageHit::kEveryTime)
        return true;
    if (hit.frequency == UsageHit::kOnce) {
        const bool first = !aStatsHash_.contains(hit.name);
        aStatsHash_.insert(hit.name);
        return first;
    }
    // Zero selects nothing and must be ruled out before the modulo. With frequency 20, a sum of
    // 120 is selected and 121 is not.
    return hit.frequency != 0 && (pgData_.uid + pgData_.uAppStartTime) % hit.frequency == 0;
}

} // namespace holdem
