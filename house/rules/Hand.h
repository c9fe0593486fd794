#pragma once

#include "house/Chips.h"
#include "house/rules/Deck.h"
#include "house/rules/Pots.h"

#include <map>
#include <optional>
#include <vector>

namespace holdem::house {

struct Blinds {
    Chips small = 0;
    Chips big = 0;
};

/// What a player does on their turn.
struct Action {
    enum class Kind { Fold, Call, Raise };

    Kind kind = Kind::Fold;
    Chips to = 0; ///< for a raise: the player's whole bet of the round afterwards

    static Action fold() { return {Kind::Fold, 0}; }
    static Action call() { return {Kind::Call, 0}; } ///< a check when nothing is owed
    static Action raiseTo(Chips total) { return {Kind::Raise, total}; }
};

/// What the player in turn may do, beside folding.
struct Choice {
    Chips toCall = 0; ///< never more than the stack
    bool canRaise = false;
    Chips minRaise = 0; ///< "raise to", like maxRaise
    Chips maxRaise = 0;

    bool operator==(const Choice&) const = default;
};

/// The last thing a player did in the current round.
enum class Move { None, Fold, Check, Call, Raise, AllIn };

/// The betting of one hand of no-limit hold'em, from the blinds to the last pot. It knows neither time nor wire.
///
/// While there is a turn(), act(); then gather(); then, unless the hand isOver(), dealStreet() and bet again.
class Hand {
public:
    struct Player {
        int seat = 0;
        Cards holes;
        Chips stack = 0;
        Chips bet = 0;      ///< in front of the player, this round
        Chips gathered = 0; ///< in the pots, from earlier rounds
        Move move = Move::None;
        std::optional<Chips> actedAt; ///< the bet to match when the player last acted this round
        /// Was live when the bets were gathered, and all-in or short of a stake that he will never match, so the
        /// stake parts two pots.
        bool lineShown = false;

        bool live() const { return move != Move::Fold; }
        bool canBet() const { return live() && stack > 0; }
    };

    /// Posts the blinds. `stacks` holds two or more seats, all with chips; `button` is one of them.
    Hand(const std::map<int, Chips>& stacks, int button, Blinds blinds, Deal deal);

    /// Clockwise from the button's left, so the button comes last.
    const std::vector<Player>& players() const { return players_; }
    const Player* player(int seat) const;
    const Player& smallBlind() const { return players_[smallBlindIndex()]; }
    const Player& bigBlind() const { return players_[after(smallBlindIndex())]; }
    Blinds blinds() const { return blinds_; }
    Cards board() const;
    /// The player's hole cards, then the board.
    Cards cardsOf(const Player& player) const;
    /// The gathered pots, main first; the bets of the current round are not in them.
    std::vector<Pot> pots() const;
    /// The pots and the bets together.
    Chips inPlay() const;

    /// The seat that must act; none when the round is complete.
    std::optional<int> turn() const;
    /// The options of turn().
    Choice choice() const;
    /// Plays for turn(). Returns false, and changes nothing, when the action is not allowed.
    bool act(Action action);
    /// Folds a seat in or out of turn; what it has bet stays in the hand.
    void forfeit(int seat);

    /// Ends the round: an uncalled bet goes back, the rest goes into the pots, even what nobody left in the hand can
    /// win, which goes back only when the hand is paid. Returns the chips given back, by seat.
    std::map<int, Chips> gather();
    /// Turns the flop, or the next card, and opens a new round.
    void dealStreet();

    int liveCount() const;
    /// At most one live player has chips, so the cards alone decide.
    bool isBettingClosed() const;
    /// After gather(): nothing is left but to pay.
    bool isOver() const { return liveCount() == 1 || shown_ == board_.size(); }

private:
    size_t after(size_t index) const { return (index + 1) % players_.size(); }
    size_t smallBlindIndex() const;
    std::optional<size_t> actor() const;
    bool hasRivalWithChips(const Player& player) const;
    Chips owed(const Player& player) const;
    static void push(Player& player, Chips amount);
    std::vector<Stake> stakes() const;

    std::vector<Player> players_;
    Blinds blinds_;
    Cards board_;
    size_t shown_ = 0;
    size_t next_ = 0; ///< where the search for the turn starts
    Chips toMatch_ = 0;
    Chips fullRaise_ = 0; ///< the size of the last full bet or raise
    bool roundOpen_ = true;
};

} // namespace holdem::house
