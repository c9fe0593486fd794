/*
 * Checks what a player types against what his account holds, and keeps the account's credential
 * and friendships in step with changes.
 */
#include "house/backend/Account.h"

#include <QCryptographicHash>
#include <QUuid>

#include <algorithm>

namespace holdem::house {
namespace {

QString digitsOf(QString text)
{
    return text.removeIf([](QChar character) { return !character.isDigit(); });
}

bool sameWords(const QString& one, const QString& other)
{
    // simplified() trims the ends and turns each inner run of white space into one space, so "
    // john   DOE" matches "John Doe".
    return one.simplified().compare(other.simplified(), Qt::CaseInsensitive) == 0;
}

} // namespace

bool BankAccount::hasNumber(const QString& typed) const
{
    // A typed "123 456 7890" matches a stored "123-456-7890".
    return digitsOf(typed) == digitsOf(number);
}

bool BankAccount::hasHolder(const QString& typed) const
{
    return sameWords(typed, holder);
}

bool Account::isFriendOf(const Account& other) const
{
    return std::ranges::count(friends, &other) > 0;
}

bool Account::hasAnswer(const QString& typed) const
{
    return sameWords(typed, answer);
}

void Account::setPasswordDigest(const QString& digest)
{
    passwordDigest = digest;
    credential = makeToken();
}

QString digestOf(const QString& password)
{
    QByteArray bytes;
    // cell() drops the high byte, so U+0141 is hashed as 0x41, just like "A".
    for (const QChar character : password)
        bytes.append(char(character.cell()));
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString makeToken()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

void befriend(Account& one, Account& other)
{
    // Both lists are filled together below, so looking into one of them is enough. Befriending
    // twice, or oneself, changes nothing.
    if (&one == &other || one.isFriendOf(other))
        return;
    one.friends.push_back(&other);
    other.friends.push_back(&one);
}

} // namespace holdem::house
