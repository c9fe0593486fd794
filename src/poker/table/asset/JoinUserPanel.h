#pragma once

#include "platform/scene/Node.h"
#include "poker/table/TableModel.h"

namespace holdem {

class PokerButton;
class ScrollSystem;

/// A list of friends, or of network contacts, from which the player picks one whose table to join.
class JoinUserPanel : public Node {
    Q_OBJECT

public:
    JoinUserPanel(const TableModel& model, JoinList list);

    /// Fills the rows again from the model; the pick survives.
    void populate();
    void showRefreshButton(bool shown);

signals:
    void tabClicked();
    void refreshPressed();
    void joinPressed(const holdem::UserPresence& contact);
    void closePressed();

private:
    void buildBack();
    void pick(const Node& row, const QString& qid);
    void join();

    const TableModel& model_;
    JoinList list_;
    ScrollSystem* scroller_;
    PokerButton* refreshButton_;
    PokerButton* joinButton_;
    QString sSelectedQid_;
};

} // namespace holdem
