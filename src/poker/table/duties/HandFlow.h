#pragma once

#include "poker/protocol/messages/HandMessages.h"
#include "poker/table/duties/TableDuty.h"

namespace holdem {

struct Message;

/// Follows a hand from the blinds to the river, and restores one that was under way when the viewer came.
class HandFlow : public TableDuty {
public:
    using TableDuty::TableDuty;

    /// False when the message is none of this duty's.
    bool handle(const Message& message);

private:
    void onTurnChanged(const RTurnChanged& hand);
    void onPostBlind(const RPostBlind& blind);
    void onDealHoles(const RDealHoles& holes);
    void onMarkTurn(const RMarkTurn& turn);
    void onRaiseOption(const RRaiseOption& option);
    void onCallOption(const RCallOption& option);
    void onFold(const RFold& fold);
    void onCall(const RCall& call);
    void onRaise(const RRaise& raise);
    void onAllin(const RAllin& allin);
    void onFlop(const RFlop& flop);
    void onStreet(const RStreet& street);
    void onRiver(const RRiver& river);
    void onMakePot(const RMakePot& pots);

    void onReplayHoles(const RReplayHoles& holes);
    void onReplayCards(const RReplayCards& cards);
    void onReplayPots(const RReplayPots& pots);
    void onReplayPlayers(const RReplayPlayers& players);

    /// The server's list of pots replaces the pots on the table, each shown by `show`.
    void takePots(const QList<Amount>& amounts, void (TableView::*show)(int));

    /// Books an action that moves chips, and has it shown, told and heard.
    void act(int seat, Amount chips, Amount bet, const QString& status, const QString& words, const QString& sound);
    void boardChanged();
    void runPossibleHands();
};

} // namespace holdem
