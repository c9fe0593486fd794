/*
 * Implements a selectable mark with a label, and the check box built on it. Choice keeps the flag,
 * lays out the label and paints the mark; CheckBox adds a tick and flips the flag on a click. A
 * change of the flag goes through showSelected() to restyle(), which CheckBox extends.
 */
#include "platform/controls/CheckBox.h"

#include "platform/scene/Art.h"
#include "platform/scene/Text.h"

#include <QFontMetricsF>

#include <cmath>

namespace holdem {

Choice::Choice(const QString& label, const QRectF& rect)
    : size_(rect.size()), label_(add<Text>(u"label"_s, label, theme::kBody.sized(12)))
{
    place(rect);
    fitLabel();
}

void Choice::setLabel(const QString& label)
{
    label_->setText(label);
    fitLabel();
}

QString Choice::label() const
{
    return label_->text();
}

void Choice::setLabelStyle(const TextStyle& style)
{
    label_->setStyle(style);
    fitLabel();
}

void Choice::fitLabel()
{
    constexpr double kLabelX = kMarkSize + 6;
    double width = size_.width();
    // A width of 0 or less asks for a fit to the text. Rounding up and adding 1 keeps the label
    // from being shrunk over a fraction.
    if (width <= 0) {
        const double textWidth = std::ceil(QFontMetricsF(label_->style().font()).horizontalAdvance(label()));
        width = label().isEmpty() ? kMarkSize : kLabelX + textWidth + 1;
    }
    // Without text a fitted width is the mark alone, which would make the label's width -6; hence
    // the lower limit of 0.
    label_->setBox({kLabelX, 0, std::max(0.0, width - kLabelX), size_.height()}, Text::Overflow::Shrink);
    setContentRect({0, 0, width, size_.height()});
}

void Choice::showSelected(bool selected)
{
    // Emits no signal, so code can set the mark without causing toggled().
    selected_ = selected;
    restyle();
}

QRectF Choice::markRect() const
{
    // Rounding down keeps the mark on whole coordinates: 5 to spare gives 2, not 2.5.
    return {0, std::floor((size_.height() - kMarkSize) / 2), kMarkSize, kMarkSize};
}

void Choice::paintMark(QPainter& painter, double radius)
{
    const ButtonFace off{theme::kWell, theme::kMarkOutline, theme::kText, theme::kGold};
    (selected_ ? ButtonFace::of(ButtonKind::Gold) : off).paint(painter, markRect(), radius, state());
}

void Choice::restyle()
{
    label_->setOpacity(isEnabled() ? 1 : kDisabledOpacity);
    update();
}

// While the base is being constructed, restyle() resolves to Choice's own version, so `tick_` is
// not used before it is set.
CheckBox::CheckBox(const QString& label, const QRectF& rect) : Choice(label, rect)
{
    auto* tick = add<Art>(u"tick"_s, u"common/check"_s);
    tick->setColor(theme::kOnGold);
    tick->setPos(markRect().center());
    tick->setPointerEnabled(false);
    tick->hide();
    tick_ = tick;

    connect(this, &Node::clicked, this, [this] {
        // The flag changes before the signal, so listeners that ask isSelected() get the new
        // state.
        showSelected(!isSelected());
        emit toggled(isSelected());
    });
}

void CheckBox::restyle()
{
    tick_->setVisible(isSelected());
    // The base dims the label and requests the repaint that shows the changed mark.
    Choice::restyle();
}

} // namespace holdem
