#pragma once

// Messages that play one hand, from the blinds to the winners.
//
// A card is its rank (`card`, "2" to "14") and its suit (`tip`). `bet` is a seat's total of the betting round and
// `chips` the stack that is left. A seat is 0 to 8, or `kNoSeat` for whatever names no seat; a pot is 0 to 7, or
// `kNoPot`. The decoders see to it, so a seat or a pot from a message is never checked again.

#include "platform/core/Convert.h"
#include "poker/records/Seats.h"

#include <QList>
#include <QStringList>

namespace holdem {

/// A new hand starts.
struct RTurnChanged {
    int sit = 0; ///< The dealer's seat.
    int handId = 0;
    int periode = 0;
    Amount jackpot = 0;
};

struct RPostBlind {
    int sit = 0;
    Amount bet = 0;
    Amount chips = 0;
};

/// The viewer's hole cards.
struct RDealHoles {
    int sit = 0;
    QString card1;
    double tip1 = 0;
    QString card2;
    double tip2 = 0;
    int small = 0; ///< The seat at which the deal starts; `kNoSeat` keeps the last order.
};

struct RMarkTurn {
    int sit = 0;
    double elapsed = 0; ///< Seconds of the turn already gone.
    double time = 0;    ///< Seconds of the whole turn.
};

struct RRaiseOption {
    Amount chipsCall = 0;
    Amount minVal = 0;
    Amount maxVal = 0;
};

struct RCallOption {
    Amount chipsCall = 0;
};

struct RFold {
    int sit = 0;
};

/// With a `bet` of 0 it is a check.
struct RCall {
    int sit = 0;
    Amount bet = 0;
    Amount chips = 0;
};

struct RRaise {
    int sit = 0;
    Amount bet = 0;
    Amount chips = 0;
};

struct RAllin {
    int sit = 0;
    Amount bet = 0;
    Amount chips = 0;
};

/// The hole cards that are shown when no more betting is possible.
struct RAllinWar {
    struct Hand {
        int sit = 0;
        QString card1;
        double tip1 = 0;
        QString card2;
        double tip2 = 0;
    };

    QList<Hand> hands;
};

struct RFlop {
    QString card1;
    double tip1 = 0;
    QString card2;
    double tip2 = 0;
    QString card3;
    double tip3 = 0;
};

/// The fourth community card.
struct RStreet {
    QString card1;
    double tip1 = 0;
};

struct RRiver {
    QString card1;
    double tip1 = 0;
};

struct RMakePot {
    int numPots = 0;    ///< As the server names it; `pots` may hold fewer.
    QList<Amount> pots; ///< The main pot first; no more than a table has.
};

struct RLastPot {};

/// The showdown for one pot.
struct RWinners {
    struct Winner {
        int sit = 0;
        Amount chips = 0; ///< After the payout.
        QString card1;
        double tip1 = 0;
        QString card2;
        double tip2 = 0;
        QStringList handString; ///< Entry 1, if there is one, holds the five cards: "Ah Kh Qh Jh Th".
        Amount fee = 0;
    };

    int pot = 0;         ///< The pot that is paid out, 0 for the main pot.
    QString winningHand; ///< The text of a `HandCode`, one for all the winners.
    QList<Winner> winningHands;
    Amount curJackpot = 0;
    QStringList winJackpot; ///< Each "0", or "kind:name:amount" with kind 0 for automatic and 1 for a side bet.
};

/// Everyone else has folded.
struct RDefaultWinners {
    int sit = 0;
    Amount chips = 0;
    Amount fee = 0;
    QList<Amount> pots;
};

struct RClear {};

// The hand under way, for a player who has just joined. Ranks are numbers here.

struct RReplayCards {
    struct Card {
        double card = 0;
        double suit = 0;
    };

    QList<Card> commCards;
};

/// The viewer's hole cards. No record comes for cards that name no seat.
struct RReplayHoles {
    int sit = 0;
    double card1 = 0;
    double suit1 = 0;
    double card2 = 0;
    double suit2 = 0;
};

struct RReplayPots {
    int numPots = 0;    ///< As the server names it; `pots` may hold fewer.
    QList<Amount> pots; ///< No more than a table has.
};

/// The seats that still hold cards.
struct RReplayPlayers {
    QList<int> sits;
};

} // namespace holdem
