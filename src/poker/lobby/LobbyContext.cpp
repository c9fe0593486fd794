/*
 * Writes the display mode to the lobby's model and the shared data together, and reports usage
 * hits under one fixed date.
 */
#include "poker/lobby/LobbyContext.h"

#include "poker/core/PokerControl.h"
#include "poker/core/PokerGlobalData.h"

namespace holdem {

void LobbyContext::setMode(DisplayMode mode)
{
    plModel.sLobbyMode = mode;
    pgData.dispMode = mode;
}

void LobbyContext::countHit(const QString& name) const
{
    pControl.TrackingHit({.name = name, .month = 12, .day = 31, .year = 2010, .text = name});
}

} // namespace holdem
