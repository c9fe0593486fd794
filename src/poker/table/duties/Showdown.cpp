/*
 * Ends a hand in the model and on screen. onWinners and onDefaultWinners both stop the betting,
 * book the payout, show it at the seat and write dealer lines; the first handles several winners
 * with cards and jackpots, the second a single winner without cards. onClear empties the table
 * afterwards, and a tournament result only raises a popup.
 */
#include "poker/table/duties/Showdown.h"

#include "poker/core/PokerGlobalData.h"
#include "poker/protocol/Message.h"
#include "poker/table/HandWording.h"
#include "poker/table/TableController.h"
#include "poker/table/view/JackpotBoard.h"
#include "poker/table/view/TableView.h"
#include "toolkit/format/MoneyText.h"

namespace holdem {

bool Showdown::handle(const Message& message)
{
    return message.deliver(this, &Showdown::onAllinWar, &Showdown::onWinners, &Showdown::onDefaultWinners,
                           &Showdown::onClear, &Showdown::onTourneyOver);
}

void Showdown::onAllinWar(const RAllinWar& war)
{
    for (const RAllinWar::Hand& hand : war.hands) {
        model().setHoleCards(hand.sit, {hand.card1, hand.tip1}, {hand.card2, hand.tip2});
        view().showHoleCards(hand.sit);
    }
}

void Showdown::onWinners(const RWinners& showdown)
{
    model().endBetting();
    view().killClock();
    // The flag is true for the first winner who still has a seat. If seats 2, 5 and 7 win and seat
    // 2 is empty, 5 gets true and 7 gets false. This test is also what lets payWinner dereference
    // its own lookup.
    for (bool first = true; const RWinners::Winner& winner : showdown.winningHands) {
        if (model().getUserBySit(winner.sit))
            payWinner(showdown, winner, std::exchange(first, false));
    }
    announceJackpots(showdown);
    playSound(u"sndWinChips"_s);
}

void Showdown::payWinner(const RWinners& showdown, const RWinners::Winner& winner, bool first)
{
    const CardData card1(winner.card1, winner.tip1);
    const CardData card2(winner.card2, winner.tip2);
    // The payout is booked before the view shows the winner and before won() is read below.
    model().updateWinner(winner.sit, showdown.pot, winner.chips, card1, card2, winner.handString,
                         getBubbleMessage(showdown.winningHand, model().langs));
    view().showWinner(winner.sit, showdown.pot, first);
    // value(1) gives a default instead of failing when the list has fewer than two entries.
    view().showWinningCards(getWinningHands(model(), winner.sit, card1, card2, winner.handString.value(1)));

    const QString hand = getBubbleMessage(showdown.winningHand, model().langs, true);
    // An empty text suppresses the fee line as well as the hand, but showWinbg still runs.
    if (!hand.isEmpty()) {
        emit table.newDealerMessage(hand);
        tellFee(winner.fee);
    }
    const PokerUser& player = *model().getUserBySit(winner.sit);
    view().showWinbg(winner.sit, hand, player.won(), winner.fee);
}

void Showdown::announceJackpots(const RWinners& showdown)
{
    const Langs& langs = model().langs;
    QString congratulated;
    for (const QString& entry : showdown.winJackpot) {
        // A name may hold ":" itself, so the kind and the amount are taken from the two ends.
        const QString kind = entry.section(u':', 0, 0);
        // For "0:A:B:500" the kind is "0", the name "A:B" and the amount 500.
        const QString name = entry.section(u':', 1, -2);
        const Amount amount = toNumber(entry.section(u':', -1));
        const bool automatic = kind == u"0";
        // An entry with fewer than two separators has no room for kind, name and amount, so it is
        // skipped, as is a kind other than 0 or 1.
        if (entry.count(u':') < 2 || (!automatic && kind != u"1"))
            continue;
        emit table.newDealerMessage(dealerLine(u"%1 %2 %3 %4 (%5)"_s.arg(
            name, langs["l_win"], automatic ? u"Auto"_s : u"Bet"_s, langs["l_jackpot"], shownNumber(amount))));
        // The names add up over the loop: if Ann and then Bob win automatically, the second call
        // shows both names with Bob's amount. Bet jackpots get a dealer line only.
        if (automatic) {
            congratulated += u"  "_s + name;
            view().jackpots().showCongrat(langs["l_jackpotwin"], congratulated, amount);
            view().jackpots().setJackpot(showdown.curJackpot);
        }
    }
}

void Showdown::onDefaultWinners(const RDefaultWinners& win)
{
    // The betting ends even if the winner's seat is empty; only the steps after the lookup need
    // the player.
    model().endBetting();
    const PokerUser* winner = model().getUserBySit(win.sit);
    if (!winner)
        return;
    model().updateDefaultWinner(win.sit, win.chips, win.pots);
    view().showDefaultWinner(win.sit);
    view().clearBets();
    view().showWinbg(win.sit, u"winner"_s, winner->won(), win.fee);

    emit table.newDealerMessage(dealerLine(model(), *winner, model().langs["l_win"] + u'.'));
    tellFee(win.fee);
    emit table.newDealerMessage(u"_________________"_s);
    emit table.newDealerMessage(u" "_s);
}

void Showdown::tellFee(Amount fee)
{
    // A fee of 0 adds no line.
    if (fee > 0)
        emit table.newDealerMessage(dealerLine(u"%1 (%2)"_s.arg(model().langs["l_fee"], shownNumber(fee))));
}

void Showdown::onClear(const RClear&)
{
    model().endBetting();
    view().clearTable();
}

void Showdown::onTourneyOver(const RTourneyOver& result)
{
    // In other display modes the result shows nothing.
    if (pgData.dispMode == DisplayMode::Shootout)
        emit table.popupEvent({u"showShootoutCongrats"_s, ShootoutCongratsPopupEvent{result.place, result.win}});
    else if (pgData.dispMode == DisplayMode::Tournament)
        emit table.popupEvent({u"showTournamentCongrats"_s, TourneyCongratsPopupEvent{result.place, result.win}});
}

} // namespace holdem
