/*
 * Measures two rates without the window: messages turned into records, and hands evaluated. Both
 * prepare their input before the stopwatch starts, the one by letting the house record played
 * hands, the other by dealing a million hands. They divide a count by milliseconds, so a factor of
 * 1000 makes it a rate per second.
 */
#include "bench/client/Figures.h"
#include "bench/client/Measuring.h"
#include "bench/client/RemoteHouse.h"
#include "poker/protocol/Message.h"
#include "poker/protocol/PokerConnectionManager.h"
#include "poker/records/PossibleHands.h"
#include "support/Environment.h"

#include <benchmark/benchmark.h>

#include <random>

namespace holdem::bench {

double messagesPerSecond()
{
    const Environment environment;
    RemoteHouse house({});
    const RemoteHouse::Recording recording = house.record(1'000);

    PokerConnectionManager connection(u"127.0.0.1"_s, recording.port);
    connection.initProtocolListeners();
    int records = 0;
    // Connected before the connection opens, so that no record goes uncounted.
    QObject::connect(&connection, &PokerConnectionManager::onMessage, [&records] { ++records; });
    const double time = timeOf([&] {
        connection.connect();
        require(waitUntil([&] { return records >= recording.messages; }), u"not every message became a record"_s);
    });
    note(u"%1 messages"_s.arg(records));
    return records / time * 1000;
}

double handsPerSecond()
{
    using Card = PossibleHands::Card;
    std::vector<Card> deck;
    for (int card = 0; card < 52; ++card)
        deck.push_back({2 + card / 4, card % 4});

    // Too many different hands for the processor to learn their branches.
    std::vector<std::array<Card, 7>> hands(1'000'000);
    // A fixed seed, so that runs of the same build evaluate the same hands.
    std::mt19937 dice(1);
    for (auto& hand : hands) {
        // The deck stays a permutation of its 52 cards, so the seven taken from its front are
        // always different.
        std::ranges::shuffle(deck, dice);
        std::copy_n(deck.begin(), hand.size(), hand.begin());
    }
    const double time = timeOf([&hands] {
        for (const auto& hand : hands)
            benchmark::DoNotOptimize(PossibleHands::evaluate(hand));
    });
    return double(hands.size()) / time * 1000;
}

} // namespace holdem::bench
