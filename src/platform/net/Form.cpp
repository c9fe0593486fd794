/*
 * Percent-encodes outside texts for form bodies, queries and paths.
 */
#include "platform/net/Form.h"

#include "platform/core/Literals.h"

#include <QByteArrayList>
#include <QUrl>

namespace holdem {

QByteArray encodeForm(const Form& form)
{
    QByteArrayList pairs;
    // Encoding each side first keeps the separators unambiguous: name "a&b" with value "c=d" gives
    // "a%26b=c%3Dd".
    for (const auto& [name, value] : form)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

QString pathSegment(const QString& text)
{
    if (text == u"." || text == u"..")
        return u"_"_s;
    // A slash becomes %2F, so "a/b" stays one segment.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace holdem
