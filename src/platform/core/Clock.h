#pragma once

#include "platform/core/Service.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <map>
#include <optional>

namespace holdem {

using Milliseconds = std::chrono::milliseconds;
using namespace std::chrono_literals;

class Timer;

/// The time that every timer and tween runs on. A test freezes it and plays an hour in a moment with `advance`.
class Clock : public Service<Clock> {
public:
    enum class Mode {
        Running, ///< Follows real time, plus whatever was skipped with `advance`.
        Frozen,  ///< Moves only by `advance`.
    };

    explicit Clock(Mode mode = Mode::Running);
    ~Clock();

    Mode mode() const { return mode_; }
    /// The time since the clock was made.
    Milliseconds now() const;
    /// The local date and time.
    QDateTime dateTime() const;

    /// Moves on by `span`, firing each timer at its own time and in order.
    void advance(Milliseconds span);
    /// How long until the next timer fires; nothing when none runs.
    std::optional<Milliseconds> untilNextTimer() const;
    qsizetype runningTimers() const { return std::ssize(schedule_); }

private:
    friend class Timer;
    using Schedule = std::multimap<Milliseconds, Timer*>;

    Schedule::iterator add(Timer& timer, Milliseconds due);
    void remove(Schedule::iterator entry);
    void fireUntil(Milliseconds limit);
    void setAlarm();

    Mode mode_;
    QDateTime madeAt_ = QDateTime::currentDateTime();
    QElapsedTimer realTime_;
    Milliseconds skipped_{0};
    Schedule schedule_;
    QTimer alarm_;
};

} // namespace holdem
