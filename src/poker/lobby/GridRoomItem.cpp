/*
 * Copies a room's values into a grid row and turns them into column texts on request. The
 * constructor fills either the cash fields or the tournament fields, and `text` looks at
 * `isCashTable` to answer for the matching kind. Buy-ins go through `gridComma` for their
 * thousands separators; the other numbers are shown as `shownNumber` gives them.
 */
#include "poker/lobby/GridRoomItem.h"

#include "platform/core/Literals.h"
#include "poker/records/RoomItem.h"
#include "toolkit/format/MoneyText.h"

#include <cmath>

namespace holdem {
namespace {

// The order decides: a closed table shows "Close" even if it can be rented, and a rentable one
// shows its owner once it is taken.
QString cashStatus(const RoomItem& room)
{
    if (!room.isOpen())
        return u"Close"_s;
    if (!room.isRentable())
        return u"Open"_s;
    return room.isFree() ? u"Available"_s : room.tabowner;
}

} // namespace

GridRoomItem::GridRoomItem(const RoomItem& room, bool cashTable)
    : isCashTable(cashTable), Room(room.roomName), ID(room.id), NO(room.no), sitPlayers(room.players),
      maxPlayers(room.maxPlayers), Jackpot(room.jackpot)
{
    if (cashTable) {
        Status = cashStatus(room);
        Min = room.minBuyin();
        Max = room.maxBuyin;
        smallBlind = room.smallBlind;
        bigBlind = room.bigBlind;
    } else {
        Status = room.status ? u"Running"_s : u"Register"_s;
        entryFee = room.entryFee;
        hostFee = room.hostFee;
    }
}

QString GridRoomItem::text(QStringView field) const
{
    if (field == u"NO")
        return shownNumber(NO);
    if (field == u"ID")
        return shownNumber(ID);
    if (field == u"Room")
        return Room;
    if (field == u"Players")
        return shownNumber(sitPlayers) + u" / "_s + shownNumber(maxPlayers);
    if (field == u"Jackpot")
        return shownNumber(Jackpot);
    if (field == u"Status")
        return Status;
    // Tournament rows end here, so "Min", "Max" and "Stakes" stay empty for them and do not show
    // the zeros of the unused fields.
    if (!isCashTable)
        return field == u"Fee" ? shownNumber(entryFee) + u" + "_s + shownNumber(hostFee) : QString();
    if (field == u"Min")
        return gridComma(Min);
    // This column shows the whole range, as in "1,000 / 20,000".
    if (field == u"Max")
        return gridComma(Min) + u" / "_s + gridComma(Max);
    if (field == u"Stakes")
        return shownNumber(smallBlind) + u" / "_s + shownNumber(bigBlind);
    return {};
}

QString GridRoomItem::gridComma(double value)
{
    QString text = shownNumber(value);
    // Infinity and NaN have no digits to group.
    if (!std::isfinite(value))
        return text;

    qsizetype wholeEnd = text.indexOf(u'.');
    if (wholeEnd < 0)
        wholeEnd = text.size();
    else
        text = text.leftJustified(wholeEnd + 3, u'0', true);

    // Steps over the minus sign, so -123456 becomes "-123,456" and not "-,123,456".
    const qsizetype firstDigit = value < 0 ? 1 : 0;
    // Works from right to left, so an inserted comma does not shift the places still to come:
    // 1234567 gets one at 4, then one at 1, and becomes "1,234,567".
    for (qsizetype at = wholeEnd - 3; at > firstDigit; at -= 3)
        text.insert(at, u',');
    return text;
}

} // namespace holdem
