#include "poker/table/duties/Betting.h"

#include "poker/core/PokerGlobalData.h"
#include "poker/protocol/Request.h"
#include "poker/table/TableController.h"

namespace holdem {

void Betting::onCallPressed()
{
    sendAction(model().nCallAmt, u"c"_s);
}

void Betting::onFoldPressed()
{
    sendAction(-1, u"f"_s);
    playSound(u"FOLD_PRESSED"_s);
}

void Betting::onRaisePressed(Amount amount)
{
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
