#pragma once

#include "platform/core/Convert.h"
#include "platform/core/Literals.h"
#include "poker/records/CardData.h"
#include "poker/records/Seats.h"
#include "poker/records/User.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace holdem {

/// A player seated at the joined table.
struct PokerUser : User {
    using User::User;

    /// Sets both picture addresses, stamped with the present time so that no cache serves an older picture.
    /// An absent address leaves its field empty.
    void setPictures(const std::optional<QString>& small, const std::optional<QString>& large);

    int nSit = kNoSeat; ///< 0 to 8: the decoders give no player who names no seat.
    QString sUserName;
    Amount nChips = 0; ///< On the table.
    QString sPicURL;
    Amount nTotalPoints = 0; ///< All the player's chips.
    int nRank = 0;
    QString sNetwork;
    QString sTourneyState;
    QString sPicLrgURL;
    int nAchievementRank = 0;
    QString sProfileURL;
    int nGiftId = 0;
    QString sStatusText; ///< "joining", or the last action: "fold", "allin", "winner" and so on.
    Amount nCurBet = 0;  ///< In the current betting round.
    bool bIsVip = false;
    int nPlayLevel = 0;
    int nProtoVersion = 0;
    int nCapabilities = 0;
    QString sClientType; ///< "iPhone" marks a phone player.
    int nFirstTime = 0;
    int nHideGifts = 0;
    QString tJackpot = u"0"_s;
    QString reSit = u"0"_s; ///< "1" when the player took the seat back during the running hand.
    QString sCity;          ///< "-" when the server names none.
    QString sProv;          ///< "-" when the server names none.

    // The table model writes these while a hand runs.
    int nGiftType = -1;
    int nGiftNum = -1;
    Amount nBlind = 0;
    Amount nOldChips = 0; ///< `nChips` before the last change.
    std::optional<CardData> holecard1;
    std::optional<CardData> holecard2;
    QStringList aHandString;
    QString sWinningHand;
    QList<Amount> aPotsWon; ///< When every other player had folded.
};

} // namespace holdem
