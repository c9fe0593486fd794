#pragma once

#include "house/House.h"
#include "support/Driver.h"

#include <QRandomGenerator>

namespace holdem {

/// Misuses the running program from both ends: the server sends well-formed messages with wild values in any order,
/// while the player clicks and types at random. The seed decides every step.
class Monkey {
public:
    /// `replies` are the samples that the messages are made from.
    Monkey(quint32 seed, std::vector<Value> replies, Stage& stage, Driver& driver, house::House& house);

    void step();

private:
    void sendReply();
    void sendSystemMessage();
    void send(const QString& frame);
    void spoilPage();
    void click();
    void type();

    /// The value with about `percent` in a hundred of its parts replaced.
    Value spoiled(const Value& value, int percent);
    Value wildValue();
    QString wildText();
    QPointF anyPoint();
    /// Prints the step when HOLDEM_MONKEY_TRACE is set.
    static void trace(const QString& step);

    bool chance(int percent) { return random_.bounded(100) < percent; }
    template <class Range>
    const auto& oneOf(const Range& range)
    {
        return range[random_.bounded(int(std::size(range)))];
    }

    QRandomGenerator random_;
    std::vector<Value> replies_;
    QByteArrayList systemFrames_;
    Stage& stage_;
    Driver& driver_;
    house::House& house_;
};

} // namespace holdem
