/*
 * Turns amounts, templates, seats and card codes into display text. Numbers given to a
 * `Substitution` become text at once, so the template functions handle strings only.
 * `formatHtmlString` prepares a copy of the values and leaves the replacing to `FormatString`.
 */
#include "toolkit/format/StringUtility.h"

#include "toolkit/format/MoneyText.h"

#include <QHash>

#include <array>

namespace holdem {

Substitution::Substitution(QString placeholder, QString value, std::optional<int> seat)
    : sText(std::move(placeholder)), nVar(std::move(value)), nSit(seat)
{
}

Substitution::Substitution(QString placeholder, double value, std::optional<int> seat)
    : Substitution(std::move(placeholder), shownNumber(value), seat)
{
}

namespace StringUtility {
namespace {

/// By style, then from the thousands up.
constexpr std::array<std::array<QStringView, MoneyText::kBands>, 4> kSuffixes{{
    {u"", u"", u"", u""},
    {u"K", u"M", u"B", u"T"},
    {u"K", u"Million", u"Billion", u"Trillion"},
    {u"K", u"Mil", u"Bil", u"Tril"},
}};

/// From seat -1 up.
constexpr std::array<unsigned, 11> kSeatColors{0x333333, 0x800000, 0x006400, 0x000080, 0x8A2BE2, 0x0000FF,
                                               0x32CD32, 0xD2691E, 0xC71858, 0x6390BA, 0x6F6F6F};

QString fontAttributes(const QString& face, unsigned color)
{
    return u"face=\"%1\" color=\"#%2\""_s.arg(face.toHtmlEscaped(), QString::number(color, 16));
}

} // namespace

QString StringToMoney(Amount amount, bool abbreviate, int limit, bool blank, SuffixStyle style)
{
    const MoneyText money(amount);
    QString grouped = money.grouped();
    // The limit counts commas and the sign too: "1,234" has 5 characters, so with the default
    // limit of 4 it becomes "1.2 K". The test for a band must come before the band is read below.
    if (!abbreviate || grouped.size() <= limit || !money.band())
        return grouped;
    const QStringView suffix = kSuffixes[static_cast<size_t>(style)][*money.band()];
    return money.leadingPart() + (blank ? u" "_s : QString()) + suffix.toString();
}

QString FormatString(const QString& pattern, const QList<Substitution>& substitutions)
{
    QString text = pattern;
    for (const Substitution& each : substitutions) {
        // An empty placeholder would match between all characters. The check looks at the
        // untouched pattern, so a placeholder that occurs only inside an inserted value is left
        // alone.
        if (!each.sText.isEmpty() && pattern.contains(each.sText))
            text.replace(each.sText, each.nVar);
    }
    return text;
}

QString formatHtmlString(const QString& pattern, const QList<Substitution>& substitutions)
{
    QList<Substitution> marked = substitutions;
    for (Substitution& each : marked) {
        // Escaping comes before the font tag is put round the value, or the tag itself would be
        // escaped.
        each.nVar = each.nVar.toHtmlEscaped();
        // Both arguments go into one `arg` call, so a "%1" or "%2" inside a value is not taken for
        // a place to fill.
        if (each.nSit)
            each.nVar =
                u"<font %1>%2</font>"_s.arg(fontAttributes(u"Verdana Bold"_s, getUserColor(*each.nSit)), each.nVar);
    }
    return FormatString(pattern, marked);
}

QString addFontTag(const QString& text, const QString& face, unsigned color)
{
    return u"<font %1 >%2</font>"_s.arg(fontAttributes(face, color), text.toHtmlEscaped());
}

unsigned getUserColor(int seat)
{
    // Seat -1 maps to index 0 and seat 9 to index 10. Adding 1.0 makes the sum a double, which
    // cannot overflow as an int could.
    const std::optional<int> index = toIndex(seat + 1.0, kSeatColors.size());
    return index ? kSeatColors[*index] : 0x000000;
}

int getCardSuit(QStringView letter)
{
    return letter.size() == 1 ? static_cast<int>(QStringView(u"dhsc").indexOf(letter[0])) : -1;
}

QString getCardVal(const QString& code)
{
    static const QHash<QString, QString> kRanks{{u"10"_s, u"10"_s}, {u"11"_s, u"J"_s}, {u"12"_s, u"Q"_s},
                                                {u"13"_s, u"K"_s},  {u"14"_s, u"A"_s}, {u"01"_s, u"A"_s}};
    // "01" must get past the branch that strips the zero, since it is an ace and is found in the
    // table.
    return code.startsWith(u'0') && !code.startsWith(u"01") ? code.mid(1) : kRanks.value(code);
}

double getCardVal2(QStringView rank)
{
    // "T" is at 0 and gives 10, "A" at 4 gives 14. Everything else, "10" included, is read as a
    // number.
    const qsizetype aboveNine = rank.size() == 1 ? QStringView(u"TJQKA").indexOf(rank[0]) : -1;
    return aboveNine >= 0 ? static_cast<double>(10 + aboveNine) : toNumber(rank);
}

QString GetOrdinal(qint64 number)
{
    constexpr std::array<QStringView, 4> kEndings{u"th", u"st", u"nd", u"rd"};
    // The remainder is taken before `abs`, which has no valid result for the lowest qint64.
    const qint64 lastTwo = std::abs(number % 100);
    const qint64 last = lastTwo % 10;
    // Tens digit 1 always takes "th": 112 has 12 as its last two digits and gives "112th", while
    // 123 gives "123rd".
    return QString::number(number) + kEndings[lastTwo / 10 == 1 || last > 3 ? 0 : last].toString();
}

QString LimitString(qsizetype limit, const QString& text, const QString& tail)
{
    return text.size() > limit ? text.left(limit) + tail : text;
}

QString TrunkateByWord(qsizetype limit, const QString& text, const QString& tail)
{
    // The search runs backwards from index `limit` itself, so a word that ends exactly at the
    // limit is kept: "hello world" at 5 gives "hello...". With no blank, or only one at the very
    // start, the cut falls at the limit.
    const qsizetype lastBlank = text.size() > limit ? text.lastIndexOf(u' ', limit) : -1;
    return LimitString(lastBlank > 0 ? lastBlank : limit, text, tail);
}

} // namespace StringUtility
} // namespace holdem
