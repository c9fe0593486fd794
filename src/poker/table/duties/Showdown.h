#pragma once

#include "poker/protocol/messages/HandMessages.h"
#include "poker/table/duties/TableDuty.h"

namespace holdem {

struct Message;
struct RTourneyOver;

/// The end of a hand: cards turned up, pots and jackpots paid, the table cleared.
class Showdown : public TableDuty {
public:
    using TableDuty::TableDuty;

    /// False when the message is none of this duty's.
    bool handle(const Message& message);

private:
    void onAllinWar(const RAllinWar& war);
    void onWinners(const RWinners& showdown);
    void onDefaultWinners(const RDefaultWinners& win);
    void onClear(const RClear&);
    void onTourneyOver(const RTourneyOver& result);

    void payWinner(const RWinners& showdown, const RWinners::Winner& winner, bool first);
    void announceJackpots(const RWinners& showdown);
    void tellFee(Amount fee);
};

} // namespace holdem
