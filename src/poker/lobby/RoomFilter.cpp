#include "poker/lobby/RoomFilter.h"

#include "platform/core/FlashCookie.h"
#include "platform/core/Literals.h"

namespace holdem {
namespace {

const QString kEmptyKey = u"bHideEmptyTables"_s;
const QString kFullKey = u"bHideFullTables"_s;
const QString kRunningKey = u"bHideRunningTables"_s;

} // namespace

RoomFilter RoomFilter::load(const FlashCookie& store)
{
    const RoomFilter fresh;
    return {.hideEmpty = store.GetValue(kEmptyKey, fresh.hideEmpty).toFlag(),
            .hideFull = store.GetValue(kFullKey, fresh.hideFull).toFlag(),
            .hideRunning = store.GetValue(kRunningKey, fresh.hideRunning).toFlag()};
}

void RoomFilter::save(const FlashCookie& store, DisplayMode mode) const
{
    store.SetValue(kEmptyKey, hideEmpty);
    if (mode == DisplayMode::Tournament)
        store.SetValue(kRunningKey, hideRunning);
    else if (mode != DisplayMode::Shootout)
        store.SetValue(kFullKey, hideFull);
}

QList<GridRoomItem> RoomFilter::apply(QList<GridRoomItem> rows) const
{
    rows.removeIf([this](const GridRoomItem& row) {
        // Asked this way round, a count that is no number hides the row.
        const bool hasPlayers = row.sitPlayers > 0;
        const bool hasFreeSeat = row.sitPlayers < row.maxPlayers;
        if (hideEmpty && !hasPlayers)
            return true;
        return row.isCashTable ? hideFull && !hasFreeSeat : hideRunning && row.Status == u"Running";
    });
    return rows;
}

} // namespace holdem
