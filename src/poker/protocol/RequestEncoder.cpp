/*
 * Translates a request record into the call of a server extension. `encodeRequest` visits the
 * record: kinds that are no extension call yield nothing, and for the others the matching `call`
 * overload names the extension, the command, the extras and the parameters. The `sendable`
 * overloads then check the amounts, and `complete` builds the parameter object, adding the command
 * name and the connection key where the row asks for them. No state is kept; the key comes from
 * the caller each time.
 */
#include "poker/protocol/RequestEncoder.h"

#include "platform/core/Literals.h"
#include "platform/core/Log.h"
#include "platform/core/UrlEscape.h"
#include "poker/protocol/Request.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <vector>

namespace holdem {
namespace {

// The extensions that the rows below address. The same command name may exist in more than one of
// them, so the extension is part of a row's meaning.
constexpr const char* kGame = kGameExtension;
constexpr const char* kLogin = "texasLogin";
constexpr const char* kRoom = "gameRoom";
constexpr const char* kCreator = "roomCreator";
constexpr const char* kTournament = "tournament";

/// What a command takes beside its own parameters: the connection key, and its own name again as `_cmd`.
enum Extras { Nothing = 0, Key = 1, Command = 2, KeyAndCommand = Key | Command };

using Params = std::vector<std::pair<const char*, Value>>;

// What a row yields, before the extras are put in. A row that stops after the extras leaves
// `params` empty.
struct Call {
    const char* extension;
    const char* command;
    Extras extras;
    Params params;
};

// Keeps the key in the call with a null value where there is no number, instead of leaving it out.
// Null is not a number, so it also passes the check for finite amounts.
Value orNull(const std::optional<double>& number)
{
    return number ? Value(*number) : Value(nullptr);
}

// Shared by the group and the network room, whose calls differ only in the command. A parameter
// added here goes out with both.
Params roomParams(const SCreateGroupRoom& r)
{
    return {{"name", r.roomName},
            {"pwd", r.password},
            {"smallBlind", r.smallBlind},
            {"bigBlind", r.bigBlind},
            {"maxBuyin", r.maxBuyin},
            {"maxPlayers", r.maxPlayers},
            {"gid", r.gid}};
}

// One row for each request. The keys are the server's, odd ones included.
// clang-format off

// Lobby, rooms and account data
Call call(const SSuperJoinRoom& r)
{
    // `autoRoom` is fixed at 1; the record has no field for it.
    return {kGame, "superJoin", Key, {{"autoRoom", 1}, {"roomId", r.nRoomId}, {"pass", r.sPassword}, {"jt", r.jt}}};
}
Call call(const SGetRoomInfo& r) { return {kLogin, "getRoomInfo", Key, {{"id", r.roomId}}}; }
// Goes to the game extension, while `getRoomInfo` above goes to the login extension; the two are
// not interchangeable by name alone.
Call call(const SGetRoomInfo2& r) { return {kGame, "getRoomInfo2", Key, {{"id", r.roomId}}}; }
Call call(const SDisplayRoomList&) { return {kLogin, "displayRoomList", Key}; }
Call call(const SPickRoom&) { return {kGame, "pickRoom", KeyAndCommand}; }
Call call(const SCreateBucketRoom& r) { return {kCreator, "createBucketRoom", Nothing, {{"bucket", r.bucket}}}; }
Call call(const SServerList&) { return {kGame, "getServerList", KeyAndCommand}; }
Call call(const SEventList&) { return {kGame, "getTopEvent", KeyAndCommand}; }
// Only `paths` comes from the record; `test` is the same in each call.
Call call(const ScekxLogin& r) { return {kGame, "cekUserLogin", KeyAndCommand, {{"paths", r.pathz}, {"test", "ada"}}}; }
Call call(const ScekxLogin2&) { return {kGame, "cekUserData", KeyAndCommand}; }
Call call(const SCekChat&) { return {kGame, "cekChat", KeyAndCommand}; }
Call call(const SSetUserProps& r)
{
    // Two keys differ from their fields: `profile_url` is filled from `prof_url`, and
    // `firstTimePlayer` from `firstTimePlaying`. Renaming a field is harmless, renaming a key
    // changes what the server gets.
    return {kLogin, "setUserProps", Nothing, {{"pic_url", r.pic_url}, {"rank", r.rank}, {"network", r.network},
            {"pic_lrg_url", r.pic_lrg_url}, {"sn_id", r.sn_id}, {"profile_url", r.prof_url},
            {"tourneyState", r.tourneyState}, {"protoVersion", r.protoVersion}, {"capabilities", r.capabilities},
            {"clientType", r.clientType}, {"firstTimePlayer", r.firstTimePlaying}}};
}

// At the table
Call call(const SReplayState&) { return {kGame, "replayState", Key}; }
// The one request with a limit of its own on top of the check for finite numbers: see
// `sendable(const SSit&)`.
Call call(const SSit& r) { return {kGame, "sit", KeyAndCommand, {{"buyIn", r.buyIn}, {"sitNo", r.sitId}}}; }
Call call(const SStandUp& r) { return {kGame, "standUp", Key, {{"jt", r.jt}}}; }
Call call(const SAction& r)
{
    return {kGame, "act", KeyAndCommand, {{"chips", r.chips}, {"action", r.action}, {"jt", r.jt}}};
}
Call call(const SBetJackpot& r) { return {kGame, "betJackpot", KeyAndCommand, {{"action", r.action}}}; }
Call call(const SGetUsersInRoom& r)
{
    // The key for a room's id changes from command to command: `roomid` here, `roomId` in
    // `superJoin`, `id` in `getRoomInfo` and `rid` in `getRoomPass`. Copying a row means checking
    // its keys.
    return {kGame, "getUsersInRoom", Key, {{"userid", r.userId}, {"roomid", r.roomId}}};
}
Call call(const SGetUsersWaiting& r)
{
    return {kGame, "getUsersWaiting", Key, {{"userid", r.userId}, {"roomid", r.roomId}}};
}
Call call(const SGetCardOptions& r) { return {kGame, "getCardOptions", KeyAndCommand, {{"qid", r.qid}}}; }

// Private tables
Call call(const SCreateRoom& r)
{
    // The highest buy-in is worked out by the record when the row is built, while the other values
    // are plain fields.
    return {kGame, "createRoom", Key, {{"name", r.sName}, {"pwd", r.sPass}, {"smallBlind", r.nSmallBlind},
            {"bigBlind", r.nBigBlind}, {"maxBuyin", r.nMaxBuyIn()}, {"maxPlayers", r.nMaxPlayers}, {"Cost", r.nCost},
            {"tId", orNull(r.sId)}}};
}
Call call(const SUpdateTable& r)
{
    // Carries only the name, the cost and the id; blinds, buy-in and number of players are not
    // part of this call.
    return {kGame, "updateRoom", Key, {{"name", r.sName}, {"Cost", r.nCost}, {"tId", orNull(r.sId)}}};
}
Call call(const SChangePass& r)
{
    // Both entries of the new password are sent as they are; they are not compared here.
    return {kGame, "editRoom", Key, {{"oldP", r.oldPass}, {"newP", r.newPass}, {"newP2", r.newPass2}}};
}
Call call(const SGetRoomPass& r) { return {kLogin, "getRoomPass", Key, {{"rid", r.roomId}}}; }
Call call(const SCreateGroupRoom& r) { return {kCreator, "createGroupRoom", Nothing, roomParams(r)}; }
Call call(const SCreateNetworkRoom& r) { return {kCreator, "createNetworkRoom", Nothing, roomParams(r)}; }

// Chips
Call call(const SAddPoints& r) { return {kGame, "addPoints", Key, {{"point", r.point}}}; }
// `cmd` is an ordinary parameter of this command and has nothing to do with the `_cmd` that
// `Command` adds.
Call call(const SClearPoints&) { return {kGame, "clearPoints", Key, {{"cmd", "SClearPoints"}}}; }
Call call(const SGiftChips& r) { return {kRoom, "giftChips", Nothing, {{"amt", r.giftAmt}, {"toFbid", r.fbid}}}; }

// Buddies, emoticons and badges
Call call(const SAddBuddy& r) { return {kGame, "addBuddy", KeyAndCommand, {{"qid", r.qid}}}; }
Call call(const SAcceptBuddy& r) { return {kGame, "acceptBuddy", KeyAndCommand, {{"qid", r.qid}, {"name", r.name}}}; }
Call call(const SIgnoreBuddy& r) { return {kGame, "ignoreBuddy", KeyAndCommand, {{"qid", r.qid}}}; }
Call call(const SIgnoreAllBuddy&) { return {kGame, "ignoreAllBuddy", KeyAndCommand}; }
Call call(const SSendInvite& r) { return {kGame, "sendInvite", KeyAndCommand, {{"qid", r.qid}, {"msg", r.msg}}}; }
Call call(const SBuyEmo& r)
{
    return {kGame, "buyEmo", KeyAndCommand, {{"number", r.emoId}, {"tosit", r.sit}, {"fromsit", r.sit},
            {"str", r.emoStr}}};
}
Call call(const SShowGift3& r) { return {kGame, "showGift3", KeyAndCommand, {{"gift", r.gift}}}; }
// Takes `_cmd` but no connection key, as do the other `kRoom` rows that ask for `Command`.
Call call(const SHideVIP& r) { return {kRoom, "hideVIP", Command, {{"hide", r.hide}}}; }

// Reports and moderation
Call call(const SReport& r)
{
    return {kGame, "reportError", KeyAndCommand, {{"periode", r.periode}, {"mes", r.mes}, {"rid", r.rid}}};
}
Call call(const SReportUser& r)
{
    return {kRoom, "reportUser", Command, {{"uid_reporter", r.reporterQid}, {"uid_abuser", r.abuserQid},
            {"userName", r.reporterName}}};
}
Call call(const SAlertPublished& r)
{
    // The only value in these rows that is escaped before it is sent.
    return {kRoom, "alertPublished", Command, {{"alertName", urlEscape(r.alertName)}}};
}
Call call(const SKick& r) { return {"$dmn", "kick", Nothing, {{"id", r.id}, {"msg", r.msg}}}; }

// Shootout and tournaments
Call call(const SGetShootoutConfig&) { return {kLogin, "getShootoutConfig", Command}; }
Call call(const SGetUserShootoutState&) { return {kLogin, "getUserShootoutState", Command}; }
Call call(const SPickRoomShootout& r)
{
    // Has the same command name as `SPickRoom`, but is addressed to the login extension and
    // carries parameters.
    return {kLogin, "pickRoom", KeyAndCommand, {{"id", r.id}, {"idVersion", r.idVersion}}};
}
Call call(const SRegList&) { return {kTournament, "reglist", Nothing}; }
Call call(const SPayoutStruct&) { return {kTournament, "payoutStruct", Nothing}; }
Call call(const SRoomList&) { return {kTournament, "roomlist", Nothing}; }
Call call(const SClientData&) { return {kTournament, "clientdata", Nothing, {{"intro", "intro"}}}; }

// clang-format on

template <class Kind, class... Kinds>
concept OneOf = (std::same_as<Kind, Kinds> || ...);

/// The connection serves these by the protocol's own means.
template <class Kind>
concept SystemRequest = OneOf<Kind, SJoinRoom, SSendChat, SToMainMenu>;

/// These send nothing. They are listed so that a new request without a row does not compile.
template <class Kind>
concept SilentRequest = OneOf<Kind, SBuyGift, SBuyGift2, SQueryGifts, SQueryGifts2, SShowGift, SGetGiftInfo2,
                              SGetGiftPrices2, SShowEmo, SSitShootout, SCreatePrivateRoom, SGetUserInfo>;

/// Whatever the server told us before, no request carries a number that is none, nor a buy-in below nothing.
bool sendable(const Call& call)
{
    // Refuses not-a-number and both infinities. Texts, nulls and other values pass unchecked, and
    // a number inside a nested value is not looked for.
    return std::ranges::all_of(call.params, [](const auto& param) {
        return !param.second.isNumber() || std::isfinite(param.second.toNumber());
    });
}

// The answer for records without a limit of their own, so that `encodeRequest` can ask about any
// kind. For an `SSit` or a `Call` the overload that is no template is preferred.
template <class Kind>
bool sendable(const Kind&)
{
    return true;
}

bool sendable(const SSit& r)
{
    // A buy-in of 0 passes and -1 does not. Not-a-number fails as well, since any comparison with
    // it is false.
    return r.buyIn >= 0;
}

// Example: `SSit{200, 4}` has `KeyAndCommand`, which is 3, so both bits are found set and the
// object gets `_cmd` "sit", `buyIn` 200, `sitNo` 4 and then `key`. With `Key` alone, 1 & `Command`
// is 0 and `_cmd` is left out.
smartfox::ExtensionRequest complete(const Call& call, const QString& key)
{
    Value params = Value::object();
    if ((call.extras & Command) != 0)
        params.set(u"_cmd"_s, call.command);
    for (const auto& [name, value] : call.params)
        params.set(name, value);
    if ((call.extras & Key) != 0)
        params.set(u"key"_s, key);
    return {call.extension, call.command, params};
}

} // namespace

std::optional<smartfox::ExtensionRequest> encodeRequest(const Request& request, const QString& key)
{
    const auto encode = [&key]<class Kind>(const Kind& record) -> std::optional<smartfox::ExtensionRequest> {
        // Has to be `if constexpr`: these kinds have no `call` overload, and the other branch
        // would not compile for them.
        if constexpr (SystemRequest<Kind> || SilentRequest<Kind>) {
            return std::nullopt;
        } else {
            const Call made = call(record);
            // The first check sees the typed record and the second the finished parameters; one
            // failure is enough to stop the request.
            if (!sendable(record) || !sendable(made)) {
                // Logs the command alone, so passwords, messages and the key stay out of the log.
                // The caller gets the same empty result as for a kind that is never an extension
                // call.
                qCWarning(logProtocol) << "not sent, for an amount that is none:" << made.command;
                return std::nullopt;
            }
            return complete(made, key);
        }
    };
    return std::visit(encode, request.record);
}

} // namespace holdem
