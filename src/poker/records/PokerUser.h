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
    /// A pot that the player has been told to win.
    struct Win {
        int pot = kNoPot;
        Amount chips = 0;  ///< The stack that it left him.
        Amount amount = 0; ///< What it brought him.
    };

    using User::User;

    /// Sets both picture addresses, stamped with the present time so that no cache serves an older picture.
    /// An absent address leaves its field empty.
    void setPictures(const std::optional<QString>& small, const std::optional<QString>& large);
    /// What his last win of this hand brought him; 0 when he has won nothing.
    Amount won() const { return lastWin ? lastWin->amount : 0; }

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
    std::optional<CardData> holecard1;
    std::optional<CardData> holecard2;
    QStringList aHandString;
    QString sWinningHand;
    QList<Amount> aPotsWon;     ///< When every other player had folded.
    std::optional<Win> lastWin; ///< The last of this hand.
};

} // namespace holdem
