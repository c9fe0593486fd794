#pragma once

#include "poker/table/TableModel.h"

#include <QObject>

#include <array>

namespace holdem {

class Chicklet;
class Node;
class WinPanel;

/// The word for an action such as "fold" or "allin"; nothing for a keyword that is no action.
std::optional<QString> actionWord(const Langs& langs, const QString& action);

/// The nine seats and their win panels. It lives as long as one table is shown, and empties its layers when it ends.
/// Seats are valid indexes.
class ChickletController : public QObject {
    Q_OBJECT

public:
    /// Shows the model's players, and the free seats that the viewer may take.
    ChickletController(const TableModel& model, Node& seatCont, Node& winCont);
    ~ChickletController() override;

    Chicklet& seat(int index) const { return *seats_[index]; }
    WinPanel& winPanel(int index) const { return *winPanels_[index]; }

    /// Offers every seat without a player, or blanks them all.
    void showAvailableSits(bool offered);
    /// Shows the word for an action in place of the player's name; an unknown keyword shows as it is.
    void setPlayerAction(int index, const QString& action);
    /// Brings the name back and hides the win panel.
    void resetSitAction(int index);
    void resetSitActions();
    /// Empties the seat: blank if it is the viewer's, free to be taken otherwise.
    void clearSit(int index);

signals:
    void sitPressed(int seat);
    void vipBadgePressed();

private:
    const TableModel& model_;
    Node& seatCont_;
    Node& winCont_;
    std::array<Chicklet*, kSeatCount> seats_{};
    std::array<WinPanel*, kSeatCount> winPanels_{};
};

} // namespace holdem
