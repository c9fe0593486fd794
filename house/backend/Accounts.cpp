/*
 * Keeps two maps in step: the accounts by lower-case name, and the event board, whose entries
 * point into the first. Map nodes never move, so these pointers hold while accounts are added. The
 * board's key is made from points and id, so points must not change while an account is filed
 * under the old ones.
 */
#include "house/backend/Accounts.h"

#include "platform/core/Clock.h"
#include "platform/core/Literals.h"

namespace holdem::house {

Account& Accounts::add(const QString& name, const QString& password, Chips balance)
{
    const auto [entry, isNew] = accounts_.try_emplace(name.toLower());
    Account& account = entry->second;
    if (!isNew)
        return account;

    // The new entry is already counted, so ids start at 1 and rise in the order of opening.
    account.id = int(accounts_.size());
    account.name = name;
    account.fullName = name.left(1).toUpper() + name.mid(1);
    account.setPasswordDigest(digestOf(password));
    account.balance = balance;
    account.status = u"1"_s;
    account.email = name + u"@example.com"_s;
    account.city = u"Bandung"_s;
    account.province = u"Jawa Barat"_s;
    account.question = u"Your favourite colour?"_s;
    account.answer = u"green"_s;
    account.bank = {u"BCA"_s, account.fullName, u"123-456-7890"_s};
    account.joined = Clock::current().dateTime();
    // Has to follow the id, which is part of the key.
    board_.emplace(rankOf(account), &account);
    return account;
}

void Accounts::setEventPoints(Account& account, int points)
{
    // The old key can be worked out only while the old points are in place: id 3 with 10 points is
    // filed under {-10, 3}.
    board_.erase(rankOf(account));
    account.eventPoints_ = points;
    board_.emplace(rankOf(account), &account);
}

std::vector<const Account*> Accounts::leaders(size_t count) const
{
    std::vector<const Account*> leaders;
    for (auto entry = board_.begin(); entry != board_.end() && leaders.size() < count; ++entry)
        leaders.push_back(entry->second);
    return leaders;
}

Account* Accounts::find(const QString& name)
{
    const auto entry = accounts_.find(name.toLower());
    return entry == accounts_.end() ? nullptr : &entry->second;
}

} // namespace holdem::house
