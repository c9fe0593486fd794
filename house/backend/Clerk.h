#pragma once

#include "house/Options.h"
#include "house/backend/Accounts.h"

#include <QObject>

namespace holdem::house {

/// The operator's one employee, who approves every deposit and answers every memo after a moment.
class Clerk : public QObject {
    Q_OBJECT

public:
    static constexpr Milliseconds kDelay = 10s; ///< At pace 1.
    static constexpr Chips kSmallestTransfer = 10'000;
    static constexpr Chips kLargestFirstDeposit = 5'000'000;
    static constexpr Chips kLargestDeposit = 100'000'000;

    Clerk(Accounts& accounts, const Options& options) : accounts_(accounts), options_(options) {}

    /// The amount stays the account's pending deposit until it is approved.
    void takeDeposit(Account& account, Chips amount);
    Refusal withdraw(Account& account, Chips amount);
    /// Puts chips that come back from a table on the balance, and tells the player, wherever he is now.
    void credit(Account& account, Chips amount);
    void notify(Account& account, const QString& text);

    /// Sends a memo to its correspondent: "Operator", or another player. False when there is no such player, or the
    /// body is longer than a memo may be; a subject and a quote that are too long lose their end.
    bool sendMemo(Account& sender, Memo memo);
    /// Puts a memo from the operator into the inbox.
    void writeTo(Account& account, const QString& subject, const QString& body, const QString& quote = {});

signals:
    void balanceChanged(holdem::house::Account& account);

private:
    void file(std::vector<Memo>& box, Memo memo);

    Accounts& accounts_;
    const Options& options_;
    int lastId_ = 0;
};

} // namespace holdem::house
