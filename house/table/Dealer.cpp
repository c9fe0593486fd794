/*
 * Runs the hands of one table as a chain of steps, in which each does its work and sets the timer
 * for the next. startHand() leads to advance(), which opens turns until the round is complete;
 * closeRound() then gathers the bets and goes on to dealStreet() or payNextPot(), and endHand()
 * wakes the next hand. hand_ lives from the deal to endHand(), and outcome_ from the first payment
 * on. The accounts' stacks follow those of hand_ until the paying starts; from then on winnings go
 * to the accounts alone.
 */
#include "house/table/Dealer.h"

#include "house/table/HousePlayers.h"
#include "house/table/Messages.h"
#include "house/table/Table.h"

#include <ranges>
#include <utility>

namespace holdem::house {
namespace {

// The pauses leave the client time for its animations.
constexpr Milliseconds beforeHand = 1500ms;
constexpr Milliseconds perHoleCard = 100ms;
constexpr Milliseconds afterHoleCards = 500ms;
constexpr Milliseconds beforeGathering = 700ms;
constexpr Milliseconds afterGathering = 1600ms;
constexpr Milliseconds afterStreet = 900ms;
constexpr Milliseconds betweenPots = 3500ms;
constexpr Milliseconds afterShowdown = 5s;
constexpr Milliseconds afterWalkover = 3s;
constexpr Milliseconds shortestThought = 600ms;
// Used as a modulus, so the longest wait added is 1399.
constexpr int longestHesitation = 1400; // milliseconds

constexpr int jackpotShareOfFee = 3; // one third

} // namespace

// The flipped seed gives the house players' choices a different sequence from the cards, while one
// seed still repeats both.
Dealer::Dealer(Table& table, quint64 seed) : table_(table), shuffler_(seed), nerves_(~seed) {}

std::map<int, Chips> Dealer::bets() const
{
    std::map<int, Chips> bets;
    if (!hand_)
        return bets;
    for (const Hand::Player& player : hand_->players()) {
        if (player.bet > 0)
            bets[player.seat] = player.bet;
    }
    return bets;
}

std::vector<Chips> Dealer::pots() const
{
    std::vector<Chips> amounts;
    // Once the hand is settled, the amounts come from the outcome, which loses each payout as it
    // is paid; hand_ would go on showing all the pots.
    if (outcome_) {
        for (const Payout& payout : outcome_->payouts)
            amounts.push_back(payout.amount);
        for (const Payout& payout : outcome_->givenBack)
            amounts.push_back(payout.amount);
    } else if (hand_) {
        for (const Pot& pot : hand_->pots())
            amounts.push_back(pot.amount);
    }
    return amounts;
}

bool Dealer::isDealtIn(int seat) const
{
    const auto taken = table_.seats().find(seat);
    return taken != table_.seats().end() && taken->second.dealtIn;
}

bool Dealer::holdsCards(int seat) const
{
    // hand_ may be asked only after isDealtIn() holds, because endHand() clears that flag and
    // hand_ together.
    return isDealtIn(seat) && hand_->player(seat)->live();
}

// Sets cards for the next hand only: startHand() takes them out as it deals.
void Dealer::stackDeck(const std::map<int, QString>& holes, const QString& board)
{
    stacked_ = {.board = parseCards(board)};
    for (const auto& [seat, cards] : holes)
        stacked_.holes[seat] = parseCards(cards);
}

// Switching off does not break off a hand; it is played to its end, and then wake() starts no
// other.
void Dealer::setDealing(bool dealing)
{
    dealing_ = dealing;
    wake();
}

// May be called at any moment: it does nothing while a hand is on, while a pause is running or
// with fewer than two seats taken.
void Dealer::wake()
{
    if (!hand_ && !timer_.isRunning() && dealing_ && table_.seats().size() >= 2)
        pause(beforeHand, &Dealer::startHand);
}

void Dealer::pause(Milliseconds span, void (Dealer::*next)())
{
    timer_.startOnce(table_.backend().options.paced(span), [this, next] { (this->*next)(); });
}

Account& Dealer::accountAt(int seat) const
{
    return *table_.seats().at(seat).account;
}

// Must follow each change to hand_, but not come after a payment, since it would overwrite the
// winnings with the stacks from before.
void Dealer::copyStacks()
{
    for (const auto& [number, seat] : table_.seats()) {
        if (seat.dealtIn)
            seat.account->stack = hand_->player(number)->stack;
    }
}

void Dealer::startHand()
{
    auto& seats = table_.seats();
    // Checked again, as players may have left or dealing may have been switched off during the
    // pause.
    if (!dealing_ || seats.size() < 2)
        return;

    // The button moves to the next higher taken seat and wraps around: with seats 1, 4 and 7 it
    // goes from 4 to 7, then to 1.
    const auto following = seats.upper_bound(button_);
    button_ = (following == seats.end() ? seats.begin() : following)->first;
    Backend& backend = table_.backend();
    table_.broadcast(messages::list(table_, "turnChanged",
                                    {button_, ++backend.lastHandId, handCount_ + 1, backend.jackpots.automatic}));
    // Comes before the hand is built from the table's stacks, so that chips spent on side bets
    // cannot be bet again.
    takeSideBets();

    std::vector<int> numbers;
    // Remembers who was dealt in at each seat, so that chips can still reach a player who has
    // left.
    dealt_.clear();
    for (auto& [number, seat] : seats) {
        numbers.push_back(number);
        dealt_[number] = seat.account;
        seat.dealtIn = true;
        table_.backend().accounts.setEventPoints(*seat.account, seat.account->eventPoints() + 1);
    }
    hand_.emplace(table_.stacks(), button_, table_.info().blinds,
                  completeDeal(std::exchange(stacked_, {}), numbers, shuffler_));
    betsOut_ = true;
    cardsOpen_ = false;
    copyStacks();

    for (const Hand::Player* blind : {&hand_->smallBlind(), &hand_->bigBlind()})
        table_.broadcast(messages::list(table_, "postBlind", {blind->seat, blind->bet, blind->stack}));
    table_.tellEach([this](const Account& viewer) { return messages::dealHoles(table_, table_.seatOf(viewer)); });
    // Two cards a seat: five players give 10 * 100 + 500 = 1500 ms.
    pause(2 * int(seats.size()) * perHoleCard + afterHoleCards, &Dealer::advance);
}

void Dealer::takeSideBets()
{
    sideBets_.clear();
    for (const auto& [number, seat] : table_.seats()) {
        // The stack must cover the side bet and a big blind: 500 on the side with a big blind of
        // 200 takes at least 700. Otherwise the side bet is skipped for this hand.
        if (seat.sideBet == 0 || seat.account->stack < seat.sideBet + table_.info().blinds.big)
            continue;
        seat.account->stack -= seat.sideBet;
        table_.backend().jackpots.sideBets += seat.sideBet;
        sideBets_[number] = seat.sideBet;
        table_.tell(*seat.account, messages::boughtJackpot(table_, number));
        table_.broadcast(messages::updateChips(table_, number));
    }
}

void Dealer::advance()
{
    turnOpen_ = false;
    if (hand_->turn())
        openTurn();
    else
        pause(beforeGathering, &Dealer::closeRound);
}

void Dealer::openTurn()
{
    turnOpen_ = true;
    betsOut_ = true;
    // Set before repeatTurn(), whose markTurn() measures the time used from here.
    turnStart_ = Clock::current().now();
    repeatTurn();

    switch (table_.seats().at(*turn()).control) {
    case Control::Person:
        timer_.startOnce(table_.info().turnTime(), [this] { actForSeat(); });
        break;
    case Control::Script:
        // No clock runs for a scripted seat; the hand waits until act() or release() is called.
        timer_.stop();
        break;
    case Control::CheckCall:
        pause(shortestThought, &Dealer::actForSeat);
        break;
    case Control::House:
        // Between 600 and 1999 ms, before options.paced() is applied.
        pause(shortestThought + Milliseconds(nerves_() % longestHesitation), &Dealer::actForSeat);
        break;
    }
}

void Dealer::repeatTurn() const
{
    table_.tell(accountAt(*turn()), messages::option(table_, hand_->choice()));
    table_.broadcast(markTurn());
}

Value Dealer::markTurn() const
{
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(Clock::current().now() - turnStart_);
    // Capped at the turn time, so that a late repeat never reports more seconds used than the turn
    // has.
    const auto time = table_.info().turnTime();
    return messages::list(table_, "markTurn", {*turn(), std::min(elapsed, time).count(), time.count()});
}

void Dealer::actForSeat()
{
    const int seat = *turn();
    const Control control = table_.seats().at(seat).control;
    // A person whose time runs out checks when nothing is owed and folds otherwise, while
    // CheckCall calls any bet.
    if (control == Control::House)
        act(seat, decide(*hand_, nerves_));
    else
        act(seat, control == Control::CheckCall || hand_->choice().toCall == 0 ? Action::call() : Action::fold());
}

Refusal Dealer::act(int seat, Action action)
{
    if (turn() != seat)
        return u"It is not your turn."_s;
    if (!hand_->act(action))
        return u"That raise is not allowed."_s;
    copyStacks();
    table_.broadcast(messages::move(table_, *hand_->player(seat)));
    advance();
    return {};
}

// Takes a leaving player out of the hand. It must run while he is still seated, because paying him
// looks up his account by seat.
void Dealer::release(int seat)
{
    if (!holdsCards(seat))
        return;
    // isOver() already holds during the betting on the last card, so only the lack of a turn shows
    // that the cards have decided. All pots are then paid at once, and the leaver keeps what he
    // wins.
    if (hand_->isOver() && !hand_->turn()) {
        payAllPots();
    } else {
        const auto asked = std::pair(turn(), hand_->choice());
        hand_->forfeit(seat);
        table_.broadcast(messages::move(table_, *hand_->player(seat)));
        // When another player folds and the one in turn keeps the same options, his clock runs on.
        // Between turns the pending pause carries the hand forward, unless only one player is
        // left.
        if (hand_->liveCount() == 1 || (turnOpen_ && asked != std::pair(turn(), hand_->choice())))
            advance();
    }
}

void Dealer::closeRound()
{
    // Read first, because gather() clears betsOut_. When nobody could bet, no chips move and the
    // next step follows without a wait.
    const bool gathering = betsOut_;
    gather();
    // The exchange stands last in the condition, so cardsOpen_ is set only when the cards really
    // open, and they are announced once a hand.
    if (hand_->liveCount() > 1 && hand_->isBettingClosed() && !hand_->isOver() && !std::exchange(cardsOpen_, true))
        table_.broadcast(messages::allinwar(table_));
    pause(gathering ? afterGathering : 0ms, hand_->isOver() ? &Dealer::payNextPot : &Dealer::dealStreet);
}

void Dealer::gather()
{
    // Only a live player, who is still seated, gets an uncalled bet back.
    const std::map<int, Chips> uncalled = hand_->gather();
    copyStacks();
    if (std::exchange(betsOut_, false))
        table_.broadcast(messages::pots(table_, "makePot"));
    for (const int seat : uncalled | std::views::keys)
        table_.broadcast(messages::updateChips(table_, seat));
}

void Dealer::dealStreet()
{
    hand_->dealStreet();
    table_.broadcast(messages::street(table_));
    pause(afterStreet, &Dealer::advance);
}

void Dealer::payAllPots()
{
    // After the first payment the bets are already in, and gathering again would copy the old
    // stacks over the winnings.
    if (!outcome_)
        gather();
    // Runs at least once if nothing is settled yet, as payNextPot() does the settling. If all pots
    // are paid and only endHand() is awaited, it does nothing, so no pot is paid twice.
    while (!outcome_ || !outcome_->payouts.empty())
        payNextPot();
}

void Dealer::payNextPot()
{
    if (!outcome_)
        outcome_ = settle(*hand_, table_.backend().options.feePercent);

    // The main pot goes last: its payout clears every pot off the client's table.
    const bool showdown = !outcome_->shown.empty();
    if (showdown) {
        // Off the table before it is paid, so that the table's room does not count it twice.
        const Payout payout = outcome_->payouts.back();
        outcome_->payouts.pop_back();
        payShowdown(payout);
    } else {
        payLastPlayer();
    }
    if (!outcome_->payouts.empty())
        return pause(betweenPots, &Dealer::payNextPot);
    giveBackUnclaimed();
    table_.broadcast(messages::updateChips(table_));
    pause(showdown ? afterShowdown : afterWalkover, &Dealer::endHand);
}

// The shares are already net of the fee: a pot of 1,000 with a fee of 50, split two ways, adds 475
// to each stack, and the 50 is collected apart.
void Dealer::payShowdown(const Payout& payout)
{
    for (const Payout::Share& share : payout.shares)
        accountAt(share.seat).stack += share.amount;
    collectFee(payout.fee);

    // The client shows the rise of a stack as the amount won, so the jackpots join the stacks only afterwards.
    const Value winners = messages::winnerList(table_, payout, outcome_->shown);
    // The main pot is paid last, so the jackpots are paid once a hand, after all the pots.
    const Value jackpots = payout.pot == 0 ? payJackpots() : Value();
    table_.broadcast(messages::list(
        table_, "winners",
        {winners, table_.backend().jackpots.automatic, jackpots.size() > 0 ? jackpots : Value::list({"0"})}));
}

void Dealer::payLastPlayer()
{
    // One live player wins every pot, so all are paid in one message and the list is left empty,
    // which lets payNextPot() finish the hand without a pause between pots.
    const std::vector<Payout> payouts = std::exchange(outcome_->payouts, {});
    // Everyone who put chips in may walk out before the last player in the hand puts any in: then all of them go back.
    if (payouts.empty())
        return;
    const int seat = payouts.front().shares.front().seat;
    Chips fee = 0;
    for (const Payout& payout : payouts) {
        accountAt(seat).stack += payout.amount - payout.fee;
        fee += payout.fee;
    }
    collectFee(fee);

    Value message = messages::list(table_, "defaultWinner", {seat, accountAt(seat).stack, fee});
    for (const Payout& payout : payouts)
        message.append(payout.amount);
    table_.broadcast(message);
}

void Dealer::giveBackUnclaimed()
{
    // Until now these chips lay in their pots on the table, which the main pot's payout has just cleared.
    std::map<int, Chips> owed;
    // Summed by seat first, since one player may have chips in several of these pots.
    for (const Payout& givenBack : std::exchange(outcome_->givenBack, {})) {
        for (const Payout::Share& share : givenBack.shares)
            owed[share.seat] += share.amount;
    }
    for (const auto& [seat, amount] : owed) {
        // Asks whether the seat is dealt in, not merely taken, as someone else may sit there by
        // now.
        if (isDealtIn(seat)) {
            accountAt(seat).stack += amount;
            continue;
        }
        // The player has left the table since, so the chips go where his stack went.
        table_.backend().clerk.credit(*dealt_.at(seat), amount);
    }
}

Value Dealer::payJackpots()
{
    Backend& backend = table_.backend();
    Value entries = Value::list();
    // Every hand shown can win, even one that lost the pots. Prizes are drawn in seat order, each
    // from what the last one left: two fours of a kind take 10,000 and then 9,900 from an
    // automatic pool of 1,000,000.
    for (const auto& [seat, strength] : outcome_->shown) {
        Account& account = accountAt(seat);
        // A seat without a side bet reads as 0 here and so wins nothing from that pool.
        const auto [automatic, sideBet] = backend.jackpots.pay(strength, sideBets_[seat]);
        const Chips prize = automatic + sideBet;
        if (prize == 0)
            continue;
        // The jackpots are fed from every table, so a prize may pass what this one can hold: the rest goes where
        // the stack goes when the player stands up.
        const Chips onTable = std::min(prize, table_.room());
        account.stack += onTable;
        if (onTable < prize)
            backend.clerk.credit(account, prize - onTable);
        backend.remember({account.name, hand_->cardsOf(*hand_->player(seat)), prize, Clock::current().dateTime()});
        if (automatic > 0)
            entries.append(u"0:%1:%2"_s.arg(account.name).arg(automatic));
        if (sideBet > 0)
            entries.append(u"1:%1:%2"_s.arg(account.name).arg(sideBet));
    }
    return entries;
}

void Dealer::collectFee(Chips fee)
{
    // The division rounds down and the rest goes to the fees, so no chip is lost: of 100, the
    // jackpot gets 33 and the fees 67.
    const Chips share = fee / jackpotShareOfFee;
    table_.backend().jackpots.automatic += share;
    table_.backend().fees += fee - share;
}

void Dealer::endHand()
{
    for (auto& [number, seat] : table_.seats())
        seat.dealtIn = false;
    // Must be empty before wake(), which starts nothing while there is a hand.
    hand_.reset();
    outcome_.reset();
    dealt_.clear();
    ++handCount_;
    table_.broadcast(messages::list(table_, "clear"));
    emit handEnded();
    wake();
}

// Brings a watcher who joins during a hand up to date, in the order in which the hand unfolded.
// Hole cards go only to a watcher who still holds them.
void Dealer::replay(Watcher& watcher) const
{
    if (!hand_)
        return;
    const auto seat = table_.seatOf(watcher.account());
    watcher.send(messages::replayPlayers(table_));
    if (seat && holdsCards(*seat))
        watcher.send(messages::replayHoles(table_, *seat));
    if (!hand_->board().empty())
        watcher.send(messages::replayCards(table_));
    if (!pots().empty())
        watcher.send(messages::pots(table_, "replayPots"));
    if (cardsOpen_)
        watcher.send(messages::allinwar(table_));
    // Also keeps the comparison below honest: without a turn, a watcher without a seat would match
    // it, as two empty optionals are equal.
    if (!turnOpen_)
        return;
    if (turn() == seat)
        watcher.send(messages::option(table_, hand_->choice()));
    watcher.send(markTurn());
}

} // namespace holdem::house
