#pragma once

#include "platform/core/Timer.h"
#include "platform/scene/Node.h"

namespace holdem {

class Text;

/// The operator's line of news, which runs from right to left along the bottom edge of the lobby and the table.
class RunningText : public Node {
public:
    RunningText();

    /// Starts the plain text from the right.
    void start(const QString& text);
    void stop() { stepper_.stop(); }

private:
    Text* run_txt_;
    Timer stepper_;
};

} // namespace holdem
