#pragma once

#include "platform/core/Value.h"

#include <QStringList>

#include <optional>

namespace holdem {

/// The calls that a fake has had, each as a line such as "onBuyInAccept(5000, 3)".
class CallLog {
public:
    /// The calls since the last time they were taken.
    QStringList takeCalls() { return std::exchange(calls, {}); }

    QStringList calls;

protected:
    template <class... Arguments>
    void note(const char* operation, const Arguments&... arguments)
    {
        const QStringList texts{textOf(arguments)...};
        calls.append(QString::fromLatin1(operation) + u'(' + texts.join(u", ") + u')');
    }

private:
    static QString textOf(const Value& value) { return value.toText(); }
    template <class Kind>
    static QString textOf(const std::optional<Kind>& value)
    {
        return value ? textOf(*value) : QStringLiteral("none");
    }
};

} // namespace holdem
