/*
 * Keeps the seats and watchers of one table and moves chips between an account's balance and its
 * stack. Sitting down wakes the dealer, who runs the hands and signals the end of each one; only
 * then are empty stacks and absent players cleared away. Account, seat map and stack are changed
 * before the matching message goes out, because messages read the table as it is. Seats and
 * watchers are held as plain pointers, so both must outlive their entries here.
 */
#include "house/table/Table.h"

#include "house/table/HousePlayers.h"
#include "house/table/Messages.h"

#include <algorithm>
#include <utility>

namespace holdem::house {
namespace {

Dice diceFor(quint32 seed, int casino, int table)
{
    // Mixes the three numbers, so that tables sharing a seed still draw differently, while the
    // same three repeat the same draws.
    std::seed_seq sequence{seed, quint32(casino), quint32(table)};
    return Dice(sequence);
}

} // namespace

Table::Table(Backend& backend, int casino, TableInfo info)
    : backend_(backend), casino_(casino), info_(std::move(info)),
      whims_(diceFor(backend.options.seed, casino, info_.number)), dealer_(*this, whims_())
{
    QObject::connect(&dealer_, &Dealer::handEnded, &dealer_, [this] { afterHand(); });
}

std::optional<int> Table::seatOf(const Account& account) const
{
    // Compares addresses, so an equal copy of an account is not found.
    for (const auto& [number, seat] : seats_) {
        if (seat.account == &account)
            return number;
    }
    return std::nullopt;
}

std::map<int, Chips> Table::stacks() const
{
    std::map<int, Chips> stacks;
    for (const auto& [number, seat] : seats_)
        stacks[number] = seat.account->stack;
    return stacks;
}

Chips Table::chipsInPlay() const
{
    // Chips in front of the players and in unpaid pots have left the stacks, so all three are
    // added up.
    Chips sum = 0;
    for (const auto& [number, seat] : seats_)
        sum += seat.account->stack;
    for (const auto& [number, bet] : dealer_.bets())
        sum += bet;
    for (const Chips pot : dealer_.pots())
        sum += pot;
    return sum;
}

Refusal Table::sit(Account& account, int seat, Chips buyIn, Control control)
{
    if (seat == kNoSeat) {
        // Takes the lowest free seat. At a full table the search ends past the last seat, and the
        // range check below refuses it.
        for (seat = 0; seats_.contains(seat);)
            ++seat;
    }
    // The seat is recorded in the account, so a seat at another table counts too.
    if (account.seat)
        return u"You already have a seat."_s;
    if (seat < 0 || seat >= info_.seats || seats_.contains(seat))
        return u"That seat is not free."_s;
    if (buyIn <= 0 || (control == Control::Person && (buyIn < info_.minBuyIn() || buyIn > info_.maxBuyIn())))
        return u"The buy-in at this table is %1 to %2."_s.arg(chipsText(info_.minBuyIn()), chipsText(info_.maxBuyIn()));
    // Winning may have gathered more than the seats' share of the largest amount behind a few of them.
    if (buyIn > room())
        return u"This table holds too many chips to take in more than %1."_s.arg(chipsText(room()));
    // The entry fee comes on top: a buy-in of 10,000 with a fee of 100 needs 10,100. All refusals
    // come before the first change, so a refused player loses nothing.
    if (buyIn + info_.entryFee > account.balance)
        return u"You do not have that many chips."_s;

    account.balance -= buyIn + info_.entryFee;
    backend_.fees += info_.entryFee;
    account.stack = buyIn;
    account.seat = {casino_, info_.number};
    seats_[seat] = {&account, control};
    broadcast(messages::sitJoined(*this, seat, false));
    broadcast(messages::updateChips(*this, seat));
    // Comes last, so that the watchers know the newcomer before a hand can start.
    dealer_.wake();
    return {};
}

void Table::standUp(Account& account)
{
    const auto seat = seatOf(account);
    if (!seat)
        return;
    // Must come first: it may still pay the hand into the stack, which is emptied on the next
    // line.
    dealer_.release(*seat);
    const Chips stack = std::exchange(account.stack, 0);
    account.seat.reset();
    seats_.erase(*seat);
    broadcast(messages::list(*this, "userLost", {*seat, ""}));
    // The player may have left the table already, for the lobby or with his connection.
    backend_.clerk.credit(account, stack);
}

void Table::abandon(Account& account)
{
    const auto seat = seatOf(account);
    // Another connection of the same account keeps the seat. The closing watcher must already be
    // removed, or it would count as that other one.
    if (!seat || std::ranges::any_of(watchers_, [&](Watcher* other) { return &other->account() == &account; }))
        return;
    // With cards in hand the seat is only marked; afterHand() clears it unless the player is back
    // by then.
    if (dealer_.holdsCards(*seat))
        seats_.at(*seat).away = true;
    else
        standUp(account);
}

void Table::watch(Watcher& watcher)
{
    // Watching twice must not leave two entries, or each message would arrive twice.
    unwatch(watcher);
    watchers_.push_back(&watcher);
    // The seats go first, since the messages after it refer to them.
    watcher.send(messages::sitStructure(*this));
    if (const auto seat = seatOf(watcher.account())) {
        seats_.at(*seat).away = false;
        watcher.send(messages::sitJoined(*this, *seat, true));
    }
    dealer_.replay(watcher);
}

void Table::unwatch(Watcher& watcher)
{
    std::erase(watchers_, &watcher);
}

void Table::broadcast(const Value& message) const
{
    // send() must not add or remove watchers, as that would invalidate this loop.
    for (Watcher* watcher : watchers_)
        watcher->send(message);
}

void Table::tell(const Account& account, const Value& message) const
{
    // Does not stop at the first match: an account can watch through several connections.
    for (Watcher* watcher : watchers_) {
        if (&watcher->account() == &account)
            watcher->send(message);
    }
}

void Table::tellEach(const std::function<Value(const Account&)>& messageFor) const
{
    // Builds a separate message for each watcher, which lets the content depend on who receives
    // it.
    for (Watcher* watcher : watchers_)
        watcher->send(messageFor(watcher->account()));
}

void Table::say(const Account& speaker, const QString& text) const
{
    for (Watcher* watcher : watchers_)
        watcher->hear(speaker, text);
}

void Table::showEmoticon(int seat, int id, const QString& name) const
{
    broadcast(messages::boughtEmo(*this, seat, id, name));
}

void Table::askToBeBuddies(Account& asker, Account& asked) const
{
    if (asked.isFriendOf(asker) || std::ranges::count(asked.buddyRequests, &asker) > 0)
        return;
    // The request is stored even if the asked player is not watching and tell() reaches nobody.
    asked.buddyRequests.push_back(&asker);
    tell(asked, messages::list(*this, "buddyRequest", {asker.id, asker.name, asker.fullName}));
}

void Table::afterHand()
{
    // Loops over a copy, because standing up and sitting down change seats_ on the way.
    for (const auto& [number, seat] : std::map(seats_)) {
        if (seat.account->stack > 0 && !seat.away)
            continue;
        standUp(*seat.account);
        // A house player who is out of chips buys in again at the same seat, paid from the
        // account's balance.
        if (seat.control == Control::House)
            seatHousePlayer(*this, *seat.account, number, whims_);
    }
    // Without watchers nothing is drawn from whims_ and no tips change the stacks.
    if (isWatched())
        mingle(*this, whims_);
}

} // namespace holdem::house
