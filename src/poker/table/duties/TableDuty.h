#pragma once

#include "poker/core/ClientContext.h"

#include <QString>

namespace holdem {

class TableController;
class TableView;
struct Request;
struct TableModel;

/// Base of the table controller's collaborators. They are called only while a table is set up, but for those that say
/// otherwise.
class TableDuty {
public:
    TableDuty(TableController& controller, const ClientContext& context)
        : table(controller), pgData(context.pgData), pControl(context.pControl), pcmConnect_(context.pcmConnect)
    {
    }

protected:
    TableModel& model() const;
    TableView& view() const;
    void send(const Request& request) const;
    void playSound(const QString& handler) const;
    /// Counts one step of following a friend. The counts ended in 2010.
    void reportFriendStep(const QString& name) const;

    TableController& table;
    PokerGlobalData& pgData;
    PokerControl& pControl;

private:
    PokerConnectionManager& pcmConnect_;
};

} // namespace holdem
