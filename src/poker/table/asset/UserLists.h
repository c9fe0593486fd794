#pragma once

#include "platform/scene/Node.h"
#include "poker/table/TableModel.h"

namespace holdem {

/// The room's users, each with a mark that a click sets or clears to mute that user's chat.
/// The rows grow upwards from the origin.
class MuteList : public Node {
    Q_OBJECT

public:
    MuteList(const QString& title, const TableModel& model);

signals:
    void muteChanged(const QString& qid, holdem::MuteAction action);
    /// The pointer left the list, or clicked beside its rows.
    void dismissed();
};

/// The names of those who wait for a seat.
class WaitList : public Node {
public:
    explicit WaitList(const QStringList& names);
};

} // namespace holdem
