/*
 * Keeps tracking addresses by group, event and network, and turns a use of the client into a
 * record signal whose slot posts the address. An event without an address waits until the next
 * configuration is read, which sends it through rec again.
 */
#include "poker/core/PokerStatsManager.h"

#include "platform/net/Http.h"
#include "poker/core/PokerGlobalData.h"
#include "poker/core/Tracking.h"

namespace holdem {
namespace {

/// A group or an event is named by its attribute, whatever that is called.
QString nameOf(const smartfox::XmlElement& element)
{
    QString name;
    for (const auto& attribute : element.attributes)
        name += attribute.value;
    return name;
}

} // namespace

PokerStatsManager::PokerStatsManager(const smartfox::XmlElement& configuration)
{
    read(configuration);
    connect(this, &PokerStatsManager::record, this, &postTrackingLink);
}

void PokerStatsManager::loadStatsConfig(const QString& address)
{
    Http::current().get(address, {}, this, [this](const HttpReply& reply) {
        if (const auto configuration = smartfox::readXml(reply.text()))
            read(*configuration);
    });
}

void PokerStatsManager::rec(const QString& group, const QString& event)
{
    // Before startPokerStatsManager there is no network to look up, so every event counts as a
    // miss.
    const QString address = pgData_ ? aStats_.value(group).value(event).value(pgData_->sn_id) : QString();
    if (!address.isEmpty())
        return emit record(address);
    oDelayedHit_.insert(group, event);
    delayedHit_ = true;
}

void PokerStatsManager::read(const smartfox::XmlElement& configuration)
{
    for (const smartfox::XmlElement& group : configuration.children) {
        if (group.name != u"group")
            continue;
        for (const smartfox::XmlElement& event : group.children) {
            Addresses addresses;
            for (const smartfox::XmlElement& hit : event.children) {
                // A hit with snid "1,2" stores its url under both 1 and 2.
                for (const QString& network : hit.attribute("snid").split(u','))
                    addresses.insert(toWhole(network), hit.attribute("url"));
            }
            aStats_[nameOf(group)].insert(nameOf(event), addresses);
        }
    }

    // The flag is cleared first because rec sets it again on a new miss. The loop runs over a copy
    // because rec may insert into oDelayedHit_ meanwhile.
    if (std::exchange(delayedHit_, false)) {
        const auto remembered = oDelayedHit_;
        for (const auto& [group, event] : remembered.asKeyValueRange())
            rec(group, event);
    }
}

} // namespace holdem
