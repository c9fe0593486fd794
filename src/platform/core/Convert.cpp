/*
 * Converts between texts and numbers through `std::from_chars` and `std::to_chars`, which ignore
 * the locale. Texts are read whole or refused, and the whole-number and port readings build on
 * `toNumber`, so they share its rules for blanks, signs and empty texts. The rest rounds, orders,
 * shortens and formats.
 */
#include "platform/core/Convert.h"

#include "platform/core/Literals.h"

#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace holdem {
namespace {

/// Reads the whole of `text` as one number.
template <class Number>
std::optional<Number> parse(QStringView text)
{
    // Leaving the letters out keeps "inf" and "nan" from passing as numbers.
    const auto isAllowed = [](char16_t code) {
        return (code >= u'0' && code <= u'9') || code == u'.' || code == u'-' || code == u'+' || code == u'e' ||
               code == u'E';
    };
    QVarLengthArray<char, 64> bytes;
    for (const QChar character : text) {
        // Checked for each character of every number that a server sends.
        if (!isAllowed(character.unicode()))
            return std::nullopt;
        bytes.append(char(character.unicode()));
    }
    Number number{};
    const auto [end, error] = std::from_chars(bytes.cbegin(), bytes.cend(), number);
    // Both tests are needed: "12-3" reads as 12 but stops before the end, while a number out of
    // range reports an error.
    if (error != std::errc{} || end != bytes.cend())
        return std::nullopt;
    return number;
}

} // namespace

double toNumber(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    // `std::from_chars` takes no leading plus, so it is dropped here. "+-5" keeps its plus and is
    // therefore refused, instead of passing as -5.
    if (text.startsWith(u'+') && !text.startsWith(u"+-"))
        text = text.sliced(1);
    return parse<double>(text).value_or(kNaN);
}

int toWhole(double number)
{
    if (!std::isfinite(number))
        return 0;
    constexpr double kRange = 4294967296.0;
    // The remainder fits 64 bits, where a huge double would not, and the second cast wraps it to
    // 32: 4294967295 gives -1, and 4294967301 gives 5.
    return static_cast<int>(static_cast<qint64>(std::fmod(number, kRange)));
}

int toWhole(QStringView text)
{
    return toWhole(toNumber(text));
}

int toPort(QStringView text)
{
    const double number = std::trunc(toNumber(text));
    // The fraction goes first, so "80.9" gives 80 and "0.5" gives 0. Not-a-number fails both
    // comparisons and ends as 0 too.
    return number >= 1 && number <= 65535 ? static_cast<int>(number) : 0;
}

std::optional<int> toIndex(double number, qsizetype count)
{
    if (number >= 0 && number < static_cast<double>(count) && number == std::floor(number))
        return static_cast<int>(number);
    return std::nullopt;
}

std::optional<qint64> toExactInteger(QStringView text)
{
    // Most are a few plain digits, which are read here without a copy: this is asked of every number that a server
    // sends. Eighteen digits always fit.
    constexpr qsizetype kSureDigits = 18;
    const auto isDigit = [](QChar character) { return character.unicode() >= u'0' && character.unicode() <= u'9'; };
    if (!text.isEmpty() && text.size() <= kSureDigits && std::ranges::all_of(text, isDigit)) {
        qint64 number = 0;
        for (const QChar digit : text)
            number = 10 * number + (digit.unicode() - u'0');
        return number;
    }
    // Signs, blanks and longer texts come here. "-5" is read, while "+5" and "1e3" give nothing,
    // as the integer reader accepts neither a plus nor an exponent.
    return parse<qint64>(text.trimmed());
}

QString numberText(double number)
{
    if (std::isnan(number))
        return u"NaN"_s;
    if (std::isinf(number))
        return number > 0 ? u"Infinity"_s : u"-Infinity"_s;
    // Negative zero equals 0, so it is caught here before its sign could be written.
    if (number == 0)
        return u"0"_s;
    std::array<char, 400> digits{}; // the longest double takes 327
    const char* end = std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr;
    return QString::fromLatin1(digits.data(), end - digits.data());
}

QString lowerCase(const QString& text)
{
    if (!std::all_of(text.begin(), text.end(), [](QChar each) { return each.unicode() < 0x80; }))
        return text.toLower();
    QString lowered(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), lowered.begin(), [](QChar each) {
        return each.unicode() >= u'A' && each.unicode() <= u'Z' ? QChar(each.unicode() + 32) : each;
    });
    return lowered;
}

QString shortened(const QString& text, qsizetype most)
{
    if (text.size() <= most)
        return text;
    // Counts the units kept before the ellipsis. With `most` 4, "abcdef" keeps three and becomes
    // "abc…"; if the third were a high surrogate, only two would stay.
    const qsizetype kept = text[most - 2].isHighSurrogate() ? most - 2 : most - 1;
    return text.first(kept) + QChar(0x2026);
}

double nearest(double number)
{
    const double below = std::floor(number);
    // Comparing the fraction, rather than flooring `number + 0.5`, keeps 0.49999999999999994 at 0;
    // that sum would round to 1.
    return number - below >= 0.5 ? below + 1 : below;
}

bool numberLess(double left, double right)
{
    // Two not-a-numbers count as equal. A plain `<` would make not-a-number equal to every number,
    // which breaks the order that sorting relies on.
    return std::isnan(left) ? !std::isnan(right) : left < right;
}

QString dateText(const QDateTime& time)
{
    // The sign is written separately, so the digits come from the size alone: 19800 seconds are
    // 330 minutes, then 5 * 100 + 30 = 530, padded to "0530".
    const int minutes = std::abs(time.offsetFromUtc()) / 60;
    return u"%1 GMT%2%3 %4"_s.arg(QLocale::c().toString(time, u"ddd MMM d hh:mm:ss"))
        .arg(QChar(time.offsetFromUtc() < 0 ? u'-' : u'+'))
        .arg(minutes / 60 * 100 + minutes % 60, 4, 10, QChar(u'0'))
        .arg(time.date().year());
}

} // namespace holdem
