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

/// Scripted players with uneven stacks who bet wildly, and who come and go at any moment of a hand.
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
    QObject::connect(&dealer, &Dealer::handEnded, [&] { ASSERT_EQ(allChips(house.backend()), atStart); });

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
        mostPots = std::max(mostPots, dealer.pots().size());
    }
    EXPECT_GE(mostPots, 6U);
    EXPECT_LE(mostPots, size_t(kPotCount));
    EXPECT_GT(house.backend().fees, 0);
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
