#pragma once

// How much of a response a reader builds. A response names its command at element 0, and the layer above, which knows
// what each command means, says how many values a response of that command may use; the reader builds no more and
// ignores the rest, so that a frame of megabytes costs no more than its command can use.

#include "platform/core/Json.h"
#include "platform/smartfox/XmlStream.h"

#include <QStringView>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace holdem::smartfox {

/// The most values, at any depth below its own collection, that a response of the command may hold; nothing for as
/// many as it has.
using ResponseBound = std::function<std::optional<qsizetype>(QStringView command)>;

/// The most values, at any depth, that a response may hold where its command's bound does not cut it shorter: as many
/// as a data object has room for, one element each inside its own. A response past it is taken for an attack and
/// dropped, in every form, before the rest is read; the string form's texts would otherwise take fifty times their
/// bytes.
inline constexpr qsizetype kMaxResponseValues = kMaxXmlElements - 1;
// A response in JSON, inside its envelope of a few values, is within the JSON reader's limit.
static_assert(kMaxResponseValues + 8 <= kMaxJsonValues);

/// Counts the values that a reader builds of one response. Until element 0 names the command the reader reads on, as
/// for a command read whole: a response in object form names no command there and is read whole anyway, and a list
/// has its command first wherever it is written in order. Once the command is known, what was read before counts too.
class ValueBudget {
public:
    /// An empty bound leaves every response whole, up to the limit.
    explicit ValueBudget(const ResponseBound& bound) : bound_(bound) {}

    /// Counts values that the reader is about to build; false, then and from then on, when there is no room for them.
    /// Either the bound is reached and the rest is not read, or the response passes the limit and is `overflowed`.
    bool take(qsizetype count = 1)
    {
        if (exhausted_ || taken_ + count > capacity()) {
            exhausted_ = true;
            overflowed_ = !truncates();
            return false;
        }
        taken_ += count;
        return true;
    }

    /// As many of `wanted` values as there is room for. Where only the limit holds, one more: a reader that builds
    /// that one and `take`s it learns that the response passes the limit.
    qsizetype room(qsizetype wanted = std::numeric_limits<qsizetype>::max()) const
    {
        return std::clamp<qsizetype>(capacity() - taken_ + (truncates() ? 0 : 1), 0, wanted);
    }

    /// Whether the response passed the limit, and is to be dropped.
    bool overflowed() const { return overflowed_; }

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
    /// Whether the command's bound, and not the limit, ends the reading.
    bool truncates() const { return most_ && *most_ <= kMaxResponseValues; }
    qsizetype capacity() const { return truncates() ? *most_ : kMaxResponseValues; }

    const ResponseBound& bound_;
    std::optional<qsizetype> most_;
    qsizetype taken_ = 0;
    bool known_ = false;
    bool exhausted_ = false;
    bool overflowed_ = false;
};

} // namespace holdem::smartfox
