#pragma once

#include "platform/core/Convert.h"

#include <QStringList>

namespace holdem {

/// What the navigation bar shows of the viewer.
struct NavModel {
    Amount nChips = 0;
    Amount nCasinoGold = 0;
    int nAchievements = 0;
    int nAchievementsTotal = 0;
    int nMurmelo = 0;
    int nBuddiesAlerts = 0;
    QStringList aLevelRanks; ///< The levels' names, from level 1 up.
    QString sPicURL;
};

} // namespace holdem
