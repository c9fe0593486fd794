#pragma once

#include "house/backend/Account.h"

#include <map>
#include <ranges>

namespace holdem::house {

/// Every account, by name in any letter case. An account is never removed, so pointers to it stay good.
class Accounts {
public:
    /// Opens an account with a sample profile. Returns the existing one, untouched, when the name is taken.
    Account& add(const QString& name, const QString& password, Chips balance);
    Account* find(const QString& name);

    auto all() { return std::views::values(accounts_); }

private:
    std::map<QString, Account> accounts_;
};

} // namespace holdem::house
