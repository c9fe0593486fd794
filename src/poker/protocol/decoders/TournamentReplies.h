#pragma once

// Decoders of the replies about tournaments and the shootout.

#include "platform/core/Value.h"
#include "poker/protocol/messages/TournamentMessages.h"

#include <optional>

namespace holdem::replies {

RTourneyOver onTourneyOver(const Value& reply);
std::optional<RShootoutConfig> onShootoutConfig(const Value& reply);
std::optional<RUserShootoutState> onUserShootoutState(const Value& reply);
RShootoutBuyinChanged onShootoutBuyinChanged(const Value& reply);
RWrongRound onWrongRound(const Value& reply);

} // namespace holdem::replies
