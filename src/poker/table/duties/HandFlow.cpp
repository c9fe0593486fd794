/*
 * Applies the server's messages about a running hand, as a rule by changing the model first and
 * then telling the view which seat, card or pot to show. Moves that can put in chips share act,
 * the three deals to the board end in boardChanged, and both pot messages go through takePots.
 * Replay messages fill the same model as live ones, so the live handlers can carry on with a hand
 * joined midway. The viewer's hand strength is worked out again after a deal and after changes of
 * the board.
 */
#include "poker/table/duties/HandFlow.h"

#include "poker/core/PokerGlobalData.h"
#include "poker/protocol/Message.h"
#include "poker/records/PossibleHands.h"
#include "poker/table/HandWording.h"
#include "poker/table/TableController.h"
#include "poker/table/view/JackpotBoard.h"
#include "poker/table/view/TableView.h"
#include "toolkit/format/MoneyText.h"

namespace holdem {

bool HandFlow::handle(const Message& message)
{
    using Self = HandFlow;
    return message.deliver(this, &Self::onTurnChanged, &Self::onPostBlind, &Self::onDealHoles, &Self::onMarkTurn,
                           &Self::onRaiseOption, &Self::onCallOption, &Self::onFold, &Self::onCall, &Self::onRaise,
                           &Self::onAllin, &Self::onFlop, &Self::onStreet, &Self::onRiver, &Self::onMakePot,
                           &Self::onReplayHoles, &Self::onReplayCards, &Self::onReplayPots, &Self::onReplayPlayers);
}

void HandFlow::onTurnChanged(const RTurnChanged& hand)
{
    // The reset comes before the new values so that it cannot undo them.
    model().resetModel();
    model().nHandId = hand.handId;
    model().nDealerSit = hand.sit;
    view().startHand(QString::number(hand.periode));
    view().jackpots().setJackpot(hand.jackpot);
    if (const PokerUser* viewer = model().viewerUser())
        view().jackpots().fitStack(viewer->nChips, model().nBigblind);
    playSound(u"onShuffle"_s);

    // Watching is limited to a few hands.
    if (model().viewerUser())
        return;
    // The count is tested before it is raised. With kturn at 3 and uturn at 0, four watched hands
    // raise it to 4 and the fifth leaves the table. Hands played from a seat return above and do
    // not touch the count.
    if (pgData.uturn > pgData.kturn) {
        pgData.uturn = 0;
        table.onLeaveTable();
    }
    ++pgData.uturn;
}

void HandFlow::onPostBlind(const RPostBlind& blind)
{
    model().updateBlind(blind.sit, blind.bet, blind.chips);
    view().postBlind(blind.sit);
}

void HandFlow::onDealHoles(const RDealHoles& holes)
{
    // Seating raises the second flag when a viewer who followed a friend sits down. Clearing both
    // here counts the step once, for the first hand dealt after that.
    if (pgData.isJoinFriend && pgData.isJoinFriendSit) {
        pgData.isJoinFriend = pgData.isJoinFriendSit = false;
        reportFriendStep(u"FriendsTableHandPlayed"_s);
    }
    model().setupNewHand({holes.card1, holes.tip1}, {holes.card2, holes.tip2}, holes.small);
    view().dealHoleCards();
    runPossibleHands();
}

void HandFlow::onMarkTurn(const RMarkTurn& turn)
{
    model().markTurn(turn.sit);
    view().startPlayerTurn(turn.sit, turn.time, turn.elapsed);
    view().handleBetting();
}

void HandFlow::onRaiseOption(const RRaiseOption& option)
{
    model().nMinBet = option.minVal;
    model().nMaxBet = option.maxVal;
    model().nCallAmt = option.chipsCall;
    // setRaiseOption takes no arguments, so the limits and the call amount are stored before it.
    view().setRaiseOption();
    playSound(u"sndTurnStart"_s);
}

void HandFlow::onCallOption(const RCallOption& option)
{
    model().nCallAmt = option.chipsCall;
    view().setCallOption();
}

void HandFlow::onFold(const RFold& fold)
{
    // The player is looked up before anything changes, so a fold for an empty seat has no effect.
    const PokerUser* player = model().getUserBySit(fold.sit);
    if (!player)
        return;
    model().setPlayerStatus(fold.sit, u"fold"_s);
    table.endTurnOf(fold.sit);
    // Once the viewer's cards are gone, runPossibleHands finds fewer than two and sends no
    // strength for the rest of the board.
    if (model().isViewerSeat(fold.sit))
        model().clearHoleCards();
    view().playerFolded(fold.sit);
    playSound(u"FOLD_PRESSED"_s);
    emit table.newDealerMessage(dealerLine(model(), *player, model().langs["l_fold"]));
}

void HandFlow::onCall(const RCall& call)
{
    // A check arrives as a call with nothing to pay: a bet of 0 is booked and announced as a
    // check, a bet of 50 as a call with its amount.
    if (call.bet > 0)
        act(call.sit, call.chips, call.bet, u"call"_s, model().langs["l_call"] + u' ' + shownNumber(call.bet),
            u"sndCall"_s);
    else
        act(call.sit, call.chips, call.bet, u"check"_s, model().langs["l_cek"], u"sndCheck"_s);
}

void HandFlow::onRaise(const RRaise& raise)
{
    act(raise.sit, raise.chips, raise.bet, u"raise"_s, model().langs["l_raised"] + u' ' + shownNumber(raise.bet),
        u"sndRaise"_s);
}

void HandFlow::onAllin(const RAllin& allin)
{
    // An all-in above the table's minimum buy-in gets the sound of winning chips; one equal to it
    // or smaller sounds like a raise.
    act(allin.sit, allin.chips, allin.bet, u"allin"_s, model().langs["l_allin"],
        allin.bet > model().nMinBuyIn ? u"sndWinChips"_s : u"sndRaise"_s);
}

void HandFlow::act(int seat, Amount chips, Amount bet, const QString& status, const QString& words,
                   const QString& sound)
{
    const PokerUser* player = model().getUserBySit(seat);
    if (!player)
        return;
    // The view is told only the seat, so the stack, bet and status must be booked before it
    // redraws.
    model().updatePlayerAction(seat, chips, bet, status);
    table.endTurnOf(seat);
    view().updatePlayerAction(seat);
    emit table.newDealerMessage(dealerLine(model(), *player, words));
    playSound(sound);
}

void HandFlow::onFlop(const RFlop& flop)
{
    model().setFlopCards({flop.card1, flop.tip1}, {flop.card2, flop.tip2}, {flop.card3, flop.tip3});
    view().dealFlop();
    boardChanged();
}

void HandFlow::onStreet(const RStreet& street)
{
    model().setStreetCard({street.card1, street.tip1});
    view().dealStreet();
    boardChanged();
}

void HandFlow::onRiver(const RRiver& river)
{
    model().setRiverCard({river.card1, river.tip1});
    view().dealRiver();
    boardChanged();
}

void HandFlow::boardChanged()
{
    runPossibleHands();
    playSound(u"soundCardFlip"_s);
}

void HandFlow::onMakePot(const RMakePot& pots)
{
    // A round can end without the move that was awaited, when the last opponent leaves.
    table.endTurnOf(model().nCurrentTurn);
    view().stopAllClock();
    takePots(pots.pots, &TableView::makePot);
}

// The member pointer is makePot when a round has ended and replayPot when a running hand is
// restored; the bookkeeping is the same for both.
void HandFlow::takePots(const QList<Amount>& amounts, void (TableView::*show)(int))
{
    // With three pots on the table and a list of two, pot 2 is dropped from model and view, then
    // pots 0 and 1 get the listed amounts and are shown. An empty list drops them all.
    const int count = int(amounts.size());
    // A pot that the server no longer names has gone into those before it.
    model().keepPots(count);
    view().dropPotsFrom(count);
    for (int id = 0; id < count; ++id) {
        model().setPot(id, amounts[id]);
        (view().*show)(id);
    }
}

void HandFlow::onReplayHoles(const RReplayHoles& holes)
{
    model().setupNewHand({holes.card1, holes.suit1}, {holes.card2, holes.suit2});
    view().replayHoles();
    model().resumeBetting();
}

void HandFlow::onReplayCards(const RReplayCards& cards)
{
    // A board starts with the three cards of the flop, so a shorter list is ignored. The loop
    // below also stops at kBoardSize, which keeps a longer list from writing past the board.
    if (cards.commCards.size() < 3)
        return;
    for (int index = 0; index < std::min<qsizetype>(cards.commCards.size(), TableModel::kBoardSize); ++index) {
        model().board[index] = CardData(cards.commCards[index].card, cards.commCards[index].suit);
        view().replayComCard(index);
    }
    runPossibleHands();
}

void HandFlow::onReplayPots(const RReplayPots& pots)
{
    takePots(pots.pots, &TableView::replayPot);
    runPossibleHands();
}

void HandFlow::onReplayPlayers(const RReplayPlayers& players)
{
    for (const int seat : players.sits)
        view().replayUserCards(seat);
}

void HandFlow::runPossibleHands()
{
    std::vector<PossibleHands::Card> cards;
    // Empty places and cards without a face are left out, so the evaluation sees known cards only.
    const auto take = [&cards](const std::optional<CardData>& card) {
        if (card && card->hasFace())
            cards.push_back({card->rank(), card->nSuit});
    };
    take(model().holeCard1);
    take(model().holeCard2);
    // The count is tested before the board is added, since a flop alone would already pass it with
    // three cards. Without two known hole cards nothing is emitted.
    if (cards.size() < 2)
        return;
    std::ranges::for_each(model().board, take);
    const HandCode code = PossibleHands::evaluate(cards);
    emit table.updateHandStrength(code.category, getBubbleMessage(code.toText(), model().langs));
}

} // namespace holdem
