#pragma once

#include "platform/core/Timer.h"
#include "platform/scene/Text.h"

#include <optional>

namespace holdem {

/// A line of news that runs from right to left and starts again once it has run its course. Its origin is where the
/// text starts; the text runs to the left of it. It ticks only while it is shown, has a text and is not paused.
class RunningText : public Node {
public:
    /// `step` units to the left every `period`.
    struct Pace {
        Milliseconds period{};
        double step = 0;
    };
    /// How far a text runs before it starts again. It is reckoned from the text's length, not measured: `perCharacter`
    /// for each character, and `extra`.
    struct Course {
        double perCharacter = 0;
        double extra = 0;
    };

    RunningText(Pace pace, Course course, const TextStyle& style);

    /// Shows a text, plain and on one line, where the last one stood.
    void setText(const QString& text);
    /// Shows a text from the start.
    void start(const QString& text);
    void setCourse(Course course) { course_ = course; }
    void setPaused(bool paused);

    /// From now on each text is laid out in a box as wide as its course reckons and `height` high, and shrunk where it
    /// is wider.
    void fitToCourse(double height);
    /// Keeps a text from starting again while some of it may still be seen within `width` to the left of the start,
    /// where a short course would end.
    void holdInSight(double width) { sight_ = width; }

private:
    void updateTimer();
    void run();

    Text* run_txt;
    Pace pace_;
    Course course_;
    std::optional<double> fitHeight_;
    std::optional<double> sight_;
    qsizetype length_ = 0;
    bool paused_ = false;
    Timer timer_;
};

} // namespace holdem
