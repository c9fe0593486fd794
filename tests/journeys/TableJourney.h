#pragma once

#include "journeys/Journey.h"

namespace holdem {

/// A journey to table 5, "Opal" (blinds 100 and 200), in a house without house players and without fees.
/// No hand starts there until `deal`.
class TableJourney : public Journey {
protected:
    static constexpr int kTable = 5;

    explicit TableJourney(house::Options options = {.housePlayers = false, .feePercent = 0});

    /// Sends the poker client's game connection to that local port in place of the house's.
    void routeGameThrough(quint16 port);
    /// Logs in and goes to the table.
    void goToTable();
    /// From the lobby.
    void joinTable(const QString& name = u"Opal"_s);
    void sit(int seat, house::Chips buyIn);
    /// Clicks a button of the table's corner menu.
    void chooseOption(const QString& button);
    /// Lets the house deal, and waits for the first turn.
    void deal();
    /// Waits until that seat is to act.
    void awaitTurn(int seat);
    /// Waits for that seat's turn and acts for it in the house, then lets the client take the move in.
    void actAt(int seat, house::Action action);
    /// Gives the viewer the moment that he takes to see the table before he clicks: each of the three above ends with
    /// it, since the betting panel takes no click straight after it has turned between buttons and boxes, nor one that
    /// comes so soon after the last at its place that it is the second of a double click.
    void look();

    house::Dealer& dealer() { return house.dealer(kTable); }
    QString chipsAt(int seat) { return driver().textOf(u"dp%1.chipsTF"_s.arg(seat)); }
    /// The viewer's actions as the house received them: "c 200", "r 600", "f -1".
    QStringList actions() const;
};

} // namespace holdem
