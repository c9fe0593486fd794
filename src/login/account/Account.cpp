#include "login/account/Account.h"

#include <QHash>
#include <QStringList>

#include <cmath>

namespace holdem::login {

std::optional<QString> AccountState::restriction() const
{
    static const QHash<QString, QString> texts{
        {"2", "Account anda masih dalam proses validasi dan akan segera kami aktifkan.\n"
              "sementara anda hanya bisa mengakses menu MEMO"},
        {"3", "Pembuatan account GAGAL.\nharap hubungi kami melalui MEMO"},
        {"4", "Account anda Bermasalah.\nHarap hubungi kami."},
        {"5", "Account anda masih dalam proses lupa password, sementara anda hanya bisa mengakses menu MEMO."},
    };
    return texts.contains(code) ? std::optional(texts[code]) : std::nullopt;
}

QString Account::joindate2() const
{
    if (joindate.isEmpty())
        return {};
    const QStringList parts = joindate.split(u'-');
    return QStringList{parts.value(1), parts.value(2).section(u' ', 0, 0), parts[0]}.join(u'-');
}

std::optional<QString> Account::playObstacle(const QString& minlobby) const
{
    if (toNumber(minlobby) > std::trunc(balance))
        return u"tidak dapat masuk ke dalam game, Minimum Coin adalah "_s + minlobby;
    return userstat.restriction();
}

} // namespace holdem::login
