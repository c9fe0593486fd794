/*
 * Moves chips on and off balances, and delivers notices and memos. Deposits and the operator's
 * answers wait for a timer, while withdrawals, credits and memos between players take effect at
 * once. A balance is changed before `balanceChanged` is emitted, so listeners see the new amount.
 * Notices and memos draw their ids from one counter.
 */
#include "house/backend/Clerk.h"

#include "platform/core/Timer.h"

#include <utility>

namespace holdem::house {
namespace {

const QString operatorName = u"Operator"_s;

} // namespace

void Clerk::takeDeposit(Account& account, Chips amount)
{
    account.pendingDeposit = amount;
    // The account is held by reference until the timer fires, which works because accounts are
    // never removed. At pace 2 the ten seconds become five.
    Timer::after(options_.paced(kDelay), this, [this, &account] {
        // Cleared first, so that whoever hears `balanceChanged` no longer finds this deposit
        // pending.
        const Chips approved = std::exchange(account.pendingDeposit, 0);
        account.hasDeposited = true;
        notify(account, u"Your deposit of %1 has been approved."_s.arg(chipsText(approved)));
        credit(account, approved);
    });
}

Refusal Clerk::withdraw(Account& account, Chips amount)
{
    if (amount < kSmallestTransfer)
        return u"The smallest withdrawal is %1."_s.arg(chipsText(kSmallestTransfer));
    // An amount equal to the balance passes and empties it.
    if (amount > account.balance)
        return u"That is more than your balance."_s;
    account.balance -= amount;
    emit balanceChanged(account);
    return {};
}

void Clerk::credit(Account& account, Chips amount)
{
    account.balance += amount;
    emit balanceChanged(account);
}

void Clerk::notify(Account& account, const QString& text)
{
    account.notices.push_back({++lastId_, text});
}

bool Clerk::sendMemo(Account& sender, Memo memo)
{
    if (memo.body.size() > Memo::kMostChars)
        return false;
    // An answer repeats the subject and quotes all that came before it, newest first, so these grow with each answer
    // of a long exchange: what goes is the oldest.
    memo.subject.truncate(kMostFieldChars);
    // The check of the body above keeps this from going below zero: a body of 3,000 characters
    // leaves 1,000 for the quote.
    memo.quote.truncate(Memo::kMostChars - memo.body.size());
    if (memo.correspondent == operatorName) {
        // The lambda keeps its own copy of the memo, since the original moves to the outbox below
        // before the timer fires.
        Timer::after(options_.paced(kDelay), this, [this, &sender, memo] {
            writeTo(sender, u"RE : "_s + memo.subject, u"Thank you for your memo. We have taken care of it."_s,
                    sender.name + u" : "_s + memo.body);
        });
    } else if (Account* recipient = accounts_.find(memo.correspondent)) {
        // Copied before `read` is set below, so that only the sender's own memo is marked as read
        // by sending it.
        Memo copy = memo;
        copy.correspondent = sender.name;
        file(recipient->inbox, std::move(copy));
    } else {
        // Leaves before anything is filed, so a memo to nobody does not show up in the outbox.
        return false;
    }
    memo.read = true;
    file(sender.outbox, std::move(memo));
    return true;
}

void Clerk::writeTo(Account& account, const QString& subject, const QString& body, const QString& quote)
{
    file(account.inbox, {.correspondent = operatorName, .subject = subject, .body = body, .quote = quote});
}

void Clerk::file(std::vector<Memo>& box, Memo memo)
{
    memo.id = ++lastId_;
    memo.date = Clock::current().dateTime();
    // The newest goes in front, so the one dropped from the back of a full box is the oldest.
    box.insert(box.begin(), std::move(memo));
    if (box.size() > Memo::kMostInBox)
        box.pop_back();
}

} // namespace holdem::house
