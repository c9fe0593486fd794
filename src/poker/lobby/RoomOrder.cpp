#include "poker/lobby/RoomOrder.h"

#include "platform/core/Literals.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace holdem {
namespace {

using Row = GridRoomItem;
using Numbers = std::vector<double Row::*>;

/// A field that a kind of row lacks is 0 in all of them, so one chain serves cash tables and tournaments.
struct Chain {
    QString Row::*text = nullptr; ///< Compared first, in the direction asked for.
    Numbers asked;                ///< Next, in that direction too.
    Numbers falling;              ///< Then these, greatest first, and last the table's number, smallest first.
};

const QHash<QString, Chain>& chains()
{
    constexpr auto seated = &Row::sitPlayers, seats = &Row::maxPlayers, big = &Row::bigBlind, small = &Row::smallBlind,
                   entry = &Row::entryFee, host = &Row::hostFee, max = &Row::Max, min = &Row::Min;
    static const QHash<QString, Chain> table{
        {u"NO"_s, {.asked = {&Row::NO}}},
        {u"Room"_s, {.text = &Row::Room}},
        {u"Players"_s, {.asked = {seated, seats}, .falling = {big, small, entry, host, max, min}}},
        {u"Fee"_s, {.asked = {entry, host}, .falling = {seated, seats}}},
        {u"Stakes"_s, {.asked = {big, small}, .falling = {seated, seats, max, min}}},
        {u"Min"_s, {.asked = {min, max}, .falling = {seated, seats, big, small, entry, host}}},
        {u"Max"_s, {.asked = {max, min}, .falling = {seated, seats, big, small, entry, host}}},
        {u"Status"_s, {.text = &Row::Status, .falling = {seated, seats, entry, host, max, min}}},
        {u"Jackpot"_s, {.asked = {&Row::Jackpot}, .falling = {seated, seats, entry, host, max, min}}},
    };
    return table;
}

/// Below, at or above 0, by the first of the fields in which the rows differ.
int compare(const Row& left, const Row& right, const Numbers& fields)
{
    for (const auto field : fields) {
        if (numberLess(left.*field, right.*field))
            return -1;
        if (numberLess(right.*field, left.*field))
            return 1;
    }
    return 0;
}

bool comesBefore(const Row& left, const Row& right, const Chain& chain, bool descending)
{
    int order = chain.text ? (left.*chain.text).compare(right.*chain.text) : 0;
    if (order == 0)
        order = compare(left, right, chain.asked);
    if (order != 0)
        return descending ? order > 0 : order < 0;
    if (chain.falling.empty())
        return false;
    order = compare(left, right, chain.falling);
    return order != 0 ? order > 0 : numberLess(left.NO, right.NO);
}

} // namespace

void sortRooms(QList<GridRoomItem>& rows, const QString& field, bool descending)
{
    const auto chain = chains().find(field);
    if (chain == chains().end())
        return;
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Row& left, const Row& right) { return comesBefore(left, right, *chain, descending); });
}

} // namespace holdem
