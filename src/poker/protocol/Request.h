#pragma once

#include "poker/protocol/requests/LobbyRequests.h"
#include "poker/protocol/requests/SocialRequests.h"
#include "poker/protocol/requests/TableRequests.h"

#include <type_traits>
#include <utility>
#include <variant>

namespace holdem {

/// One request to the game server; any request record converts to it: `sendMessage(SSit{buyIn, seat})`.
/// A header needs no more than `struct Request;`.
struct Request {
    // clang-format off
    using Record = std::variant<
        // Lobby
        ScekxLogin, ScekxLogin2, SCekChat, SServerList, SEventList, SDisplayRoomList, SToMainMenu, SJoinRoom,
        SSuperJoinRoom, SGetRoomInfo, SGetRoomInfo2, SGetRoomPass, SPickRoom, SCreateBucketRoom, SCreateRoom,
        SUpdateTable, SChangePass, SCreateGroupRoom, SCreateNetworkRoom, SAddPoints, SClearPoints, SSetUserProps,
        SGetShootoutConfig, SGetUserShootoutState, SPickRoomShootout, SRegList, SPayoutStruct, SRoomList, SClientData,
        SCreatePrivateRoom, SGetUserInfo,
        // Table
        SReplayState, SSit, SSitShootout, SStandUp, SAction, SBetJackpot, SGetUsersInRoom, SGetUsersWaiting, SSendChat,
        SReport,
        // Social
        SGetCardOptions, SAddBuddy, SAcceptBuddy, SIgnoreBuddy, SIgnoreAllBuddy, SSendInvite, SHideVIP, SReportUser,
        SKick, SAlertPublished, SGiftChips, SBuyEmo, SShowGift3, SBuyGift, SBuyGift2, SQueryGifts, SQueryGifts2,
        SShowGift, SGetGiftInfo2, SGetGiftPrices2, SShowEmo>;
    // clang-format on

    template <class Kind>
    requires(!std::is_same_v<Kind, Request>) Request(Kind kind) : record(std::in_place_type<Kind>, std::move(kind)) {}

    // Defined once, out of line: the code for so many alternatives is slow to compile.
    Request(const Request& other);
    Request& operator=(const Request& other);
    ~Request();

    Record record;
};

} // namespace holdem
