#pragma once

#include "platform/scene/Node.h"

namespace holdem {

class Text;
struct RoomItem;

/// The table's name and blinds, the number of the running period, and the end of a rental when it is near.
class TableInfo : public Node {
public:
    TableInfo();

    /// Shows a table, with no period yet.
    void setTable(const RoomItem& room, bool showBlinds);
    void updateBlinds(const RoomItem& room);
    void updateExpiry(const RoomItem& room);
    void setPeriod(const QString& period);

private:
    Text* tableTf_;
    Text* txtblind_;
    Text* blindsTf_;
    Text* periodeTf_;
    Text* dateoutTf_;
};

} // namespace holdem
