// What the table screen does while hands are played: seats, turns, bets, cards, pots and winners.

#include "poker/table/asset/BettingControls.h"
#include "poker/table/asset/CheckGroup.h"
#include "poker/table/asset/Chicklet.h"
#include "poker/table/asset/DealerPuck.h"
#include "poker/table/asset/OptionsPanel.h"
#include "poker/table/asset/TableInfo.h"
#include "poker/table/asset/TurnClock.h"
#include "poker/table/view/JackpotBoard.h"
#include "poker/table/view/TableLayout.h"
#include "poker/table/view/TableViewParts.h"

#include <cmath>

namespace holdem {

// Without a table or a player at the seat, `playerAt` gives null and nothing is touched. Only the
// viewer's own seat also turns the screen from watching to playing: the stand button comes, the
// free seats stop being offered, and the controls for seated players come alive.
void TableView::playerSat(int seat)
{
    const PokerUser* player = playerAt(seat);
    if (!player)
        return;
    table_->chickletCtrl.seat(seat).setPlayerInfo(*player);
    if (table_->ptModel->isViewerSeat(seat)) {
        opPanel_->showStandButton(true);
        table_->chickletCtrl.showAvailableSits(false);
        showSeated(true);
    }
}

void TableView::playerLeft(int seat)
{
    // This asks only for a seat, not for a player, because the model may have dropped the player
    // before this call. A check with `playerAt` would then leave his clock, gift and cards on the
    // screen.
    if (!hasSeat(seat))
        return;
    stopClockAt(seat);
    table_->chickletCtrl.resetSitAction(seat);
    table_->giftCtrl.clearGiftFromSit(seat);
    table_->emoCtrl.clearEmoFromSit(seat);
    table_->chickletCtrl.seat(seat).showLeave();
    // Once the model has moved the viewer off, `isViewerSeat` can no longer match his old seat, so
    // the missing `viewerUser` stands in for it. The branch therefore also runs when somebody else
    // leaves while the viewer only watches, and sets the watching state again.
    if (const TableModel& model = *table_->ptModel; model.isViewerSeat(seat) || !model.viewerUser()) {
        betControls_->reset();
        opPanel_->showStandButton(false);
        table_->chickletCtrl.showAvailableSits(true);
        showSeated(false);
    }
    table_->cardCtrl.clearPlayerCards(seat);
    table_->cardCtrl.foldDummyCard(seat);
}

void TableView::updateUserTotal(int seat)
{
    if (const PokerUser* player = playerAt(seat))
        table_->chickletCtrl.seat(seat).updateChips(player->nChips);
}

void TableView::showUserVIP(const QString& qid)
{
    if (const PokerUser* player = table_ ? table_->ptModel->getUserByQid(qid) : nullptr)
        table_->chickletCtrl.seat(player->nSit).setVip(player->bIsVip);
}

void TableView::startHand(const QString& period)
{
    if (!table_)
        return;
    tableInfo_->setPeriod(period);
    setDealer(table_->ptModel->nDealerSit);
    betControls_->reset();
}

// The caller must have checked `table_`, as `startHand` does: the labels are reset before
// `hasSeat` is asked. With `kNoSeat` the puck is put away, so that it does not stay at the last
// hand's dealer.
void TableView::setDealer(int seat)
{
    table_->chickletCtrl.resetSitActions();
    if (hasSeat(seat))
        dealerPuck_->movePuck(table_layout::kSeats[seat].dealer);
    else
        dealerPuck_->putAway();
}

void TableView::startPlayerTurn(int seat, double time, double elapsed)
{
    if (!hasSeat(seat))
        return;
    table_->chickletCtrl.resetSitAction(seat);
    clock_->startCount(time, seat, elapsed);
}

void TableView::killClock()
{
    clock_->resetClock();
}

void TableView::stopAllClock()
{
    clock_->stopCount();
}

// Stops the clock only while it counts for this seat. If seat 3's action arrives when the clock
// already runs for seat 4, seat 4 keeps its time.
void TableView::stopClockAt(int seat)
{
    if (clock_->curSit() == seat)
        clock_->stopCount();
}

void TableView::showViewerBet()
{
    const ViewerBet bet = table_ ? table_->ptModel->viewerBet() : ViewerBet::None;
    // The face first, then the sight: a panel that comes back with its other face has not turned before his eyes. At
    // his turn the buttons stay as the turn brought them up.
    if (bet == ViewerBet::PreAction)
        betControls_->showPreBet(true);
    betControls_->setVisible(bet != ViewerBet::None);
}

void TableView::handleBetting()
{
    // The ticked box is read and played only if the turn is the viewer's own. `playAtTurn` may bet
    // inside this call and so change what `viewerBet` answers, which is why `showViewerBet` asks
    // the model afresh at the end instead of reusing the first answer. Without a table it hides
    // the panel.
    betControls_->turnMoved();
    if (table_ && table_->ptModel->viewerBet() == ViewerBet::Act)
        betControls_->takeTurn(table_->ptModel->playAtTurn(betControls_->prebetControls().action()));
    showViewerBet();
}

void TableView::setRaiseOption()
{
    if (!table_)
        return;
    const TableModel& model = *table_->ptModel;
    // An empty `nCallAmt` counts as nothing to call and is passed on as 0, here and in
    // `setCallOption`.
    betControls_->showRaiseOption(model.nMinBet, model.nMaxBet, model.nCallAmt.value_or(0), model.nBigblind);
}

void TableView::setCallOption()
{
    if (table_)
        betControls_->showCallOption(table_->ptModel->nCallAmt.value_or(0));
}

void TableView::clearPreAction()
{
    betControls_->prebetControls().clearChecks();
}

void TableView::updatePlayerAction(int seat)
{
    const PokerUser* player = playerAt(seat);
    if (!player)
        return;
    updateUserTotal(seat);
    table_->chickletCtrl.setPlayerAction(seat, player->sStatusText);
    stopClockAt(seat);
    // A fold goes through `playerFolded`, which sets the label and stops the clock once more
    // because it is also called on its own. Any other action moves chips only when there is a bet:
    // a status with `nCurBet` 0 changes the label and the total, nothing else.
    if (player->sStatusText == u"fold")
        playerFolded(seat);
    else if (player->nCurBet > 0)
        table_->chipCtrl.updateChipsFromPlayer(seat, player->nCurBet, player->sStatusText);
}

void TableView::playerFolded(int seat)
{
    if (!playerAt(seat))
        return;
    // The viewer's own cards are dimmed where another player's are folded away, so he can still
    // see what he held.
    if (table_->ptModel->isViewerSeat(seat))
        table_->cardCtrl.dimPlayerCards(seat);
    else
        table_->cardCtrl.foldPlayerCards(seat);
    table_->cardCtrl.foldDummyCard(seat);
    table_->chickletCtrl.setPlayerAction(seat, u"fold"_s);
    stopClockAt(seat);
}

void TableView::postBlind(int seat)
{
    const PokerUser* player = playerAt(seat);
    // The null test must come first, since the second test reads the player. A stack that is NaN
    // is no amount to show, so then neither the total nor the chips change.
    if (!player || std::isnan(player->nChips))
        return;
    updateUserTotal(seat);
    table_->chipCtrl.makeChipsFromPlayer(seat, player->nCurBet);
}

void TableView::dealHoleCards()
{
    if (table_)
        table_->cardCtrl.dealHoleCards();
}

void TableView::dealFlop()
{
    if (!table_)
        return;
    table_->chickletCtrl.resetSitActions();
    table_->cardCtrl.dealFlop();
}

// Serves the two single cards, index 3 for the street and 4 for the river; the flop has its own
// call. The last round's action labels go before the new card comes.
void TableView::dealBoardCard(int index)
{
    if (!table_)
        return;
    table_->chickletCtrl.resetSitActions();
    table_->cardCtrl.dealComCard(index);
}

void TableView::showHoleCards(int seat)
{
    // The viewer's seat is left out, also when `showWinner` calls this for him.
    if (const PokerUser* player = playerAt(seat); player && !table_->ptModel->isViewerSeat(seat))
        table_->cardCtrl.showWinningHand(*player);
}

void TableView::replayHoles()
{
    if (table_)
        table_->cardCtrl.replayDeal();
}

void TableView::replayComCard(int index)
{
    // Unlike `dealBoardCard`, a replay leaves the players' action labels as they are.
    if (table_)
        table_->cardCtrl.dealComCard(index, true);
}

void TableView::replayUserCards(int seat)
{
    if (playerAt(seat))
        table_->cardCtrl.showPlayerCards(seat);
}

void TableView::showWinningCards(const WinningCards& winning)
{
    if (playerAt(winning.sit))
        table_->cardCtrl.showWinningCards(winning);
}

void TableView::makePot(int id)
{
    const Pot* pot = potAt(id);
    if (!pot)
        return;
    // The bets are pushed in before the main pot is drawn with its new amount. Side pots skip this
    // step, so making pots 0, 1 and 2 in turn gathers the bets once, at pot 0.
    if (id == 0) {
        table_->chickletCtrl.resetSitActions();
        table_->chipCtrl.pushChipStacksToPot();
    }
    table_->chipCtrl.makePot(id, pot->nAmt, false);
}

void TableView::replayPot(int id)
{
    if (const Pot* pot = potAt(id))
        table_->chipCtrl.makePot(id, pot->nAmt, true);
}

void TableView::dropPotsFrom(int id)
{
    // The table is tested in the loop's condition, so without one the loop ends at once. From id 2
    // it dissolves pot 2 and each one after it, up to `kPotCount` - 1.
    for (int pot = id; table_ && pot < kPotCount; ++pot)
        table_->chipCtrl.dissolvePot(pot);
}

void TableView::clearBets()
{
    if (table_)
        table_->chipCtrl.clearAllUserChips();
}

void TableView::clearTable()
{
    if (!table_)
        return;
    table_->chickletCtrl.resetSitActions();
    table_->cardCtrl.clearCards();
    table_->chipCtrl.clearChips();
    jackpots_->clearViewJackpot();
}

void TableView::showWinner(int seat, int pot, bool first)
{
    // Only the first winner clears the labels, or a later one would wipe what an earlier one
    // shows. With winners at seats 2 and 5, the call for seat 2 has `first` set, and the call for
    // seat 5 leaves seat 2's label standing.
    if (table_ && first)
        table_->chickletCtrl.resetSitActions();
    if (const PokerUser* winner = playerAt(seat)) {
        showHoleCards(seat);
        payWinner(*winner, u"hand"_s, pot);
    }
}

void TableView::showDefaultWinner(int seat)
{
    if (const PokerUser* winner = playerAt(seat)) {
        // The labels are reset before `payWinner` sets the winner's own. He keeps his status text
        // as the label, is paid from the main pot, and his cards are not turned up.
        table_->chickletCtrl.resetSitActions();
        payWinner(*winner, winner->sStatusText, 0);
    }
}

// Both callers have found the winner through `playerAt`, so the table exists here. The clock stops
// whichever seat it counts for. With `kNoPot` the total and the label still change, but no chips
// travel.
void TableView::payWinner(const PokerUser& winner, const QString& action, int pot)
{
    clock_->stopCount();
    updateUserTotal(winner.nSit);
    table_->chickletCtrl.setPlayerAction(winner.nSit, action);
    if (pot != kNoPot)
        table_->chipCtrl.payoutChips(winner.nSit, pot, winner.won());
}

void TableView::showWinbg(int seat, const QString& hand, Amount amount, Amount fee)
{
    if (playerAt(seat))
        table_->chickletCtrl.winPanel(seat).showWin(hand, amount, fee);
}

void TableView::sendChips(Amount amount, int fromSeat, int toSeat)
{
    if (playerAt(fromSeat) && playerAt(toSeat))
        table_->chipCtrl.sendChips(amount, fromSeat, toSeat);
}

} // namespace holdem
