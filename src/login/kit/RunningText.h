#pragma once

#include "platform/core/Timer.h"
#include "platform/scene/Text.h"

namespace holdem::login {

/// The strip in which the operator's announcement runs from right to left. It ticks only while it can be seen.
class RunningText : public Node {
public:
    /// How far a text runs before it starts again: it is reckoned from its length, not measured.
    struct Course {
        double perCharacter = 0;
        double extra = 0;
    };

    explicit RunningText(Course course);

    void setText(const QString& text);
    void setCourse(Course course) { course_ = course; }
    void setPaused(bool paused);

private:
    void updateTimer();
    void run();

    Text* run_txt;
    Course course_;
    qsizetype length_ = 0;
    bool paused_ = false;
    Timer timer_;
};

} // namespace holdem::login
