/*
 * Draws a push button as a painted plate with a content node above it that holds the label and an
 * optional icon. Setters that affect the layout store their value and call restyle(), which works
 * out font, widths, positions and opacity afresh from size, kind and state. The radius concerns
 * the plate alone and needs just a repaint.
 */
#include "platform/controls/Button.h"

#include "platform/scene/Art.h"
#include "platform/scene/Text.h"

#include <QFontMetricsF>

#include <algorithm>

namespace holdem {
namespace {

constexpr double kIconGap = 6;

} // namespace

// `txt_` is created inside `content_`, so `content_` must stay declared before it.
Button::Button(const QString& label, const QRectF& rect, ButtonKind kind)
    : kind_(kind), content_(add(u"content"_s)), txt_(content_->add<Text>(u"txt"_s, label))
{
    // Leaves the pointer to the button itself instead of its label or icon.
    content_->setPointerEnabled(false);
    setRect(rect);
}

void Button::setRect(const QRectF& rect)
{
    place(rect);
    restyle();
}

void Button::setKind(ButtonKind kind)
{
    kind_ = kind;
    restyle();
}

void Button::setRadius(double radius)
{
    radius_ = radius;
    update();
}

void Button::setLabel(const QString& label)
{
    txt_->setText(label);
    restyle();
}

QString Button::label() const
{
    return txt_->text();
}

void Button::setLabelSize(double size)
{
    labelSize_ = size;
    restyle();
}

void Button::setIcon(const QString& art, double size)
{
    if (!icon_)
        icon_ = content_->add<Art>(u"icon"_s);
    icon_->setArt(art);
    // Centred on y = 0, so restyle() can place the icon at half the button's height whatever its
    // size.
    icon_->setRect({0, -size / 2, size, size});
    iconSize_ = size;
    restyle();
}

void Button::paintContent(QPainter& painter)
{
    ButtonFace::of(kind_).paint(painter, contentRect(), radius_.value_or(controlRadius(contentRect())), state());
}

TextStyle Button::labelStyle() const
{
    const double height = contentRect().height();
    // A button 36 high gets size 13; a size given to setLabelSize() overrides these steps.
    TextStyle style{.size = labelSize_.value_or(height >= 50   ? 17
                                                : height >= 40 ? 15
                                                : height >= 30 ? 13
                                                               : 12),
                    .color = ButtonFace::of(kind_).ink,
                    .weight = QFont::DemiBold,
                    .align = Align::Center};
    if (!isEnabled() && kind_ == ButtonKind::Gold)
        style.color = theme::kText; // dark ink is lost on the faded plate
    if (kind_ == ButtonKind::Link) {
        style.size = labelSize_.value_or(12);
        style.weight = QFont::Medium;
        style.underline = state().hovered;
    }
    return style;
}

void Button::restyle()
{
    const QRectF& rect = contentRect();
    const TextStyle style = labelStyle();
    // The padding is a twelfth of the width up to 8, so a button 48 wide keeps 4 on each side.
    const double padding = kind_ == ButtonKind::Link ? 0 : std::min(8.0, rect.width() / 12);
    // The gap counts only when there is text beside the icon.
    const double iconRoom = !icon_ ? 0 : label().isEmpty() ? iconSize_ : iconSize_ + kIconGap;
    double labelWidth = std::max(0.0, rect.width() - 2 * padding - iconRoom);
    // With an icon the label box shrinks to its text, so that both are centred as one group. At
    // width 120, icon 16 and text 40, the icon starts at 29 and the label at 51. Without an icon
    // the box keeps the full padded width and the alignment centres the text.
    if (icon_)
        labelWidth = std::min(labelWidth, QFontMetricsF(style.font()).horizontalAdvance(label()));
    const double left = (rect.width() - iconRoom - labelWidth) / 2;

    txt_->setStyle(style);
    txt_->setBox({left + iconRoom, 0, labelWidth, rect.height()}, Text::Overflow::Shrink);
    if (icon_) {
        icon_->setPos(left, rect.height() / 2);
        icon_->setColor(style.color);
    }
    // A pressed button's content moves down by 1 while the plate stays.
    content_->setY(state().pressed ? 1 : 0);
    content_->setOpacity(isEnabled() ? 1 : kind_ == ButtonKind::Gold ? 0.7 : kDisabledOpacity);
    update();
}

} // namespace holdem
