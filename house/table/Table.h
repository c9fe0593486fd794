#pragma once

#include "house/backend/Backend.h"
#include "house/table/Dealer.h"
#include "house/table/TableInfo.h"
#include "platform/core/Value.h"

#include <map>

namespace holdem::house {

/// A client that has a table on its screen.
class Watcher {
public:
    virtual Account& account() const = 0;
    virtual void send(const Value& message) = 0;
    virtual void hear(const Account& speaker, const QString& text) = 0;

protected:
    ~Watcher() = default;
};

/// Who decides for a seat.
enum class Control {
    Person,    ///< A client, against the turn clock.
    Script,    ///< A test, by `Dealer::act`; the turn waits for ever.
    CheckCall, ///< Checks or calls by itself after a moment.
    House,     ///< A house player.
};

struct Seat {
    Account* account = nullptr;
    Control control = Control::Person;
    bool dealtIn = false; ///< The occupant got cards in the running hand.
    bool away = false;    ///< The connection was lost; the seat is kept to the end of the hand.
    Chips sideBet = 0;    ///< Staked on the jackpot at each hand.
};

/// One table: who sits where and who watches. Its dealer runs the hands.
class Table {
public:
    /// The longest chat line that the client's chat box takes.
    static constexpr qsizetype kMostChatChars = 200;

    Table(Backend& backend, int casino, TableInfo info);

    TableInfo& info() { return info_; }
    const TableInfo& info() const { return info_; }
    Backend& backend() const { return backend_; }
    Dealer& dealer() { return dealer_; }
    const Dealer& dealer() const { return dealer_; }

    /// The taken seats by number.
    std::map<int, Seat>& seats() { return seats_; }
    const std::map<int, Seat>& seats() const { return seats_; }
    std::optional<int> seatOf(const Account& account) const;
    /// The chips behind each taken seat.
    std::map<int, Chips> stacks() const;
    /// Every chip at the table: behind the seats, bet and in the pots. It never passes `kLargestChips`.
    Chips chipsInPlay() const;
    /// How many more chips the table may take in.
    Chips room() const { return kLargestChips - chipsInPlay(); }

    /// Moves `buyIn` from the account's balance to the table. `kNoSeat` is any free one. The table's buy-in limits
    /// bind only a person; its room binds everyone.
    Refusal sit(Account& account, int seat, Chips buyIn, Control control);
    /// Folds a live hand and gives the stack back. Does nothing for someone who is not seated.
    void standUp(Account& account);
    /// Keeps the seat of a player who has lost the connection, as long as they hold cards.
    void abandon(Account& account);

    /// Sends the state of the table and of the running hand, and from then on all that happens.
    void watch(Watcher& watcher);
    void unwatch(Watcher& watcher);
    bool isWatched() const { return !watchers_.empty(); }

    void broadcast(const Value& message) const;
    void tell(const Account& account, const Value& message) const;
    /// Sends each watcher a message of their own.
    void tellEach(const std::function<Value(const Account&)>& messageFor) const;

    /// A chat line, an emoticon and a buddy request of a player whom no client stands for.
    void say(const Account& speaker, const QString& text) const;
    void showEmoticon(int seat, int id, const QString& name) const;
    void askToBeBuddies(Account& asker, Account& asked) const;

private:
    void afterHand();

    Backend& backend_;
    int casino_;
    TableInfo info_;
    std::map<int, Seat> seats_;
    std::vector<Watcher*> watchers_;
    Dice whims_;
    Dealer dealer_;
};

} // namespace holdem::house
