#include "platform/core/Timer.h"

#include <algorithm>
#include <utility>

namespace holdem {
namespace {

/// A timer that is the child of its owner.
struct OwnedTimer : QObject {
    using QObject::QObject;
    Timer timer;
};

} // namespace

void Timer::startOnce(Milliseconds delay, Action action)
{
    period_ = 0ms;
    action_ = std::move(action);
    schedule(Clock::current(), Clock::current().now() + std::max(delay, 0ms));
}

void Timer::startRepeating(Milliseconds period, Action action)
{
    period = std::max(period, 1ms);
    startOnce(period, std::move(action));
    period_ = period;
}

void Timer::stop()
{
    if (clock_)
        std::exchange(clock_, nullptr)->remove(entry_);
}

void Timer::after(Milliseconds delay, QObject* owner, Action action)
{
    auto* owned = new OwnedTimer(owner);
    owned->timer.startOnce(delay, [owned, action = std::move(action)] {
        delete owned;
        action();
    });
}

void Timer::schedule(Clock& clock, Milliseconds due)
{
    stop();
    clock_ = &clock;
    entry_ = clock.add(*this, due);
}

void Timer::fire(Milliseconds due)
{
    if (period_ > 0ms) {
        // Keeps the beat, but ticks that were missed in a stall are not made up for.
        const Milliseconds now = clock_->now();
        schedule(*clock_, due + period_ > now ? due + period_ : now + period_);
    } else {
        stop();
    }
    const Action action = action_; // the call may replace the action or destroy the timer
    action();
}

} // namespace holdem
