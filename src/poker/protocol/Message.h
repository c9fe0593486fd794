#pragma once

#include "poker/protocol/messages/GiftMessages.h"
#include "poker/protocol/messages/HandMessages.h"
#include "poker/protocol/messages/LobbyMessages.h"
#include "poker/protocol/messages/SocialMessages.h"
#include "poker/protocol/messages/TableMessages.h"
#include "poker/protocol/messages/TournamentMessages.h"

#include <type_traits>
#include <utility>
#include <variant>

namespace holdem {

/// One message from the game server or the connection. A header needs no more than `struct Message;`.
///
/// A receiver names the records it cares for and ignores the rest:
///
///     message.deliver(this, &Hand::onFold, &Hand::onCall);
///     message.match([&](const RLogin& login) { ... }, [&](const RConnectionLost&) { ... });
struct Message {
    // clang-format off
    using Record = std::variant<
        // Lobby
        RLogKO, RConnectionLost, RRoomListUpdate, RJoinRoom, RJoinRoomError, RAdminMessage, RShowMessage, RLogin,
        RLogData, RPointsUpdate, RTM, RSetMod, RGetChat, RDisplayRoomList, RDisplayRoom, RCreateRoomRes, RRoomPass,
        RRoomPicked, RRoomInfo, RRoomInfo2, RNOPC, RServerList, REventInfo,
        // Table
        RInitGameRoom, RInitTourney, RSitJoined, RSitTaken, RBuyinError, RBuyIn, RUserLost, RGoToLobby, RUpdateChips,
        RSendGiftChips, RRefillPoints, ROutOfChips, RBoughtJackpot, RBlindChange, RUpdateTable, RReceiveChat,
        RGetUsersInRoom, RGetUsersWaiting,
        // Hand
        RTurnChanged, RPostBlind, RDealHoles, RMarkTurn, RRaiseOption, RCallOption, RFold, RCall, RRaise, RAllin,
        RAllinWar, RFlop, RStreet, RRiver, RMakePot, RLastPot, RWinners, RDefaultWinners, RClear, RReplayCards,
        RReplayHoles, RReplayPots, RReplayPlayers,
        // Tournament
        RTourneyOver, RShootoutConfig, RUserShootoutState, RShootoutBuyinChanged, RShootoutConfigChanged, RWrongRound,
        RGameAlreadyStarted, RAlreadyPlayingShootout, RSitPermissionRefused, RWrongBuyin, RSitNotReserved,
        RPlayerBounced, RRoundChanged,
        // Social
        RCardOptions, RBuddyRequest, RNewBuddy, RInviteSend, RUserVip, RUserLevelUp, RAchieved, RAlert, RShowEvents,
        // Gift
        REmoInfo, REmoPrices, RBoughtEmo, RBoughtGift, RGiftTooExpensive, REmoShown, RBoughtGift2, RUserGifts,
        RUserGifts2, RGiftShown, RGiftShown2, RGiftPrices, RGiftPrices2, RGiftInfo2>;
    // clang-format on

    template <class Kind>
    requires(!std::is_same_v<Kind, Message>) Message(Kind kind) : record(std::in_place_type<Kind>, std::move(kind)) {}

    // Defined once, out of line: the code for a hundred alternatives is slow to compile.
    Message(const Message& other);
    Message(Message&& other) noexcept;
    Message& operator=(const Message& other);
    Message& operator=(Message&& other) noexcept;
    ~Message();

    /// The record if it is of that kind, else null.
    template <class Kind>
    const Kind* as() const
    {
        return std::get_if<Kind>(&record);
    }

    /// Calls the first of the receiver's member functions that takes this kind of record. False when none does.
    template <class Receiver, class... Members>
    bool deliver(Receiver* receiver, Members... members) const
    {
        return (offer(*receiver, members) || ...);
    }

    /// Calls the first lambda that takes this kind of record. False when none does.
    template <class... Lambdas>
    bool match(const Lambdas&... lambdas) const
    {
        return (offer(lambdas, &Lambdas::operator()) || ...);
    }

    Record record;

private:
    template <class Result, class Owner, class Argument>
    static std::remove_cvref_t<Argument> argumentOf(Result (Owner::*)(Argument));
    template <class Result, class Owner, class Argument>
    static std::remove_cvref_t<Argument> argumentOf(Result (Owner::*)(Argument) const);

    template <class Receiver, class Member>
    bool offer(Receiver& receiver, Member member) const
    {
        const auto* kind = as<decltype(argumentOf(member))>();
        if (kind)
            (receiver.*member)(*kind);
        return kind != nullptr;
    }
};

} // namespace holdem
