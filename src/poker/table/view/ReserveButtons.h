#pragma once

#include "platform/scene/Node.h"
#include "poker/table/TableModel.h"

namespace holdem {

class PokerButton;

/// The table's controls that are built and kept current but never shown: the friends button, the error report, the
/// password change and the sound switch.
class ReserveButtons : public Node {
    Q_OBJECT

public:
    explicit ReserveButtons(const TableModel& model);

    /// The friends button looks pressed while the friends panel is open.
    void showSelectorOpen(bool open);
    /// Brings the friends button's count and badge in line with the model after that list has changed.
    void refreshJoinButton(JoinList list);
    void showMuted(bool muted);

signals:
    void friendNetPressed();
    void reportPressed();
    void soundMutePressed();

private:
    const TableModel& model_;
    PokerButton* joinButton_;
    Node* muteGfx_;
};

} // namespace holdem
