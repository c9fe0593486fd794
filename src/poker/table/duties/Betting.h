#pragma once

#include "platform/core/Convert.h"
#include "poker/table/duties/TableDuty.h"

namespace holdem {

/// Sends the viewer's bets: at most one action for each turn, and none outside it.
class Betting : public TableDuty {
public:
    using TableDuty::TableDuty;

    void onCallPressed();
    void onFoldPressed();
    void onRaisePressed(Amount amount);
    /// 1 to 3, or -1 to end the side bet.
    void onBetJackpotPressed(int selection);

private:
    void sendAction(Amount chips, const QString& action);
};

} // namespace holdem
