/*
 * Turns an extension reply into the records it stands for by looking its command up in one table.
 * `replyCommand` settles which command the reply names, and `decodeReply` then runs each row that
 * carries the name, in table order, and collects what the rows give. The same table tells, through
 * `shapeOf`, whether a command comes as an object or as a list, and from that `replyValueBound`
 * tells how much of a reply is to be read. The table is constant, so no call depends on an earlier
 * one; a new command needs a row here, with a shape that agrees with the other rows of its name.
 */
#include "poker/protocol/ReplyDecoder.h"

#include "poker/protocol/decoders/GiftReplies.h"
#include "poker/protocol/decoders/HandReplies.h"
#include "poker/protocol/decoders/LobbyReplies.h"
#include "poker/protocol/decoders/Reading.h"
#include "poker/protocol/decoders/SocialReplies.h"
#include "poker/protocol/decoders/TableReplies.h"
#include "poker/protocol/decoders/TournamentReplies.h"

#include <algorithm>

namespace holdem {
namespace {

using namespace replies;

// Fits a decoder to the signature of `ReplyRoute::decode`. The decoder is a template argument, so
// `decoded<onFlop>` is a plain function pointer and can stand in a constexpr table.
template <auto decoder>
std::optional<Message> decoded(const Value& reply)
{
    // Serves two kinds of decoder: one that returns a record gets it wrapped, and one that returns
    // an optional record keeps that optional as it is, not an optional of an optional. Only the
    // second kind can refuse a reply and end at the `nullopt` below.
    if (auto record = std::optional(decoder(reply)))
        return Message(std::move(*record));
    return std::nullopt;
}

/// For a reply whose command says it all.
template <class Record>
std::optional<Message> bare(const Value&)
{
    // The reply is not looked at, so whatever else it carries is lost; the record has its default
    // values.
    return Message(Record{});
}

/// For a reply that is known and means nothing to this client.
std::optional<Message> dropped(const Value&)
{
    // Has the same result as a command without a row, but the row lets `shapeOf` find the command.
    return std::nullopt;
}

// Short names for the table's third column. A row that leaves the column out gets `TableList`, the
// default in `ReplyRoute`.
constexpr ReplyShape kWhole = ReplyShape::WholeList;
constexpr ReplyShape kObject = ReplyShape::Object;

/// Every row of a command is run, in order. The server also sends commands that are of no use to this client and so
/// have no row: usersWaiting, showJackpot, initTourney, and the gift replies but for the two at the end. logOK has a
/// row all the same, so that a reply named by it is known as an object and dropped.
constexpr ReplyRoute kRoutes[] = {
    // The account and the lobby
    {u"logOK", dropped, kObject},
    {u"cekLog", decoded<loginHandler>, kObject},
    {u"logKO", decoded<loginRefusalHandler>, kObject},
    {u"logData", decoded<dataHandler>, kObject},
    {u"logData", decoded<pendingDepositHandler>, kObject},
    {u"displayRoomList", decoded<roomListHandler>, kObject},
    {u"displayRoom", decoded<roomHandler>, kObject},
    {u"showMsg", decoded<onShowMessage>},
    {u"pointsUpdate", decoded<onPointsUpdate>},
    {u"tm", decoded<onTM>},
    {u"setmod", decoded<onSetMod>},
    {u"getChat", decoded<getChatHandler>, kWhole},
    {u"createRoomRes", decoded<onCreateRoomRes>},
    {u"roomPass", decoded<onRoomPass>},
    {u"roomPicked", decoded<onRoomPicked>},
    {u"roomInfo", decoded<onRoomInfo>, kWhole},
    {u"roomInfo2", decoded<onRoomInfo2>, kWhole},
    {u"nopc", decoded<onNOPC>},
    {u"getServer", decoded<serverListHandler>, kWhole},
    {u"eventInfo", decoded<onEventInfo>, kWhole},

    // The table
    {u"sitStructure", decoded<onInitGameRoom>},
    {u"sitJoined", decoded<onSitJoined>},
    {u"sitTaken", bare<RSitTaken>},
    {u"buyinError", decoded<onBuyinError>},
    {u"buyIn", decoded<onBuyIn>},
    {u"userLost", decoded<onUserLost>},
    {u"gotoLobby", bare<RGoToLobby>},
    {u"updateChips", decoded<onUpdateChips>},
    {u"sendGiftChips", decoded<onSendGiftChips>},
    {u"refillPoints", decoded<onRefillPoints>},
    {u"outOfChips", bare<ROutOfChips>},
    {u"boughtJackpot", decoded<onBoughtJackpot>},
    {u"bC", decoded<onBlindChange>},
    {u"updateTable", decoded<onUpdateTable>},
    {u"usersInRoom", decoded<onUsersInRoom>, kWhole},

    // The hand
    {u"turnChanged", decoded<onTurnChanged>},
    {u"postBlind", decoded<onPostBlind>},
    {u"dealHoles", decoded<onDealHoles>},
    {u"markTurn", decoded<onMarkTurn>},
    {u"raiseOption", decoded<onRaiseOption>},
    {u"callOption", decoded<onCallOption>},
    {u"fold", decoded<onFold>},
    {u"call", decoded<onCall>},
    {u"raise", decoded<onRaise>},
    {u"allin", decoded<onAllin>},
    {u"allinwar", decoded<onAllinWar>},
    {u"flop", decoded<onFlop>},
    {u"street", decoded<onStreet>},
    {u"river", decoded<onRiver>},
    {u"makePot", decoded<onMakePot>},
    {u"winners", decoded<onWinners>},
    {u"defaultWinner", decoded<onDefaultWinners>},
    {u"clear", bare<RClear>},
    {u"replayCards", decoded<onReplayCards>},
    {u"replayHoles", decoded<onReplayHoles>},
    {u"replayPots", decoded<onReplayPots>},
    {u"replayPlayers", decoded<onReplayPlayers>},

    // Tournaments and the shootout
    {u"tover", decoded<onTourneyOver>},
    {u"shootoutConfig", decoded<onShootoutConfig>},
    {u"userShootoutState", decoded<onUserShootoutState>},
    {u"shootoutBuyinChanged", decoded<onShootoutBuyinChanged>},
    {u"shootoutConfigChanged", bare<RShootoutConfigChanged>},
    {u"wrongRound", decoded<onWrongRound>},
    {u"gameAlreadyStarted", bare<RGameAlreadyStarted>},
    {u"alreadyPlayingShootout", bare<RAlreadyPlayingShootout>},
    {u"sitPermissionRefused", bare<RSitPermissionRefused>},
    {u"wrongBuyin", bare<RWrongBuyin>},
    {u"sitNotReserved", bare<RSitNotReserved>},
    {u"playerBounced", bare<RPlayerBounced>},
    {u"roundChanged", bare<RRoundChanged>},

    // Other players, emoticons and gifts
    {u"cardOptions", decoded<onCardOptions>},
    {u"buddyRequest", decoded<onBuddyRequest>},
    {u"newBuddy", decoded<onNewBuddy>},
    {u"inviteSend", decoded<onInviteSend>},
    {u"userVIP", decoded<onUserVip>},
    {u"userLevelUp", decoded<onUserLevelUp>},
    {u"achieved", decoded<onAchieved>},
    {u"alert", decoded<onAlert>},
    {u"boughtEmo", decoded<onBoughtEmo>},
    {u"boughtGift", decoded<onBoughtGift>},
    {u"buyGiftTooExpensive", decoded<onBuyGiftTooExpensive>},
};

// Compares unit by unit, so case counts: `bC` and `bc` are two commands. It has to stay constexpr,
// since the assertion below runs it at compile time.
constexpr bool sameCommand(QStringView one, QStringView other)
{
    // Must come first: the loop indexes both views by the length of `one`.
    if (one.size() != other.size())
        return false;
    for (qsizetype index = 0; index < one.size(); ++index) {
        if (one[index] != other[index])
            return false;
    }
    return true;
}

// Compares each row with each row, itself included, which does no harm. The two `logData` rows
// pass because both say `kObject`; if one of them lost its shape, it would fall back to
// `TableList` and the build would stop.
constexpr bool eachCommandHasOneShape()
{
    for (const ReplyRoute& one : kRoutes) {
        for (const ReplyRoute& other : kRoutes) {
            if (sameCommand(one.command, other.command) && one.shape != other.shape)
                return false;
        }
    }
    return true;
}
static_assert(eachCommandHasOneShape(), "the rows of one command say one shape");

/// The shape that the command's rows say; a list about a table for a command without a row.
ReplyShape shapeOf(QStringView command)
{
    // Stops at the first row of the name. That is enough only because the assertion above holds
    // the rows of a command to one shape.
    const auto* route = std::ranges::find(kRoutes, command, &ReplyRoute::command);
    // An unknown command thus gets the bounded reading and not the unlimited one.
    return route == std::end(kRoutes) ? ReplyShape::TableList : route->shape;
}

} // namespace

// The span points at a constant of static lifetime, so a caller may keep it.
std::span<const ReplyRoute> replyRoutes()
{
    return kRoutes;
}

std::optional<qsizetype> replyValueBound(QStringView command)
{
    // `flop` gives `kMostTableValues` and so does a name that is not in the table; `getServer` and
    // `logData` give nothing, which stands for no bound.
    return shapeOf(command) == ReplyShape::TableList ? std::optional(kMostTableValues) : std::nullopt;
}

QString replyCommand(const Value& reply)
{
    // A `_cmd` counts only if the table has it as an object. With `logData` there, that is the
    // answer; with `flop` there, the field is passed over and element 0 decides.
    if (QString named = reply["_cmd"].toText(); shapeOf(named) == ReplyShape::Object)
        return named;
    const QString first = reply[0].toText();
    // The reverse case: a list that begins with `logData` is not taken for an account reply. It
    // gets the empty command, which no row has, so `decodeReply` returns no records for it.
    return shapeOf(first) == ReplyShape::Object ? QString() : first;
}

std::vector<Message> decodeReply(const Value& reply)
{
    const QString command = replyCommand(reply);
    std::vector<Message> messages;
    // Goes through the whole table and does not stop at a match, because a command may have
    // several rows. For `logData` the record of `dataHandler` comes out ahead of that of
    // `pendingDepositHandler`, and either may be missing without holding up the other.
    for (const ReplyRoute& route : kRoutes) {
        if (route.command != command)
            continue;
        if (auto message = route.decode(reply))
            messages.push_back(std::move(*message));
    }
    return messages;
}

} // namespace holdem
