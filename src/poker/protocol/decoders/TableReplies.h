#pragma once

// Decoders of the replies about who sits at a table, and with how many chips.

#include "platform/core/Value.h"
#include "poker/protocol/messages/TableMessages.h"

#include <optional>

namespace holdem::replies {

std::optional<RInitGameRoom> onInitGameRoom(const Value& reply);
std::optional<RSitJoined> onSitJoined(const Value& reply);
RBuyinError onBuyinError(const Value& reply);
std::optional<RBuyIn> onBuyIn(const Value& reply);
RUserLost onUserLost(const Value& reply);
RUpdateChips onUpdateChips(const Value& reply);
RSendGiftChips onSendGiftChips(const Value& reply);
RRefillPoints onRefillPoints(const Value& reply);
RBoughtJackpot onBoughtJackpot(const Value& reply);
RBlindChange onBlindChange(const Value& reply);
RUpdateTable onUpdateTable(const Value& reply);
std::optional<RGetUsersInRoom> onUsersInRoom(const Value& reply);
/// No command leads here.
std::optional<RGetUsersWaiting> onUsersWaiting(const Value& reply);

} // namespace holdem::replies
