#pragma once

#include "house/backend/Account.h"

#include <map>
#include <ranges>

namespace holdem::house {

/// Every account, by name in any letter case, and the board of the month's event. An account is never removed, so
/// pointers to it stay good.
class Accounts {
public:
    /// Opens an account with a sample profile. Returns the existing one, untouched, when the name is taken.
    Account& add(const QString& name, const QString& password, Chips balance);
    Account* find(const QString& name);

    auto all() { return std::views::values(accounts_); }

    void setEventPoints(Account& account, int points);
    /// The accounts with the most points in the event, at most `count`; among equals, the one opened first.
    std::vector<const Account*> leaders(size_t count) const;

private:
    /// Most points first, then by id. Kept in order as the points change, since the board is asked for often and
    /// there may be a great many accounts.
    using Rank = std::pair<int, int>;
    static Rank rankOf(const Account& account) { return {-account.eventPoints_, account.id}; }

    std::map<QString, Account> accounts_;
    std::map<Rank, const Account*> board_;
};

} // namespace holdem::house
