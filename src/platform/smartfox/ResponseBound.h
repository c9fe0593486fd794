#pragma once

// How much of a response a reader builds. A response names its command at element 0, and the layer above, which knows
// what each command means, says how many values a response of that command may use; the reader builds no more and
// ignores the rest, so that a frame of megabytes costs no more than its command can use.

#include <QStringView>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace holdem::smartfox {

/// The most values, at any depth below its own collection, that a response of the command may hold; nothing for as
/// many as it has.
using ResponseBound = std::function<std::optional<qsizetype>(QStringView command)>;

/// Counts the values that a reader builds of one response. Until element 0 names the command the reader reads on, as
/// for a command read whole: a response in object form names no command there and is read whole anyway, and a list
/// has its command first wherever it is written in order. Once the command is known, what was read before counts too.
class ValueBudget {
public:
    /// An empty bound leaves every response whole.
    explicit ValueBudget(const ResponseBound& bound) : bound_(bound) {}

    /// Counts a value that the reader is about to build; false, then and from then on, when there is no room for it.
    bool take()
    {
        if (exhausted())
            return false;
        ++taken_;
        return true;
    }

    /// As many of `wanted` values as there is room for.
    qsizetype room(qsizetype wanted = std::numeric_limits<qsizetype>::max()) const
    {
        return most_ ? std::min(wanted, *most_ - taken_) : wanted;
    }

    /// The text at element 0, when it has been read. Only the first counts.
    void setCommand(QStringView command)
    {
        if (known_)
            return;
        known_ = true;
        if (bound_)
            most_ = bound_(command);
    }

private:
    bool exhausted() const { return most_ && taken_ >= *most_; }

    const ResponseBound& bound_;
    std::optional<qsizetype> most_;
    qsizetype taken_ = 0;
    bool known_ = false;
};

} // namespace holdem::smartfox
