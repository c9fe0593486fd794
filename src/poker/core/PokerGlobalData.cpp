/*
 * Implements the lookups and page calls around the shared state, most of which is plain data that
 * controllers write directly. Room, invite and configuration lookups search what was stored
 * earlier. Feed posts pass through `postFeed` and then `callPage`, which picks the route to the
 * hosting page from `jsCallType`.
 */
#include "poker/core/PokerGlobalData.h"

#include "platform/core/Clock.h"
#include "platform/net/Form.h"
#include "poker/core/Tracking.h"

#include <algorithm>

namespace holdem {

// The index is the rank itself: 1 is "Rookie" and 13, the last, is "PRO 50M".
const QStringList PokerGlobalData::aRankNames{
    {},          u"Rookie"_s,   u"Playa"_s,    u"Poker Pro"_s, u"Big Dog"_s,
    u"Shark"_s,  u"PRO 100K"_s, u"PRO 250K"_s, u"PRO 500K"_s,  u"PRO 1M"_s,
    u"PRO 5M"_s, u"PRO 10M"_s,  u"PRO 20M"_s,  u"PRO 50M"_s,
};

PokerGlobalData::PokerGlobalData() : uAppStartTime(Clock::current().dateTime().toMSecsSinceEpoch()) {}

RoomItemPtr PokerGlobalData::getRoomById(int id) const
{
    // Each entry is dereferenced during the search, so the list must hold no null pointers.
    const auto found = std::ranges::find(aGameRooms, id, [](const RoomItemPtr& room) { return toWhole(room->id); });
    return found == aGameRooms.end() ? nullptr : *found;
}

QString PokerGlobalData::pictureAddress(QStringView folder, const QString& playerQid) const
{
    if (playerQid.isEmpty())
        return {};
    // The folder level is the first character of the qid: "12345" under "/avatar/" ends in
    // "/avatar/1/12345.jpg".
    return pathz + folder.toString() + pathSegment(playerQid.left(1)) + u'/' + pathSegment(playerQid + u".jpg"_s);
}

void PokerGlobalData::addBuddyInvite(const BuddyInvite& invite)
{
    if (!isBuddyInvited(invite.sQid))
        aBuddyInvites.append(invite);
}

bool PokerGlobalData::isBuddyInvited(const QString& playerQid) const
{
    return std::ranges::count(aBuddyInvites, playerQid, &BuddyInvite::sQid) > 0;
}

void PokerGlobalData::removeBuddyInvite(const QString& playerQid)
{
    // Erasing the first match is enough as long as invites are added through `addBuddyInvite`,
    // which admits one for each qid.
    const auto found = std::ranges::find(aBuddyInvites, playerQid, &BuddyInvite::sQid);
    if (found != aBuddyInvites.end())
        aBuddyInvites.erase(found);
}

void PokerGlobalData::assignConfig(const smartfox::XmlElement& root)
{
    // A new configuration replaces the earlier one entirely. A section "a" with a child "b" is
    // stored as "a" and "a.b"; anything nested deeper is not read, and of two sections with the
    // same name the later one wins.
    config_.clear();
    for (const smartfox::XmlElement& section : root.children) {
        config_.insert(section.name, section.attributes);
        for (const smartfox::XmlElement& child : section.children)
            config_.insert(section.name + u'.' + child.name, child.attributes);
    }
}

std::optional<QString> PokerGlobalData::configText(const QString& section, const QString& key) const
{
    const auto texts = config_.find(section);
    if (texts == config_.end())
        return std::nullopt;
    // An attribute that is present but empty comes back as an empty text, not as nothing.
    const auto text = std::ranges::find(*texts, key, &smartfox::XmlElement::Attribute::name);
    return text != texts->end() ? std::optional(text->value) : std::nullopt;
}

void PokerGlobalData::callPage(const QString& function, const HostPage::Arguments& arguments) const
{
    // An unset `jsCallType` is neither of the two names, so it goes to `page`.
    if (jsCallType == u"fbbridge")
        callFBJS(function, arguments);
    else if (jsCallType != u"none")
        page.call(function, arguments);
}

void PokerGlobalData::callPageOffer(const QString& function, const HostPage::Arguments& arguments) const
{
    // Only the bridge case is diverted; "none" still reaches `callPage` and stays silent.
    if (sn_id != SN_FACEBOOK && jsCallType == u"fbbridge")
        page.call(function, arguments);
    else
        callPage(function, arguments);
}

void PokerGlobalData::callFBJS(const QString& function, const HostPage::Arguments& arguments) const
{
    // The bridge always receives the call "callFBJS"; the wanted function's name and its argument
    // list travel as its two arguments.
    if (!connectionNameOut.isEmpty())
        connectionOut.call(u"callFBJS"_s, {function, Value::list(arguments)});
}

void PokerGlobalData::JSCall_BaseballCardFeed(const QString& feed, int giftId, const QString& toQid,
                                              const QString& text) const
{
    postFeed(u"flash_alert"_s, {feed, giftId, toQid, text});
}

void PokerGlobalData::JSCall_SitNGoWinFeed(const QString& feed, const QString& place, const QString& winnings,
                                           const QString& publish) const
{
    postFeed(u"flash_alert"_s, {feed, place, winnings, publish});
}

void PokerGlobalData::JSCall_ShootoutWinFeed(double round, double rounds, Amount winnings, double place,
                                             int publish) const
{
    postFeed(u"shootout_alert"_s, {round, rounds, winnings, place, publish});
}

void PokerGlobalData::JSCall_SignUpWSOP(bool signUp, double round, double rounds, Amount winnings, double place) const
{
    using Arguments = HostPage::Arguments;
    // Signing up sends a leading 1 and the four numbers; otherwise a single 0 is sent and the
    // numbers are dropped.
    postFeed(u"toggleWSOPEntry"_s, signUp ? Arguments{1, round, rounds, winnings, place} : Arguments{Value(0)});
}

void PokerGlobalData::postFeed(const QString& function, const HostPage::Arguments& arguments) const
{
    // The network check comes first, but `jsCallType` still applies, so "none" suppresses feeds
    // there too.
    if (sn_id == SN_FACEBOOK)
        callPage(function, arguments);
}

QString PokerGlobalData::GetSignedTrackingUrl(const QString& item) const
{
    return keyedTrackingLink(item, sn_id, fg);
}

} // namespace holdem
