#pragma once

// Decoders of the replies about the account, the room lists and getting to a table.

#include "platform/core/Value.h"
#include "poker/protocol/messages/LobbyMessages.h"

#include <optional>

namespace holdem::replies {

/// "Casino 1" to "Casino 6"; empty for any other number.
QString casinoName(double number);

/// Leaves `curServer` empty: the lobby room names the casino, whatever the reply says.
std::optional<RLogin> loginHandler(const Value& reply);
RLogKO loginRefusalHandler(const Value& reply);
std::optional<RLogData> dataHandler(const Value& reply);
/// The first deposit notice that an account refresh carries, however many it counts.
std::optional<RShowMessage> pendingDepositHandler(const Value& reply);
RShowMessage onShowMessage(const Value& reply);
RPointsUpdate onPointsUpdate(const Value& reply);
RTM onTM(const Value& reply);
RSetMod onSetMod(const Value& reply);
RGetChat getChatHandler(const Value& reply);
std::optional<RDisplayRoomList> roomListHandler(const Value& reply);
std::optional<RDisplayRoom> roomHandler(const Value& reply);
/// A refusal gives nothing; its reason comes as a message of its own.
std::optional<RCreateRoomRes> onCreateRoomRes(const Value& reply);
RRoomPass onRoomPass(const Value& reply);
RRoomPicked onRoomPicked(const Value& reply);
RRoomInfo onRoomInfo(const Value& reply);
std::optional<RRoomInfo2> onRoomInfo2(const Value& reply);
RNOPC onNOPC(const Value& reply);
std::optional<RServerList> serverListHandler(const Value& reply);
/// With the server's own names for the casinos. No command leads here.
std::optional<RServerList> serverListHandler2(const Value& reply);
std::optional<REventInfo> onEventInfo(const Value& reply);

} // namespace holdem::replies
