#pragma once

#include "platform/core/Convert.h"
#include "platform/core/Literals.h"

#include <QList>
#include <QString>

#include <optional>

namespace holdem {

/// One placeholder of a template, such as "%chips%", and what takes its place.
struct Substitution {
    Substitution(QString placeholder, QString value, std::optional<int> seat = {});
    Substitution(QString placeholder, double value, std::optional<int> seat = {});

    QString sText;
    QString nVar;
    std::optional<int> nSit; ///< `formatHtmlString` writes the value in this seat's colour
};

/// Amounts as text, templates, seat colours and card codes.
namespace StringUtility {

enum class SuffixStyle {
    None,
    Letter, ///< K, M, B, T
    Word,   ///< K, Million, Billion, Trillion
    Short,  ///< K, Mil, Bil, Tril
};

/// "1,234,567", or when abbreviated and longer than `limit` characters "1.2 M". Money is cut, never rounded up.
/// What is no number gives "0".
QString StringToMoney(Amount amount, bool abbreviate = false, int limit = 4, bool blank = true,
                      SuffixStyle style = SuffixStyle::Letter);

/// Fills in the placeholders, in the order given. The values go in as they are.
QString FormatString(const QString& pattern, const QList<Substitution>& substitutions);
/// The same for a template that is markup: the values are escaped.
QString formatHtmlString(const QString& pattern, const QList<Substitution>& substitutions);
/// Markup that shows the plain `text` in that face and colour.
QString addFontTag(const QString& text, const QString& face, unsigned color = 0);

/// The colour 0xRRGGBB of a name at that seat; 9 and -1 are two greys, anything else is black.
unsigned getUserColor(int seat);

/// "d", "h", "s", "c" give 0 to 3; anything else -1.
int getCardSuit(QStringView letter);
/// The rank to show for a two-digit code: "05" gives "5", "11" "J", "01" and "14" "A"; empty when there is none.
QString getCardVal(const QString& code);
/// The rank 2 to 14 of a character from "2" to "A"; not-a-number for another letter.
double getCardVal2(QStringView rank);

/// "1st", "12th", "23rd".
QString GetOrdinal(qint64 number);
/// A text longer than `limit` is cut there and gets the tail.
QString LimitString(qsizetype limit, const QString& text, const QString& tail);
/// Like `LimitString`, but cuts between words where it can.
QString TrunkateByWord(qsizetype limit, const QString& text, const QString& tail = u"..."_s);

} // namespace StringUtility
} // namespace holdem
