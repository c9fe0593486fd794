#pragma once

#include "house/rules/Showdown.h"
#include "platform/core/Timer.h"

#include <QObject>

namespace holdem {
class Value;
}

namespace holdem::house {

struct Account;
class Table;
class Watcher;

/// Runs one hand after the other at a table, as long as two players have chips: it sets the pace, tells the
/// watchers what happens and moves the chips.
class Dealer : public QObject {
    Q_OBJECT

public:
    Dealer(Table& table, quint64 seed);

    /// The running hand, from the blinds until the table is cleared.
    const std::optional<Hand>& hand() const { return hand_; }
    /// The number of hands played to their end.
    int handCount() const { return handCount_; }
    /// The seat that has been asked to act.
    std::optional<int> turn() const { return turnOpen_ ? hand_->turn() : std::nullopt; }
    /// The bets of the current round that are above 0, by seat.
    std::map<int, Chips> bets() const;
    /// The pots that are gathered and not yet paid, main first.
    std::vector<Chips> pots() const;
    bool holdsCards(int seat) const;

    Refusal act(int seat, Action action);

    /// Fixes cards of the next hand: `stackDeck({{0, "Ah Kh"}, {4, "2c 2d"}}, "Qh Jh Th")`. The rest is shuffled.
    void stackDeck(const std::map<int, QString>& holes, const QString& board = {});
    /// The button of the next hand goes to this seat, or the first taken one after it.
    void placeButton(int seat) { button_ = seat - 1; }
    /// While off, no new hand starts.
    void setDealing(bool dealing);

    // For the table.
    /// Starts a hand soon, unless one is running.
    void wake();
    /// The seat's occupant is about to leave: folds the hand, or pays it at once when it is decided.
    void release(int seat);
    /// Brings a new watcher up to the present moment of the hand.
    void replay(Watcher& watcher) const;
    /// Asks the player in turn once more, with the clock running on.
    void repeatTurn() const;

signals:
    /// The table has been cleared.
    void handEnded();

private:
    void pause(Milliseconds span, void (Dealer::*next)());
    void startHand();
    void takeSideBets();
    void advance();
    void openTurn();
    void actForSeat();
    void closeRound();
    void gather();
    void dealStreet();
    void payNextPot();
    void payAllPots();
    void payShowdown(const Payout& payout);
    void payLastPlayer();
    /// Gives back the chips that nobody could win, once the pots are paid.
    void giveBackUnclaimed();
    Value payJackpots();
    void collectFee(Chips fee);
    void endHand();
    void copyStacks();
    Account& accountAt(int seat) const;
    /// The seat's occupant got cards in the running hand.
    bool isDealtIn(int seat) const;
    Value markTurn() const;

    Table& table_;
    Dice shuffler_;
    Dice nerves_; ///< For the house players, so that their decisions do not change the cards.
    Timer timer_;
    bool dealing_ = true;
    int button_ = -1;
    int handCount_ = 0;
    Deal stacked_;

    std::optional<Hand> hand_;
    std::map<int, Account*> dealt_;  ///< Who got cards in the running hand, by seat, even if they have left since.
    std::optional<Outcome> outcome_; ///< Once the hand is decided; holds the pots that are still to be paid.
    std::map<int, Chips> sideBets_;
    bool turnOpen_ = false;
    bool betsOut_ = false; ///< A round was played and is not gathered yet.
    bool cardsOpen_ = false;
    Milliseconds turnStart_{0};
};

} // namespace holdem::house
