/*
 * Keeps at most one value chosen among buttons that add themselves to a group when constructed.
 * The group stores no value of its own but reads it from the buttons, and only `choose`, reached
 * by click or arrow key, emits `changed`.
 */
#include "platform/controls/RadioButton.h"

#include "platform/scene/Theme.h"

namespace holdem {

std::optional<int> RadioGroup::value() const
{
    // Entries may be null and are skipped, here and in the loops below.
    for (const RadioButton* button : buttons_) {
        if (button && button->isSelected())
            return button->value();
    }
    return std::nullopt;
}

void RadioGroup::setValue(int value)
{
    for (RadioButton* button : buttons_) {
        // A value that no button has clears them all.
        if (button)
            button->showSelected(button->value() == value);
    }
}

void RadioGroup::choose(int value)
{
    if (this->value() == value)
        return;
    setValue(value);
    emit changed(value);
}

void RadioGroup::chooseNeighbour(RadioButton* from, int step)
{
    // Steps past hidden and disabled buttons and stops at either end without wrapping round.
    for (qsizetype index = buttons_.indexOf(from) + step; index >= 0 && index < buttons_.size(); index += step) {
        RadioButton* button = buttons_[index];
        if (button && button->isShown() && button->isEnabled()) {
            button->takeFocus();
            choose(button->value());
            return;
        }
    }
}

RadioButton::RadioButton(RadioGroup& group, int value, const QString& label, const QRectF& rect)
    : Choice(label, rect), value_(value)
{
    group.buttons_.append(this);
    // With the group as context, the connection ends when the group is destroyed, so the captured
    // reference is not used after that.
    connect(this, &Node::clicked, &group, [this, &group] { group.choose(value_); });
    connect(this, &Node::keyPressed, &group, [this, &group](const KeyEvent& event) {
        if (event.key != Qt::Key_Up && event.key != Qt::Key_Down)
            return;
        event.stop();
        group.chooseNeighbour(this, event.key == Qt::Key_Up ? -1 : 1);
    });
}

void RadioButton::paintContent(QPainter& painter)
{
    paintMark(painter, kMarkSize / 2);
    // Taking 5 off each side of the 16 wide mark leaves 6, which a radius of 3 makes a round dot.
    if (isSelected())
        paintPlate(painter, markRect().adjusted(5, 5, -5, -5), 3, theme::kOnGold);
}

} // namespace holdem
