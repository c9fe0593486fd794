/*
 * Converts a hand's strength to and from text with one category digit and five two-digit ranks.
 */
#include "poker/records/HandCode.h"

namespace holdem {
namespace {

constexpr qsizetype kTextLength = 11;

QChar digit(int value)
{
    return QChar(u'0' + value);
}

} // namespace

std::optional<HandCode> HandCode::fromText(QStringView text)
{
    if (text.isEmpty() || text.front() < u'0' || text.front() > u'9')
        return std::nullopt;

    HandCode code{static_cast<HandCategory>(text.front().digitValue())};
    qsizetype position = 1;
    for (int& rank : code.ranks) {
        // Past the end `mid` is empty and reads as 0, so "114" gives a pair with ranks 14, 0, 0,
        // 0, 0.
        rank = text.mid(position, 2).toUShort();
        position += 2;
    }
    return code;
}

QString HandCode::toText() const
{
    // The buffer starts uninitialized, so the writes below must fill all 11 places: 1 + 5 × 2.
    QString text(kTextLength, Qt::Uninitialized);
    QChar* out = text.data();
    *out++ = digit(static_cast<int>(category));
    for (const int rank : ranks) {
        *out++ = digit(rank / 10);
        *out++ = digit(rank % 10);
    }
    return text;
}

} // namespace holdem
