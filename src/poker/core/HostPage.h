#pragma once

#include "platform/core/Value.h"

#include <QHash>

#include <functional>

namespace holdem {

/// The web page that hosts the client, as the functions it offers by name. A desktop has no such page: nothing is
/// registered, the interface is unavailable and every call does nothing.
class HostPage {
public:
    using Arguments = std::vector<Value>;
    using Function = std::function<void(const Arguments&)>;

    bool isAvailable() const { return !functions_.isEmpty(); }
    void addFunction(const QString& name, Function function) { functions_[name] = std::move(function); }

    /// The name is only ever looked up, so it may come from outside.
    void call(const QString& name, const Arguments& arguments = {}) const
    {
        if (const Function function = functions_.value(name))
            function(arguments);
    }

private:
    QHash<QString, Function> functions_;
};

} // namespace holdem
