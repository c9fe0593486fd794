#pragma once

#include "platform/core/Convert.h"
#include "platform/scene/Node.h"
#include "poker/table/TableModel.h"

#include <array>
#include <optional>

namespace holdem {

class CheckBox;
class PressGuard;

/// Check boxes that choose like radio buttons, except that a click on the chosen one leaves none chosen.
class CheckGroup : public Node {
    Q_OBJECT

public:
    /// The chosen box, counted from 0 in the order they were added.
    std::optional<int> whichChecked() const;
    /// Leaves no box chosen, and reports nothing.
    void clearChecks();

signals:
    /// The player clicked a box.
    void choiceChanged();

protected:
    void addBox(const QString& name, const QRectF& rect);
    CheckBox& box(int index) const { return *boxes_.at(index); }

private:
    std::vector<CheckBox*> boxes_;
};

/// The three pre-action boxes: what to do when the viewer's turn comes.
class PrebetControl : public CheckGroup {
public:
    PrebetControl();

    void setLabels(const QString& check, const QString& callAny, const QString& checkFold);
    std::optional<PreAction> action() const;
};

/// The three sizes of the jackpot side bet.
class BetjackControl : public CheckGroup {
public:
    BetjackControl();

    /// The boxes have changed by themselves: the press that is down on them, if any, ticks and unticks nothing at its
    /// release. So does one that is down as they come or go.
    void dropPress();

    /// Labels the boxes with three amounts separated by ",".
    void setBoxesText(const QString& amounts);
    /// 1 to 3, or -1 when no box is ticked.
    int selection() const { return whichChecked() ? *whichChecked() + 1 : -1; }
    /// What the ticked box bets, as its label reads: not-a-number when no box is ticked or its label is no number.
    Amount chosenBet() const { return whichChecked() ? bets_.at(*whichChecked()) : kNaN; }

private:
    std::array<Amount, 3> bets_{kNaN, kNaN, kNaN};
    PressGuard* pressGuard_;
};

} // namespace holdem
