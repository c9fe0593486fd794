/*
 * Stamps a player's picture addresses from one reading of the clock, so both carry the same time.
 */
#include "poker/records/PokerUser.h"

#include "platform/core/Clock.h"

namespace holdem {

void PokerUser::setPictures(const std::optional<QString>& small, const std::optional<QString>& large)
{
    const QString stamp = u"?d="_s + dateText(Clock::current().dateTime());
    sPicURL = small ? *small + stamp : QString();
    sPicLrgURL = large ? *large + stamp : QString();
}

} // namespace holdem
