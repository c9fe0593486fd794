#include "login/Format.h"

#include "platform/core/Literals.h"

#include <QLocale>

#include <cmath>

namespace holdem::login {

QString Comma(Amount amount)
{
    if (!std::isfinite(amount) || std::abs(amount) < 1)
        return u"0"_s;
    return QLocale(QLocale::English).toString(std::trunc(amount), 'f', 0);
}

QString removecomma(const QString& text)
{
    const qsizetype point = text.indexOf(u'.');
    const qsizetype whole = point < 0 ? text.size() : point;
    return text.left(whole).remove(u',') + text.mid(whole);
}

std::optional<qint64> typedAmount(const QString& text)
{
    return toExactInteger(removecomma(text));
}

QString maskedText(const QString& text)
{
    return text.left(3) + u"XXXX"_s;
}

QString maskedAccountNumber(const QString& bank, const QString& number)
{
    const bool padded = bank == u"BNI" && (number.startsWith(u"00-") || number.startsWith(u"0-"));
    return number.mid(padded ? number.indexOf(u'-') + 1 : 0, 5) + u"XXXXX"_s;
}

} // namespace holdem::login
