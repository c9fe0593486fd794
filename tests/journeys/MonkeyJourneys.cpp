// These pass by not crashing, hanging or tripping a sanitizer. `tools/fuzz monkey` runs them with seed after seed.

#include "journeys/Monkey.h"
#include "journeys/TableJourney.h"
#include "support/Corpus.h"

namespace holdem {
namespace {

struct MonkeyJourney : TableJourney {
    void letLoose(const QStringList& sampleFiles)
    {
        ASSERT_FALSE(HasFailure());
        std::vector<Value> replies;
        for (const QString& file : sampleFiles)
            std::ranges::copy(sampleReplies(file), std::back_inserter(replies));

        const auto seed = quint32(qEnvironmentVariableIntValue("HOLDEM_MONKEY_SEED"));
        Monkey monkey(seed, std::move(replies), application().stage(), driver(), house);
        for (int step = 0; step < 400; ++step)
            monkey.step();
        driver().advance(5s);
        driver().keepShot(u"monkey-"_s + testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    void joinAHand()
    {
        house.seat(u"Ann"_s, kTable, 2, 10'000);
        goToTable();
        sit(7, 10'000);
        deal();
    }
};

TEST_F(MonkeyJourney, AtTheMenu)
{
    logIn();
    letLoose({"menu"});
}

TEST_F(MonkeyJourney, InTheLobby)
{
    enterLobby();
    letLoose({"lobby", "lobby", "social", "tournament", "table", "hand"});
}

TEST_F(MonkeyJourney, AtATable)
{
    joinAHand();
    letLoose({"lobby", "social", "tournament", "table", "hand", "menu"});
}

// Few of these messages lead away from the table, so the hand gets much further out of order.
TEST_F(MonkeyJourney, InAHand)
{
    joinAHand();
    letLoose({"hand", "hand", "hand", "hand", "table", "social"});
}

} // namespace
} // namespace holdem
