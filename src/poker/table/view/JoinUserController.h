#pragma once

#include "poker/table/TableModel.h"

#include <QObject>

namespace holdem {

class JoinUserPanel;
class Node;

/// The panels from which the player could join a contact's table. They are kept current, and no control shows them.
/// It lives as long as one table is shown, and empties its layer when it ends.
class JoinUserController : public QObject {
    Q_OBJECT

public:
    JoinUserController(const TableModel& model, Node& joinCont);
    ~JoinUserController() override;

    /// Has the panel filled again: at once while it is shown, else when it next is.
    void updateJoinUserList(JoinList list);
    void showRefreshButton(JoinList list, bool shown);
    /// Shows the panels, or hides them when they show.
    void showPanels();

signals:
    void refreshPressed(holdem::JoinList list);
    void joinPressed(const holdem::UserPresence& contact);

private:
    struct Tab {
        JoinUserPanel* panel = nullptr; ///< Only a viewer of network 1 has the networks' panel.
        bool stale = false;
    };

    void addPanel(const TableModel& model, JoinList list, const QString& name);
    Tab& tabOf(JoinList list) { return tabs_[static_cast<size_t>(list)]; }
    void fillStalePanels();

    Node& cont_;
    std::array<Tab, 2> tabs_;
};

} // namespace holdem
