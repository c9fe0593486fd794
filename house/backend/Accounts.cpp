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
    return account;
}

Account* Accounts::find(const QString& name)
{
    const auto entry = accounts_.find(name.toLower());
    return entry == accounts_.end() ? nullptr : &entry->second;
}

} // namespace holdem::house
