#pragma once

// What the decoders share. A reply in list form has its command at 0, as a rule its room at 1, and its values from 2.

#include "platform/core/UrlEscape.h"
#include "platform/core/Value.h"
#include "poker/records/Seats.h"

#include <QList>

#include <algorithm>
#include <limits>
#include <optional>
#include <type_traits>

namespace holdem::replies {

inline constexpr qsizetype kFirstValue = 2;

// The runs of the lists about a table: a player of the table's state, a winner of a pot, a hand shown in an all-in,
// a stack.
inline constexpr qsizetype kValuesPerPlayer = 29;
inline constexpr qsizetype kValuesPerWinner = 8;
inline constexpr qsizetype kValuesPerHand = 5;
inline constexpr qsizetype kValuesPerStack = 3;
/// The entries of a table's jackpot pay table.
inline constexpr qsizetype kPayRates = 15;

/// The most values, at any depth, that a message about one table can use: its header and that of a list in it, a run
/// of the widest record and a winner for each seat, each seat's jackpot, the pots and the pay table; twice over, to
/// spare. A server may send any number more; they are no news of this table, and the codec does not read them.
inline constexpr qsizetype kMostTableValues =
    2 * (2 * kFirstValue + kSeatCount * (kValuesPerPlayer + kValuesPerWinner + 1) + kPotCount + kPayRates);

/// A list seen from one of its positions on. Past the list's end it gives absent values.
class Run {
public:
    Run(const Value& list, qsizetype start) : list_(list), start_(start) {}

    const Value& operator[](qsizetype offset) const { return list_[start_ + offset]; }

private:
    const Value& list_;
    qsizetype start_;
};

/// One entry for each run of `length` values from position `first` on, at most `most` of them; the last run may be
/// cut short. Runs past the last entry taken are never looked at.
template <class Read>
auto readRuns(const Value& list, qsizetype first, qsizetype length, Read read,
              qsizetype most = std::numeric_limits<qsizetype>::max())
{
    QList<std::invoke_result_t<Read, Run>> entries;
    for (qsizetype start = first; start < list.size() && entries.size() < most; start += length)
        entries.append(read(Run(list, start)));
    return entries;
}

/// A list about one table: one run for each seat at most, be it a player, a hand, a stack or a winner of a pot. A
/// server may send any number more; they are no news of this table.
template <class Read>
auto readSeatRuns(const Value& list, qsizetype first, qsizetype length, Read read)
{
    return readRuns(list, first, length, read, kSeatCount);
}

/// The texts of a list about one table, one for each seat at most.
inline QStringList readSeatTexts(const Value& list)
{
    return readSeatRuns(list, 0, 1, [](Run run) { return run[0].toText(); });
}

/// The numbers from position `first` on, at most `count` of them and never more than the list holds.
inline QList<double> readNumbers(const Value& list, qsizetype first,
                                 double count = std::numeric_limits<double>::infinity())
{
    QList<double> numbers;
    for (qsizetype position = first; position < list.size() && static_cast<double>(numbers.size()) < count; ++position)
        numbers.append(list[position].toNumber());
    return numbers;
}

/// The amounts of a table's pots from position `first` on: at most `count`, and no more than a table has pots.
inline QList<double> readPots(const Value& list, qsizetype first,
                              double count = std::numeric_limits<double>::infinity())
{
    return readNumbers(list, first, std::min<double>(count, kPotCount));
}

/// A seat or pot number as the server gave it; not-a-number when the value holds no number at all: absent, null, a
/// flag, an empty text or one that is no number. Every form sends seats as texts at times, and "" must not be seat 0.
inline double readPlace(const Value& value)
{
    const bool holdsNumber = value.isNumber() || (value.isText() && !value.toText().trimmed().isEmpty());
    return holdsNumber ? value.toNumber() : kNaN;
}

/// The seat 0 to 8 that the value names; `kNoSeat` for anything else, so that it indexes nothing.
inline int readSeat(const Value& value)
{
    return seatIndex(readPlace(value)).value_or(kNoSeat);
}

/// The seat of an order to sit down: 0 to 8, or `kNoSeat` for the server's -1, which leaves the seat to the server.
/// Nothing for any other value: that order cannot be followed.
inline std::optional<int> readSeatOrAny(const Value& value)
{
    const double place = readPlace(value);
    return place == kNoSeat ? std::optional(kNoSeat) : seatIndex(place);
}

/// The pot 0 to 7 that the value names when the main pot is numbered `mainPot`; `kNoPot` for anything else.
inline int readPot(const Value& value, double mainPot)
{
    return potIndex(readPlace(value) - mainPot).value_or(kNoPot);
}

/// For the few texts where absent means something else than empty.
inline std::optional<QString> optionalText(const Value& value)
{
    return value.isPresent() ? std::optional(value.toText()) : std::nullopt;
}

/// The most values that a decoder makes of a JSON text in a reply. What it reads of one is some dozens.
inline constexpr qsizetype kMostJsonValues = 1'024;

/// The longest JSON text of a reply, escaped: room for as many values as a decoder makes, each of dozens of characters
/// once escaped. What a server sends is a few hundred.
inline constexpr qsizetype kMostJsonTextLength = 64 * kMostJsonValues;

/// The JSON value in a percent-escaped text; null when it does not parse or is longer than any a decoder can use.
inline Value readEscapedJson(const Value& text)
{
    // Judged by its length before any of it is copied: a text of megabytes would be unescaped, turned into UTF-8 and
    // bracketed, each a copy of its whole, for a parser that gives up within its first few hundred kilobytes.
    const QString escaped = text.toText();
    if (escaped.size() > kMostJsonTextLength)
        return nullptr;
    // The brackets let a bare number or text through the parser, which wants an object or an array.
    const Value wrapped = Value::parseJson('[' + urlUnescape(escaped).toUtf8() + ']', kMostJsonValues);
    return wrapped.size() == 1 ? wrapped[0] : Value(nullptr);
}

/// An absent list reads as empty, but anything else in a list's place spoils the whole reply.
template <class... Values>
bool listsOrAbsent(const Values&... values)
{
    return ((values.isCollection() || !values.isPresent()) && ...);
}

} // namespace holdem::replies
