/*
 * Tests timers on a clock that either stands until advanced or runs by itself. The timers are
 * given no clock, so each test makes its own before it starts one.
 */
#include "platform/core/Timer.h"
#include "support/Environment.h"

#include <gmock/gmock.h>

namespace holdem {
namespace {

TEST(Clock, FiresTimersAtTheirOwnTimeInOrder)
{
    Clock clock(Clock::Mode::Frozen);
    QStringList fired;
    const auto note = [&](const QString& name) {
        // The name is copied because the callback runs long after the call that made it.
        return [&, name] { fired << name + QString::number(clock.now().count()); };
    };
    Timer beat;
    Timer once;
    beat.startRepeating(40ms, note("beat"));
    once.startOnce(10ms, note("replaced"));
    // Starting a timer again cancels its earlier call, so "replaced" never appears.
    once.startOnce(50ms, note("once"));

    // One step covers several calls, yet each must see its own due time: 40, 50, 80, 120.
    clock.advance(130ms);

    EXPECT_THAT(fired, testing::ElementsAre("beat40", "once50", "beat80", "beat120"));
    EXPECT_EQ(clock.now(), 130ms);
}

TEST(Clock, ATimerEndsWithItsOwnerEvenFromInsideItsCall)
{
    Clock clock(Clock::Mode::Frozen);
    int calls = 0;
    auto owner = std::make_unique<QObject>();
    auto timer = std::make_unique<Timer>();
    Timer::after(20ms, owner.get(), [&] { ++calls; });
    // The callback destroys its own timer and still uses its captures afterwards, so the callable
    // must live until it returns. The owner dies at 10 ms, which cancels the call due at 20 ms.
    timer->startRepeating(10ms, [&] {
        timer.reset();
        owner.reset();
        ++calls;
    });

    clock.advance(1h);

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clock.runningTimers(), 0);
}

TEST(Clock, ARunningClockFiresByItself)
{
    Clock clock;
    int calls = 0;
    Timer timer;
    timer.startRepeating(2ms, [&] { ++calls; });
    // Three calls prove that the timer repeats without any advance.
    EXPECT_TRUE(waitUntil([&] { return calls >= 3; }));
}

} // namespace
} // namespace holdem
