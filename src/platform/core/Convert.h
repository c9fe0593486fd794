#pragma once

// The one set of conversions between texts, numbers and whole numbers. None of them looks at the locale.

#include <QDateTime>
#include <QString>

#include <limits>
#include <optional>

namespace holdem {

/// A number of chips or coins. Exact for every whole amount up to 2^53; not-a-number when the server sent no number.
using Amount = double;

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// Reads a decimal number; blanks around it, a sign, a fraction and an exponent are allowed.
/// An empty text is 0, and any other text is not-a-number.
double toNumber(QStringView text);

/// Cuts the fraction off and wraps to 32 bits. Not-a-number and the infinities give 0. Never for amounts.
int toWhole(double number);
int toWhole(QStringView text);

/// The port that the text names, read as `toWhole` reads it but never wrapped: 0, which no connection takes, when
/// the number is outside 1 to 65535.
int toPort(QStringView text);

/// The number as an index below `count`; nothing when it is outside, has a fraction or is not a number.
std::optional<int> toIndex(double number, qsizetype count);

/// Reads plain digits, with an optional "-", without any rounding; nothing when the text is not that or does not fit.
std::optional<qint64> toExactInteger(QStringView text);

/// The shortest decimal text that reads back as the number: no exponent, no "-0"; "NaN" and "Infinity" as words.
QString numberText(double number);

/// The text in lower case, as `QString::toLower` gives it. A text of ASCII alone, as most chat is, goes without the
/// Unicode tables, which take many times as long over a long line.
QString lowerCase(const QString& text);

/// The text, or, when it has more than `most` characters, its first ones and "…", `most` in all: less by one where
/// the cut would part the halves of a surrogate pair. `most` is at least 2.
QString shortened(const QString& text, qsizetype most);

/// The nearest whole number, halves going upward: -2.5 gives -2.
double nearest(double number);

/// A strict order for sorting, with not-a-number below every number.
bool numberLess(double left, double right);

/// The form "Sat Feb 6 14:05:09 GMT+0700 2010", with English names.
QString dateText(const QDateTime& time);

} // namespace holdem
