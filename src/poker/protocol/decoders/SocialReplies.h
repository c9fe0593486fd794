#pragma once

// Decoders of the replies about other players: buddies, invitations, badges and achievements.

#include "platform/core/Value.h"
#include "poker/protocol/messages/SocialMessages.h"

#include <optional>

namespace holdem::replies {

RCardOptions onCardOptions(const Value& reply);
RBuddyRequest onBuddyRequest(const Value& reply);
RNewBuddy onNewBuddy(const Value& reply);
RInviteSend onInviteSend(const Value& reply);
RUserVip onUserVip(const Value& reply);
RUserLevelUp onUserLevelUp(const Value& reply);
std::optional<RAchieved> onAchieved(const Value& reply);
RAlert onAlert(const Value& reply);
/// No command leads here.
RShowEvents onShowEvents(const Value& reply);

} // namespace holdem::replies
