/*
 * Runs a menu of three buttons that pass their clicks on as signals. setTable() takes labels and
 * visibility from the model and ends in arrange(), which stacks the visible buttons and fits the
 * plate around them.
 */
#include "poker/table/asset/OptionsPanel.h"

#include "platform/controls/Button.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Stage.h"
#include "poker/table/TableModel.h"

namespace holdem {
namespace {

constexpr QPointF kCorner{10, 44};
constexpr QRectF kButton{0, 0, 128, 34};
constexpr double kGap = 8;

} // namespace

OptionsPanel::OptionsPanel()
{
    // Added first, so that it lies beneath the plate and the buttons and leaves the buttons their
    // clicks.
    connect(add<Shape>(u"panelBack"_s, Stage::kRect), &Node::clicked, this, [this] { hide(); });
    plate_ = add<Panel>({}, QRectF(), Panel::Kind::Floating);
    // Leaving and standing up change the table under the menu, so those two close it; Update opens a form over it.
    const auto addButton = [this](const QString& name, void (OptionsPanel::*signal)(), bool closes) {
        auto* button = add<Button>(name, QString(), kButton);
        connect(button, &Node::clicked, this, [this, signal, closes] {
            if (closes) {
                hide();
            }
            emit(this->*signal)();
        });
        return button;
    };
    leaveButton_ = addButton(u"leaveButton"_s, &OptionsPanel::leavePressed, true);
    standButton_ = addButton(u"standButton"_s, &OptionsPanel::standPressed, true);
    updateButton_ = addButton(u"updateButton"_s, &OptionsPanel::updatePressed, false);
    updateButton_->setLabel(u"Update Table"_s);
    hide();
}

void OptionsPanel::setTable(const TableModel& model)
{
    leaveButton_->setLabel(model.langs["l_lobby"]);
    standButton_->setLabel(model.langs["l_stand"]);
    updateButton_->setVisible(model.room->isRentable() && !model.room->isFree());
    // This comes last because it ends in arrange(), which reads the visibility of all three
    // buttons.
    showStandButton(model.viewerUser() && model.nTourneyId <= -1 && model.room->gameType != u"Tournament");
}

void OptionsPanel::showStandButton(bool shown)
{
    standButton_->setVisible(shown);
    arrange();
}

void OptionsPanel::arrange()
{
    QPointF next = kCorner + QPointF(kGap, kGap);
    for (Button* button : {leaveButton_, standButton_, updateButton_}) {
        // Asked relative to the panel, since isVisible() would be false for every button while the
        // menu itself is hidden.
        if (button->isVisibleTo(this)) {
            button->setPos(next);
            next.ry() += kButton.height() + kGap;
        }
    }
    // The last gap added to y becomes the bottom margin: three buttons bring y from 52 to 178, for
    // a plate of 144 by 134.
    plate_->setRect({kCorner, next + QPointF(kButton.width() + kGap, 0)});
}

} // namespace holdem
