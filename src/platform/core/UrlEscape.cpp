#include "platform/core/UrlEscape.h"

#include <algorithm>
#include <optional>

namespace holdem {
namespace {

/// The character that `digits` hexadecimal digits after `opening` stand for, when the text begins that way.
std::optional<QChar> takeEscape(QStringView& text, QStringView opening, qsizetype digits)
{
    const auto isHexDigit = [](QChar digit) { return QStringView(u"0123456789abcdefABCDEF").contains(digit); };
    const QStringView code = text.mid(opening.size(), digits);
    if (!text.startsWith(opening) || code.size() < digits || !std::ranges::all_of(code, isHexDigit))
        return std::nullopt;
    text = text.sliced(opening.size() + digits);
    return QChar(code.toUShort(nullptr, 16));
}

} // namespace

QString urlEscape(QStringView text)
{
    QString escaped;
    for (const QChar character : text) {
        const unsigned code = character.unicode();
        if (code < 128 && (character.isLetterOrNumber() || QStringView(u"@*_+-./").contains(character)))
            escaped += character;
        else
            escaped += QString::asprintf(code < 256 ? "%%%02X" : "%%u%04X", code);
    }
    return escaped;
}

QString urlUnescape(QStringView text)
{
    // Only a percent sign can open an escape, so the stretches between them are copied whole: the friends' lists
    // unescape hundreds of addresses at each refresh, and a reply's text may be of megabytes.
    QString plain;
    plain.reserve(text.size());
    for (qsizetype percent = text.indexOf(u'%'); percent >= 0; percent = text.indexOf(u'%')) {
        plain += text.first(percent);
        text = text.sliced(percent);
        std::optional<QChar> escaped = takeEscape(text, u"%u", 4);
        if (!escaped)
            escaped = takeEscape(text, u"%", 2);
        if (escaped) {
            plain += *escaped;
        } else {
            plain += text.front();
            text = text.sliced(1);
        }
    }
    plain += text;
    return plain;
}

} // namespace holdem
