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

template <auto decoder>
std::optional<Message> decoded(const Value& reply)
{
    if (auto record = std::optional(decoder(reply)))
        return Message(std::move(*record));
    return std::nullopt;
}

/// For a reply whose command says it all.
template <class Record>
std::optional<Message> bare(const Value&)
{
    return Message(Record{});
}

struct Route {
    QStringView command;
    std::optional<Message> (*decode)(const Value& reply);
};

/// Every row of a command is run, in order. The server also sends commands that are of no use to this client and so
/// have no row: logOK, usersWaiting, showJackpot, initTourney, and the gift replies but for the two at the end.
constexpr Route kRoutes[] = {
    // The account and the lobby
    {u"cekLog", decoded<loginHandler>},
    {u"logKO", decoded<loginRefusalHandler>},
    {u"logData", decoded<dataHandler>},
    {u"logData", decoded<pendingDepositHandler>},
    {u"displayRoomList", decoded<roomListHandler>},
    {u"displayRoom", decoded<roomHandler>},
    {u"showMsg", decoded<onShowMessage>},
    {u"pointsUpdate", decoded<onPointsUpdate>},
    {u"tm", decoded<onTM>},
    {u"setmod", decoded<onSetMod>},
    {u"getChat", decoded<getChatHandler>},
    {u"createRoomRes", decoded<onCreateRoomRes>},
    {u"roomPass", decoded<onRoomPass>},
    {u"roomPicked", decoded<onRoomPicked>},
    {u"roomInfo", decoded<onRoomInfo>},
    {u"roomInfo2", decoded<onRoomInfo2>},
    {u"nopc", decoded<onNOPC>},
    {u"getServer", decoded<serverListHandler>},
    {u"eventInfo", decoded<onEventInfo>},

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
    {u"usersInRoom", decoded<onUsersInRoom>},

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

bool comesAsObject(QStringView command)
{
    static constexpr QStringView commands[] = {u"logOK", u"cekLog",          u"logData",
                                               u"logKO", u"displayRoomList", u"displayRoom"};
    return std::ranges::find(commands, command) != std::end(commands);
}

/// Replies that are read whole: the lobby's lists of rooms, servers and players, the account with its friends, and the
/// replies that come as objects, which name no command at element 0 and so are read whole in any case.
bool readsWhole(QStringView command)
{
    static constexpr QStringView commands[] = {u"getChat",   u"roomInfo",    u"roomInfo2",   u"getServer",
                                               u"eventInfo", u"usersInRoom", u"usersWaiting"};
    return comesAsObject(command) || std::ranges::find(commands, command) != std::end(commands);
}

} // namespace

std::optional<qsizetype> replyValueBound(QStringView command)
{
    return readsWhole(command) ? std::nullopt : std::optional(kMostTableValues);
}

QString replyCommand(const Value& reply)
{
    if (QString named = reply["_cmd"].toText(); comesAsObject(named))
        return named;
    const QString first = reply[0].toText();
    return comesAsObject(first) ? QString() : first;
}

std::vector<Message> decodeReply(const Value& reply)
{
    const QString command = replyCommand(reply);
    std::vector<Message> messages;
    for (const Route& route : kRoutes) {
        if (route.command != command)
            continue;
        if (auto message = route.decode(reply))
            messages.push_back(std::move(*message));
    }
    return messages;
}

} // namespace holdem
