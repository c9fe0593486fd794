#pragma once

// Hands and hand events put into words.

#include "poker/table/TableModel.h"
#include "poker/table/view/CardController.h"

namespace holdem {

/// A hand code in words: "9's over 4's", or in short "Full House". Empty for a text that is no hand code.
QString getBubbleMessage(const QString& handCode, const Langs& langs, bool inShort = false);

/// Which of a winner's hole cards and of the model's board are among `winningCards`, a text such as "Ah Kh Qh Jh Th".
WinningCards getWinningHands(const TableModel& model, int seat, const CardData& first, const CardData& second,
                             const QString& winningCards);

/// Markup that shows a name as a link to the player's qid.
QString wrapChatQidLink(const QString& qid, const QString& name);
/// Markup for the dealer's log: plain words, in white.
QString dealerLine(const QString& words);
/// The same after a player's name, in the colour of the seat.
QString dealerLine(const TableModel& model, const PokerUser& player, const QString& words);

} // namespace holdem
