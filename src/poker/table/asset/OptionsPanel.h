#pragma once

#include "platform/scene/Node.h"

namespace holdem {

class Button;
class Panel;
struct TableModel;

/// The menu behind the table's corner button: back to the lobby, stand up, and update a rented table.
/// A click anywhere else closes it.
class OptionsPanel : public Node {
    Q_OBJECT

public:
    OptionsPanel();

    /// Labels the buttons and shows those that the table and the viewer's place at it call for.
    void setTable(const TableModel& model);
    void showStandButton(bool shown);

signals:
    void leavePressed();
    void standPressed();
    void updatePressed();

private:
    void arrange();

    Panel* plate_;
    Button* leaveButton_;
    Button* standButton_;
    Button* updateButton_;
};

} // namespace holdem
