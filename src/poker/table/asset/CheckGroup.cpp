/*
 * Keeps groups of check boxes in which at most one stays ticked. A toggle clears the whole group,
 * restores the toggled box and then emits choiceChanged, so listeners find the choice settled. The
 * derived controls lay out their boxes and give meaning to the index: one reads it as a PreAction,
 * the other pairs it with a bet amount.
 */
#include "poker/table/asset/CheckGroup.h"

#include "platform/controls/CheckBox.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "platform/scene/Theme.h"
#include "poker/table/asset/PressGuard.h"

#include <algorithm>

namespace holdem {

std::optional<int> CheckGroup::whichChecked() const
{
    const auto chosen = std::ranges::find_if(boxes_, &CheckBox::isSelected);
    return chosen != boxes_.end() ? std::optional(static_cast<int>(chosen - boxes_.begin())) : std::nullopt;
}

void CheckGroup::clearChecks()
{
    for (CheckBox* each : boxes_)
        each->setSelected(false);
}

void CheckGroup::addBox(const QString& name, const QRectF& rect)
{
    CheckBox* added = boxes_.emplace_back(add<CheckBox>(name, QString(), rect));
    connect(added, &CheckBox::toggled, this, [this, added](bool selected) {
        // This clears the toggled box as well, so its new state is put back next: ticking leaves
        // it alone ticked, unticking leaves none.
        clearChecks();
        added->setSelected(selected);
        emit choiceChanged();
    });
}

PrebetControl::PrebetControl()
{
    // Check/Fold lies where Fold appears and Call Any where Call does, so that the panel keeps its places.
    for (int index = 0; const QString& name : {u"cb1"_s, u"cb3"_s, u"cb4"_s}) {
        // The boxes run from right to left: index 0 lies at x = 264, index 2 at 0.
        const QRectF plate(132 * (2 - index), 0, 120, 54);
        add<Shape>({}, plate, theme::kWell, theme::kControlRadius, QPen(theme::kOutline));
        addBox(name, plate.adjusted(12, 0, -4, 0));
        box(index++).setLabelStyle(theme::kStrong);
    }
}

void PrebetControl::setLabels(const QString& check, const QString& callAny, const QString& checkFold)
{
    for (int index = 0; const QString& label : {check, callAny, checkFold})
        box(index++).setLabel(label);
}

std::optional<PreAction> PrebetControl::action() const
{
    // The index is cast directly, so the order of the boxes must match the enumerators of
    // PreAction.
    return whichChecked() ? std::optional(static_cast<PreAction>(*whichChecked())) : std::nullopt;
}

BetjackControl::BetjackControl()
{
    // The amounts are what a hand's side bet costs, and the caption says so: alone they would read as the jackpot.
    add<Text>(u"caption"_s, u"JACKPOT BET"_s, theme::kCaption.sized(9), QRectF(0, 0, 80, 12));
    for (int index = 0; index < 3; ++index)
        addBox(u"bj%1"_s.arg(index + 1), {0, 14 + 24.0 * index, 80, 23});
    // The guard covers the boxes without the caption: from 14 down to the third box's end at 14 +
    // 48 + 23 = 85.
    pressGuard_ = add<PressGuard>(u"pressGuard"_s, *this, QRectF(0, 14, 80, 71));
}

void BetjackControl::dropPress()
{
    pressGuard_->dropPress();
}

void BetjackControl::setBoxesText(const QString& amounts)
{
    const QStringList labels = amounts.split(u',');
    for (int index = 0; index < 3; ++index) {
        box(index).setLabel(labels.value(index));
        // With "5,10" the third box gets an empty label and NaN as its bet; a fourth amount would
        // be ignored.
        bets_.at(index) = labels.value(index).isEmpty() ? kNaN : toNumber(labels.value(index));
    }
}

} // namespace holdem
