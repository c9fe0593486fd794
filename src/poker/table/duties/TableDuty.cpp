/*
 * Gives the duties short ways to reach the table's model and view, send requests, play sounds and
 * count steps.
 */
#include "poker/table/duties/TableDuty.h"

#include "poker/core/PokerControl.h"
#include "poker/protocol/PokerConnectionManager.h"
#include "poker/table/TableController.h"

namespace holdem {

TableModel& TableDuty::model() const
{
    // Fetched on each call and dereferenced untested, so the controller must have a model by then;
    // the same goes for the view.
    return *table.ptModel();
}

TableView& TableDuty::view() const
{
    return *table.ptView();
}

void TableDuty::send(const Request& request) const
{
    pcmConnect_.sendMessage(request);
}

void TableDuty::playSound(const QString& handler) const
{
    emit table.playSoundOnce(handler);
}

void TableDuty::reportFriendStep(const QString& name) const
{
    pControl.TrackingHit({.name = name, .month = 1, .day = 1, .year = 2010, .text = name});
}

} // namespace holdem
