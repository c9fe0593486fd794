/*
 * Keeps the running timers sorted by due time and fires them in that order, driven by one QTimer
 * in real time or by explicit advances. The time is the real time elapsed, if it counts, plus all
 * that was skipped.
 */
#include "platform/core/Clock.h"

#include "platform/core/Timer.h"

#include <algorithm>

namespace holdem {

Clock::Clock(Mode mode) : mode_(mode)
{
    realTime_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] { fireUntil(now()); });
}

Clock::~Clock()
{
    while (!schedule_.empty())
        schedule_.begin()->second->stop();
}

Milliseconds Clock::now() const
{
    return skipped_ + Milliseconds(mode_ == Mode::Running ? realTime_.elapsed() : 0);
}

QDateTime Clock::dateTime() const
{
    return (mode_ == Mode::Running ? QDateTime::currentDateTime() : madeAt_).addMSecs(skipped_.count());
}

void Clock::advance(Milliseconds span)
{
    fireUntil(now() + span);
}

std::optional<Milliseconds> Clock::untilNextTimer() const
{
    if (schedule_.empty())
        return std::nullopt;
    return std::max(schedule_.begin()->first - now(), 0ms);
}

Clock::Schedule::iterator Clock::add(Timer& timer, Milliseconds due)
{
    const auto entry = schedule_.emplace(due, &timer);
    // Only a new earliest entry changes when the alarm is needed.
    if (entry == schedule_.begin())
        setAlarm();
    return entry;
}

void Clock::remove(Schedule::iterator entry)
{
    // The alarm may stay set: if it goes off early, `fireUntil` finds nothing due and sets it
    // anew.
    schedule_.erase(entry);
}

void Clock::fireUntil(Milliseconds limit)
{
    // Never turns the time back: from 100 ms, a due time of 250 adds 150, and one of 80 adds
    // nothing.
    const auto skipTo = [this](Milliseconds time) { skipped_ += std::max(time - now(), 0ms); };
    while (!schedule_.empty() && schedule_.begin()->first <= limit) {
        // Copied out and looked up afresh in each round, because firing may change the schedule; a
        // timer added meanwhile still fires if it is due by the limit.
        const auto [due, timer] = *schedule_.begin();
        skipTo(due);
        timer->fire(due);
    }
    skipTo(limit);
    setAlarm();
}

void Clock::setAlarm()
{
    if (const auto wait = untilNextTimer(); wait && mode_ == Mode::Running)
        alarm_.start(*wait);
}

} // namespace holdem
