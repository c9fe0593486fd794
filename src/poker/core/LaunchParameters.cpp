// Which launch parameter goes into which field of the shared state.

#include "platform/core/Clock.h"
#include "platform/core/Overloaded.h"
#include "platform/core/UrlEscape.h"
#include "poker/core/PokerGlobalData.h"

#include <algorithm>
#include <span>

namespace holdem {
namespace {

using Data = PokerGlobalData;

/// A parameter that is not given leaves a text or a whole number as it is, and makes any other number not-a-number.
/// A `Value` field takes percent-escaped JSON.
struct Parameter {
    // The key in the launch parameters. It may stand in several entries, as "ip" does, to fill
    // more than one field.
    const char* name;
    // The type of the field that is pointed to selects the conversion, so an entry needs no
    // separate mark for its kind.
    std::variant<QString Data::*, int Data::*, double Data::*, Value Data::*> field;
};

// Read for every network and before the other tables, because `sn_id` from here decides which of
// them applies.
const Parameter kParameters[] = {
    {"ip", &Data::sfhost},
    {"ip", &Data::ip},
    {"connPort", &Data::sfport},
    {"connPort", &Data::port},
    {"zone", &Data::sfzone},
    {"zone", &Data::sZone},
    {"serv", &Data::sfserv},
    {"pathz", &Data::pathz},
    {"uid", &Data::qid},
    {"uid", &Data::uid},
    {"pw", &Data::sPass},
    {"connection_id", &Data::nConnectionId},
    {"langPref", &Data::lang},
    {"sn_id", &Data::sn_id},
    {"network", &Data::sNetwork},
    {"rank", &Data::nRank},
    {"newbie", &Data::newbie},
    {"firstTimePlayer", &Data::firstTimePlayer},
    {"firstTimePlaying", &Data::firstTimePlaying},
    {"vipPromo", &Data::vipPromo},
    {"friendCnt", &Data::friendCnt},
    {"hideGifts", &Data::sHideGifts},

    {"root_url", &Data::sRootURL},
    {"server_status_path", &Data::sServerStatusURL},
    {"presence_url", &Data::presence_url},
    {"report_url", &Data::report_url},
    {"prof_url", &Data::prof_url},
    {"vip_chips_url", &Data::vip_chips_url},
    {"vip_buy_url", &Data::vip_buy_url},
    {"vip_host_url", &Data::vip_host_url},
    {"tourney_url", &Data::tourney_url},
    {"buzz_url", &Data::buzz_url},
    {"iphone_url", &Data::iphone_url},

    {"jsCallType", &Data::jsCallType},
    {"jsConfig", &Data::jsConfig},
    {"buychips_popup", &Data::buychips_popup},
    {"on_daily_bonus_js", &Data::on_daily_bonus_js},
    {"hide_daily_bonus", &Data::hide_daily_bonus},

    {"tourneyPurse", &Data::tourneyPurse},
    {"tourneyPurseShort", &Data::tourneyPurseShort},
    {"tourneyState", &Data::tourneyState},
    {"shootoutId", &Data::shootoutId},
    {"promoTableBG", &Data::promoTableBG},

    {"quadrinhost", &Data::quadrinhost},
    {"quadrinport", &Data::quadrinport},
    {"qpw", &Data::quadrinPassword},
    {"connectToQuadrin", &Data::connectToQuadrin},
    {"useQuadrinForNetwork", &Data::useQuadrinForNetwork},
    {"useQuadrinForFriends", &Data::useQuadrinForFriends},
    {"quadrinFriendsLimit", &Data::quadrinFriendsLimit},

    {"lobbySkinModule", &Data::lobbySkinModule},
    {"pokerModule", &Data::pokerControlModule},
    {"tableSkinModule", &Data::tableSkinModule},
    {"trace_stats", &Data::trace_stats},
    {"fg", &Data::fg},
};

// Read only when `sn_id` is SN_FACEBOOK; on other networks these fields keep what they held.
const Parameter kFacebookParameters[] = {
    {"nnames", &Data::nnames},
    {"nids", &Data::nids},
    {"nsecrets", &Data::nsecrets},
    {"buyPromo", &Data::buyPromo},
    {"fb_sig_api_key", &Data::fb_sig_api_key},
};

// Read only when `sn_id` is SN_MYSPACE.
const Parameter kMySpaceParameters[] = {
    {"inTournament", &Data::inTournament},     {"curr_tourney", &Data::oCurrTourney},
    {"tourney_invite", &Data::oTourneyInvite}, {"tourney_seats_available", &Data::oTourneySeatsAvailable},
    {"bonusFrame", &Data::bonusFrame},         {"bonusButtonHandler", &Data::bonusButtonHandler},
    {"restricted", &Data::restricted},
};

// Copies each listed parameter into its field of `data`, converted to the type of that field.
// Launch keys that no entry names are ignored.
void copy(std::span<const Parameter> parameters, const Value& launch, Data& data)
{
    for (const auto& [name, field] : parameters) {
        const Value& value = launch[name];
        // One branch for each field type. They take plain references, so a whole-number field
        // cannot slip into the branch for fractions. JSON is unescaped before it is parsed:
        // %7B%22a%22%3A1%7D becomes {"a":1}.
        const Overloaded store{
            [&](QString& text) { text = value.isPresent() ? value.toText() : text; },
            [&](int& whole) { whole = value.isPresent() ? value.toWhole() : whole; },
            [&](double& number) { number = value.toNumber(); },
            [&](Value& json) { json = Value::parseJson(urlUnescape(value.toText()).toUtf8()); },
        };
        // Turns the stored member pointer into a reference to the field in `data`, whose type then
        // picks the branch above.
        std::visit([&](auto member) { store(data.*member); }, field);
    }
}

} // namespace

// Fills the shared state from the launch parameters: first the tables, then the fields that need a
// check or are derived from others. The order matters, since the later steps read `sn_id`, `qid`
// and `sHideGifts`, which the first table sets. Without a `qid` the picture address is left alone.
void PokerGlobalData::assignFlashVars(const Value& launch)
{
    copy(kParameters, launch, *this);
    if (sn_id == SN_FACEBOOK)
        copy(kFacebookParameters, launch, *this);
    if (sn_id == SN_MYSPACE)
        copy(kMySpaceParameters, launch, *this);

    // The date keeps a cache from serving the picture that the player has just replaced.
    if (!qid.isEmpty())
        pic_url = pictureAddress(u"/Avatar/RVD/", qid) + u"?d="_s + dateText(Clock::current().dateTime());
    // An address that fails the check leaves the earlier large picture in place.
    if (const QString large = launch["pic_lrg_url"].toText(); checkValidPicUrl(large))
        pic_lrg_url = large;

    constexpr double kShortestUpdateTime = 30;
    // A missing value is not-a-number, which fails the comparison, so it keeps the present delay
    // just as a value below the limit does: 29 is ignored and 45 is taken.
    if (const double seconds = launch["updateTime"].toNumber(); seconds >= kShortestUpdateTime)
        userPresenceTimerDelay = toWhole(seconds);

    // One number other than zero in the comma-separated list is enough: "0,0,1" hides gifts and
    // "0,0" does not.
    nHideGifts = std::ranges::any_of(sHideGifts.split(u','), [](const QString& one) { return toNumber(one) != 0; });
    // Only the exact text "1" counts; "true" gives false.
    isWSOP = launch["isWSOP"].toText() == u"1";
    // Comes from the stored cookie and not from the launch parameters, with -1 as the fallback.
    nRetries = FlashCookie(kRetryStore).GetValue(kRetryKey, -1).toWhole();
}

} // namespace holdem
