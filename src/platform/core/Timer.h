#pragma once

#include "platform/core/Clock.h"

#include <functional>

namespace holdem {

/// Calls a function later, once or repeatedly, on the `Clock`. Keep it as a member: it stops when its owner ends.
/// The function may stop, restart or destroy the timer.
class Timer {
public:
    using Action = std::function<void()>;

    Timer() = default;
    ~Timer() { stop(); }
    Q_DISABLE_COPY_MOVE(Timer)

    // Starting a running timer replaces what it was going to do.
    void startOnce(Milliseconds delay, Action action);
    void startRepeating(Milliseconds period, Action action);
    void stop();
    bool isRunning() const { return clock_ != nullptr; }

    /// Calls `action` once after `delay`, unless `owner` has ended by then.
    static void after(Milliseconds delay, QObject* owner, Action action);

private:
    friend class Clock;

    void schedule(Clock& clock, Milliseconds due);
    void fire(Milliseconds due);

    Clock* clock_ = nullptr;
    Clock::Schedule::iterator entry_;
    Milliseconds period_{0};
    Action action_;
};

} // namespace holdem
