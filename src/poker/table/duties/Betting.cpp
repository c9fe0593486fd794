#include "poker/table/duties/Betting.h"

#include "poker/core/PokerGlobalData.h"
#include "poker/protocol/Request.h"
#include "poker/table/TableController.h"

namespace holdem {

void Betting::onCallPressed()
{
    // Without an option for this turn there is no amount to call.
    if (const std::optional<Amount> amount = model().nCallAmt)
        sendAction(*amount, u"c"_s);
}

void Betting::onFoldPressed()
{
    sendAction(-1, u"f"_s);
    playSound(u"FOLD_PRESSED"_s);
}

void Betting::onRaisePressed(Amount amount)
{
    // The raise is measured against the option for this turn: without one, it is none of this turn's.
    if (model().nCallAmt)
        sendAction(amount, u"r"_s);
}

void Betting::sendAction(Amount chips, const QString& action)
{
    emit table.stopSound();
    if (model().viewerBet() != ViewerBet::Act)
        return;
    table.endTurnOf(model().nCurrentTurn);
    send(SAction{.chips = chips, .action = action, .jt = pgData.jt});
}

void Betting::onBetJackpotPressed(int selection)
{
    if (model().viewerUser())
        send(SBetJackpot{QString::number(selection)});
}

} // namespace holdem
