/*
 * Plays the betting of one hand. The constructor posts the blinds; then `turn` and `choice` tell
 * who may do what, and `act` carries it out, until `turn` names nobody. `gather` then closes the
 * round by moving the bets into the stakes from which `pots` are built, and `dealStreet` opens the
 * next. Whose turn it is is not stored but worked out from the bets, so a player may `forfeit` at
 * any moment.
 */
#include "house/rules/Hand.h"

#include <algorithm>
#include <utility>

namespace holdem::house {

Hand::Hand(const std::map<int, Chips>& stacks, int button, Blinds blinds, Deal deal)
    : blinds_(blinds), board_(std::move(deal.board)), toMatch_(blinds.big), fullRaise_(blinds.big)
{
    for (const auto& [seat, stack] : stacks) {
        Player& player = players_.emplace_back();
        player.seat = seat;
        player.holes = deal.holes[seat];
        player.stack = stack;
    }
    // The map lists the seats in ascending order, and the rotation brings the first seat after the
    // button to index 0. With seats 1, 4 and 7 and the button at 4, the order becomes 7, 1, 4. If
    // no seat is higher than the button, it stays as it is.
    std::ranges::rotate(players_, std::ranges::upper_bound(players_, button, {}, &Player::seat));

    const size_t small = smallBlindIndex();
    push(players_[small], blinds.small);
    push(players_[after(small)], blinds.big);
    // Posting a blind does not set `actedAt`, so the big blind still gets a turn when the others
    // just call. With two players the button, at index 1, posts the small blind and also acts
    // first.
    next_ = after(after(small));
}

size_t Hand::smallBlindIndex() const
{
    const bool headsUp = players_.size() == 2; // then the button posts the small blind
    return headsUp ? 1 : 0;
}

const Hand::Player* Hand::player(int seat) const
{
    const auto found = std::ranges::find(players_, seat, &Player::seat);
    return found == players_.end() ? nullptr : &*found;
}

Cards Hand::board() const
{
    return {board_.begin(), board_.begin() + std::ptrdiff_t(shown_)};
}

Cards Hand::cardsOf(const Player& player) const
{
    Cards cards = board();
    cards.insert(cards.begin(), player.holes.begin(), player.holes.end());
    return cards;
}

std::vector<Stake> Hand::stakes() const
{
    std::vector<Stake> stakes;
    stakes.reserve(players_.size());
    // Counts only what `gather` has collected; the bets of a running round are in `inPlay` but not
    // here.
    for (const Player& player : players_)
        stakes.push_back({player.seat, player.gathered, player.live(), player.stack == 0, player.lineShown});
    return stakes;
}

std::vector<Pot> Hand::pots() const
{
    return buildPots(stakes());
}

Chips Hand::inPlay() const
{
    Chips sum = 0;
    for (const Player& player : players_)
        sum += player.gathered + player.bet;
    return sum;
}

int Hand::liveCount() const
{
    return int(std::ranges::count_if(players_, &Player::live));
}

bool Hand::isBettingClosed() const
{
    // A call may still be owed when this is true: with one player all-in for 500 and the only
    // other at 100 with chips behind, `turn` still names the second.
    return std::ranges::count_if(players_, &Player::canBet) < 2;
}

bool Hand::hasRivalWithChips(const Player& player) const
{
    return std::ranges::any_of(players_, [&](const Player& other) { return &other != &player && other.canBet(); });
}

Chips Hand::owed(const Player& player) const
{
    if (hasRivalWithChips(player))
        return toMatch_ - player.bet;

    // Against all-in players only their real bets count, which a short big blind leaves below toMatch_.
    Chips highest = player.bet;
    // With two players and blinds of 50 and 100, a big blind all-in for 30 leaves the small blind
    // nothing to pay, and one all-in for 80 leaves him 30.
    for (const Player& other : players_) {
        if (other.live())
            highest = std::max(highest, other.bet);
    }
    return highest - player.bet;
}

std::optional<size_t> Hand::actor() const
{
    if (!roundOpen_ || liveCount() < 2)
        return std::nullopt;
    // Goes round once from `next_`. A raise lifts `toMatch_`, so those who have acted owe again
    // and are found here; when nobody owes and everyone has acted, the round is over.
    for (size_t step = 0, index = next_; step < players_.size(); ++step, index = after(index)) {
        const Player& player = players_[index];
        if (player.canBet() && (owed(player) > 0 || (!player.actedAt && hasRivalWithChips(player))))
            return index;
    }
    return std::nullopt;
}

std::optional<int> Hand::turn() const
{
    const auto index = actor();
    return index ? std::optional(players_[*index].seat) : std::nullopt;
}

Choice Hand::choice() const
{
    const auto index = actor();
    if (!index)
        return {};
    const Player& player = players_[*index];
    const Chips toCall = std::min(owed(player), player.stack);

    // An all-in short of a full raise does not reopen the betting for those who have acted.
    const bool reopened = !player.actedAt || toMatch_ - *player.actedAt >= fullRaise_;
    if (!reopened || player.stack == toCall || !hasRivalWithChips(player))
        return {.toCall = toCall};

    const Chips everything = player.bet + player.stack;
    // Raises are given as the whole bet of the round, not as the chips added. At 300 to match and
    // a full raise of 200 the least is 500, but a player with 400 in all may go all-in for that.
    return {toCall, true, std::min(toMatch_ + fullRaise_, everything), everything};
}

bool Hand::act(Action action)
{
    const auto index = actor();
    if (!index)
        return false;
    Player& player = players_[*index];
    const Choice options = choice();

    switch (action.kind) {
    case Action::Kind::Fold:
        player.move = Move::Fold;
        break;
    case Action::Kind::Call:
        // The move is set before `push`, which replaces it with `AllIn` when the call takes the
        // last chip.
        player.move = options.toCall > 0 ? Move::Call : Move::Check;
        push(player, options.toCall);
        break;
    case Action::Kind::Raise:
        // A refused raise changes nothing, so it stays the same player's turn.
        if (!options.canRaise || action.to < options.minRaise || action.to > options.maxRaise)
            return false;
        // Measured against the old `toMatch_`, so it has to come before the next line. The larger
        // value is kept, so a short all-in does not lower the least raise.
        fullRaise_ = std::max(fullRaise_, action.to - toMatch_);
        toMatch_ = action.to;
        player.move = Move::Raise;
        push(player, action.to - player.bet);
        break;
    }
    // Remembers the level at which he acted, which `choice` compares with later raises.
    player.actedAt = toMatch_;
    next_ = after(*index);
    return true;
}

void Hand::forfeit(int seat)
{
    const auto found = std::ranges::find(players_, seat, &Player::seat);
    // Works out of turn too. His bet stays where it is and goes into the pot with the next
    // `gather`.
    if (found != players_.end())
        found->move = Move::Fold;
}

void Hand::push(Player& player, Chips amount)
{
    // A player who cannot cover a blind or a call puts in what he has and is all-in.
    amount = std::min(amount, player.stack);
    player.stack -= amount;
    player.bet += amount;
    if (player.stack == 0)
        player.move = Move::AllIn;
}

std::map<int, Chips> Hand::gather()
{
    // Only the highest bet can be uncalled, and only by what it has above the second highest: bets
    // of 500, 200 and 200 give 300 back. A tie gives nothing back, nor does a highest bettor who
    // has folded.
    Player& top = *std::ranges::max_element(players_, {}, &Player::bet);
    Chips called = 0;
    for (const Player& player : players_) {
        if (&player != &top)
            called = std::max(called, player.bet);
    }
    const Chips uncalled = top.live() ? top.bet - called : 0;
    top.bet -= uncalled;
    // Has to come before `lineShown` is worked out, since an all-in player who gets chips back no
    // longer has an empty stack.
    top.stack += uncalled;

    for (Player& player : players_)
        player.gathered += std::exchange(player.bet, 0);
    // A live player with chips falls short only of bets that nobody matched before their makers walked out. Nobody is
    // left to bet against him then, so his stake is as fixed a line as that of an all-in.
    const Chips most = std::ranges::max(players_, {}, &Player::gathered).gathered;
    for (Player& player : players_) {
        player.actedAt.reset();
        // Once set, it stays set for the rest of the hand.
        player.lineShown = player.lineShown || (player.live() && (player.stack == 0 || player.gathered < most));
        if (player.canBet())
            player.move = Move::None;
    }
    roundOpen_ = false;

    if (uncalled == 0)
        return {};
    return {{top.seat, uncalled}};
}

void Hand::dealStreet()
{
    // Goes from 0 to 3, 4 and 5 cards, so a hand has room for three calls; `board` relies on
    // `shown_` not passing the cards there are.
    shown_ = shown_ == 0 ? 3 : shown_ + 1;
    // Index 0 is the first seat after the button, and with two players the big blind. With nothing
    // to match, the least bet is one big blind.
    next_ = 0;
    toMatch_ = 0;
    fullRaise_ = blinds_.big;
    roundOpen_ = true;
}

} // namespace holdem::house
