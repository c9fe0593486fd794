#pragma once

// Decoders of the replies that play one hand.

#include "platform/core/Value.h"
#include "poker/protocol/messages/HandMessages.h"

#include <optional>

namespace holdem::replies {

RTurnChanged onTurnChanged(const Value& reply);
RPostBlind onPostBlind(const Value& reply);
RDealHoles onDealHoles(const Value& reply);
RMarkTurn onMarkTurn(const Value& reply);
std::optional<RRaiseOption> onRaiseOption(const Value& reply);
std::optional<RCallOption> onCallOption(const Value& reply);
RFold onFold(const Value& reply);
RCall onCall(const Value& reply);
RRaise onRaise(const Value& reply);
RAllin onAllin(const Value& reply);
std::optional<RAllinWar> onAllinWar(const Value& reply);
RFlop onFlop(const Value& reply);
RStreet onStreet(const Value& reply);
RRiver onRiver(const Value& reply);
RMakePot onMakePot(const Value& reply);
std::optional<RWinners> onWinners(const Value& reply);
RDefaultWinners onDefaultWinners(const Value& reply);
std::optional<RReplayCards> onReplayCards(const Value& reply);
std::optional<RReplayHoles> onReplayHoles(const Value& reply);
RReplayPots onReplayPots(const Value& reply);
RReplayPlayers onReplayPlayers(const Value& reply);

} // namespace holdem::replies
