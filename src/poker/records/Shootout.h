#pragma once

#include "platform/core/Convert.h"

#include <QList>
#include <QString>

namespace holdem {

/// The settings of the shootout tournament.
struct ShootoutConfig {
    void updateConfig(const ShootoutConfig& sent) { *this = sent; }

    double nId = 0;
    double nIdVersion = 0;
    QString sLastModified;
    Amount nBuyin = 500;
    double nRounds = 3;
    double nPlayers = 9; ///< At each table.
    QList<double> aWinnersCount;
    QList<Amount> aPayouts;
};

/// The viewer's progress in the shootout. `updateUser({})` resets it.
struct ShootoutUser {
    void updateUser(const ShootoutUser& sent) { *this = sent; }

    bool bPlaying = false;
    QString sLastPlayed;
    double nRound = 1;
    double nWonCount = 0;
    double nShootoutId = 0;
    Amount nBuyin = 0;
};

} // namespace holdem
