/*
 * Reads a table's record from comma-separated text by position, and keeps its player list.
 * `fromText` turns short texts away before the constructor assigns the fields, and `prizes` and
 * `status` are then derived from the raw values.
 */
#include "poker/records/RoomItem.h"

#include "platform/core/Literals.h"

#include <QRegularExpression>

namespace holdem {
namespace {

/// Up to and including the prizes.
constexpr qsizetype kFewestValues = 14;

double leadingNumber(const QString& text)
{
    // Takes the number at the start and drops what follows, so "12abc" is read as 12.
    static const QRegularExpression number(uR"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)"_s);
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? toNumber(match.capturedView()) : kNaN;
}

} // namespace

RoomItemPtr RoomItem::fromText(const QString& text)
{
    const QStringList values = text.split(u',');
    return values.size() >= kFewestValues ? std::make_shared<RoomItem>(values) : nullptr;
}

RoomItem::RoomItem(const QStringList& values)
{
    const auto number = [&values](qsizetype position) {
        // Only 14 values are assured, so positions 14 to 21 may be missing; the check keeps the
        // index within the list.
        return position < values.size() ? toNumber(values[position]) : kNaN;
    };
    roomName = values.value(0);
    id = number(1);
    users = number(2);
    maxUsers = number(3);
    players = number(4);
    smallBlind = number(5);
    bigBlind = number(6);
    gameType = values.value(7);
    entryFee = number(8);
    hostFee = number(9);
    maxBuyin = number(10);
    maxPlayers = number(11);
    jackpot = number(12);
    _prizes = values.value(13);
    _status = numberText(leadingNumber(values.value(14)));
    tableType = values.value(15);
    gid = number(16);
    lastPot = number(17);
    no = number(18);
    tabowner = values.value(19);
    pubId = number(20);
    expDate = values.value(21);

    prizes = _prizes.split(u'/');
    status = _status != u"0";
}

void RoomItem::refresh(const QStringList& namesAndChips)
{
    playersList.clear();
    // With an odd count the last name gets empty chips, since `value` tolerates a position past
    // the end.
    for (qsizetype position = 0; position < namesAndChips.size(); position += 2)
        playersList.append({namesAndChips[position], namesAndChips.value(position + 1)});
}

QDate RoomItem::expiryDate() const
{
    const QStringView text = expDate;
    // In "2010-02-6" the last part simply yields "6".
    return {toWhole(text.left(4)), toWhole(text.mid(5, 2)), toWhole(text.mid(8, 2))};
}

} // namespace holdem
