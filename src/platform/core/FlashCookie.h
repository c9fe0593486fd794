#pragma once

#include "platform/core/LocalStore.h"

namespace holdem {

/// One named record of the `LocalStore`. Opening it cannot fail, and every change is saved at once.
class FlashCookie {
public:
    explicit FlashCookie(QString name) : name_(std::move(name)) {}

    /// A stored false, 0 or "" is a value; only a key without one gives `fallback`.
    Value GetValue(const QString& key, const Value& fallback = {}) const
    {
        const Value value = LocalStore::current().value(name_, key);
        return value.isPresent() ? value : fallback;
    }

    void SetValue(const QString& key, const Value& value) const { LocalStore::current().setValue(name_, key, value); }
    void ClearAllValues() const { LocalStore::current().clear(name_); }

private:
    QString name_;
};

} // namespace holdem
