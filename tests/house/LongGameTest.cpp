#include "SidePots.h"
#include "house/House.h"
#include "support/Environment.h"

#include <gmock/gmock.h>

namespace holdem::house {
namespace {

Chips allChips(Backend& backend)
{
    Chips sum = backend.fees + backend.jackpots.automatic + backend.jackpots.sideBets;
    for (const Account& account : backend.accounts.all()) {
        EXPECT_GE(account.stack, 0);
        sum += account.total();
    }
    return sum;
}

/// Follows the running hand from outside: what each seat had and put in, and what its player held beside.
class Ledger {
public:
    explicit Ledger(Backend& backend) : backend_(backend) {}

    /// Called after everything that can move chips.
    void look(const Table& table)
    {
        const std::optional<Hand>& hand = table.dealer().hand();
        if (!hand)
            return;
        if (!last_) {
            for (const Hand::Player& player : hand->players()) {
                Account& account = *table.seats().at(player.seat).account;
                before_[player.seat] = player.stack + player.bet;
                accounts_[player.seat] = {&account, account.total() - player.stack}; // the stack is copied already
            }
            greatHands_ = backend_.greatHands;
        }
        for (const Hand::Player& player : hand->players())
            putIn_[player.seat] = std::max(putIn_[player.seat], player.bet + player.gathered);
        last_ = hand;
    }

    /// Holds what each player of the hand now has to the count, and starts over.
    void close()
    {
        ASSERT_TRUE(last_);
        std::map<QString, Chips> jackpots;
        size_t won = 0;
        for (const GreatHand& great : backend_.greatHands) {
            if (!greatHands_.empty() && great.date == greatHands_.front().date &&
                great.name == greatHands_.front().name)
                break;
            jackpots[great.name] += great.prize;
            ++won;
        }
        // When the board itself wins the jackpot for many, the list of great hands may not hold them all.
        if (won == greatHandsKept) {
            ++unchecked_;
            return reset();
        }
        const std::map<int, Chips> counted = countedStacks(*last_, before_, putIn_, backend_.options.feePercent);
        for (const auto& [seat, held] : accounts_) {
            const auto [account, behind] = held;
            EXPECT_EQ(account->total(), behind + counted.at(seat) + jackpots[account->name])
                << account->name.toStdString() << " at seat " << seat;
        }
        reset();
    }

    int unchecked() const { return unchecked_; }

private:
    static constexpr size_t greatHandsKept = 5;

    void reset()
    {
        last_.reset();
        before_.clear();
        putIn_.clear();
        accounts_.clear();
    }

    Backend& backend_;
    std::optional<Hand> last_;
    std::map<int, Chips> before_;
    std::map<int, Chips> putIn_;
    std::map<int, std::pair<Account*, Chips>> accounts_; ///< and what each player held beside the stack
    std::deque<GreatHand> greatHands_;
    int unchecked_ = 0;
};

/// Scripted players with uneven stacks who bet wildly, and who come and go at any moment of a hand. Each hand pays as
/// counted apart from the dealer.
TEST(LongGame, NoChipIsMadeOrLostInTenThousandHands)
{
    Environment environment;
    House house({.housePlayers = false});
    Table& table = house.table(1);
    Dealer& dealer = table.dealer();
    std::vector<Account*> players;
    for (int seat = 0; seat < kSeatCount; ++seat)
        players.push_back(&house.addAccount(u"player%1"_s.arg(seat), 1'000'000'000));

    const Chips atStart = allChips(house.backend());
    Ledger ledger(house.backend());
    QObject::connect(&dealer, &Dealer::handEnded, [&] {
        ASSERT_EQ(allChips(house.backend()), atStart);
        ledger.close();
    });

    Random& random = environment.random;
    size_t mostPots = 0;
    for (int step = 0; dealer.handCount() < 10'000 && !testing::Test::HasFailure(); ++step) {
        ASSERT_LT(step, 2'000'000) << "the dealer is stuck";
        const int seat = random.below(kSeatCount);
        if (random.below(25) == 0)
            table.standUp(*players[seat]);
        else if (!table.sit(*players[seat], seat, 1 + random.below(8'000), Control::Script))
            table.seats().at(seat).sideBet = 100 * random.below(2);

        if (const auto turn = dealer.turn()) {
            const Choice choice = dealer.hand()->choice();
            const int roll = random.below(10);
            const Action action = roll < 2 ? Action::fold()
                                  : roll < 7 || !choice.canRaise
                                      ? Action::call()
                                      : Action::raiseTo(roll < 9 ? choice.minRaise : choice.maxRaise);
            ASSERT_EQ(dealer.act(*turn, action), std::nullopt);
        } else {
            environment.clock.advance(environment.clock.untilNextTimer().value_or(0ms));
        }
        ledger.look(table);
        mostPots = std::max(mostPots, dealer.pots().size());
    }
    EXPECT_GE(mostPots, 6U);
    EXPECT_LE(mostPots, size_t(kPotCount));
    EXPECT_GT(house.backend().fees, 0);
    EXPECT_LT(ledger.unchecked(), 10);
}

TEST(LongGame, HousePlayersKeepPlayingAndOneSeedGivesOneGame)
{
    const auto afterAnHour = [](quint32 seed) {
        Environment environment;
        House house({.seed = seed});
        environment.clock.advance(1h);
        EXPECT_GT(house.dealer(2).handCount(), 60);
        EXPECT_EQ(house.table(2).seats().size(), 8U);
        return house.table(2).stacks();
    };
    EXPECT_EQ(afterAnHour(7), afterAnHour(7));
    EXPECT_NE(afterAnHour(7), afterAnHour(8));
}

} // namespace
} // namespace holdem::house
