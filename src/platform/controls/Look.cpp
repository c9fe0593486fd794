/*
 * Holds the colours of the controls and paints their grounds. Buttons go through `ButtonFace`,
 * inputs and lists through `paintSurface`, and both end in `paintPlate`, which changes the
 * painter's pen, brush and render hint without restoring them. Those two therefore save and
 * restore the painter around it.
 */
#include "platform/controls/Look.h"

#include "platform/scene/Theme.h"

#include <QPainter>

#include <algorithm>

namespace holdem {

ButtonFace ButtonFace::of(ButtonKind kind)
{
    using namespace theme;
    switch (kind) {
    case ButtonKind::Gold:
        return {verticalGradient(kGoldTop, kGoldBottom), {}, kOnGold, rgb(0xFFFFFF)};
    case ButtonKind::Fold:
        return {kFold, rgb(0x9A343F), kText, kGold};
    case ButtonKind::Call:
        return {kCall, rgb(0x259A6C), kText, kGold};
    case ButtonKind::Link:
        return {Qt::NoBrush, {}, kGold, kGold};
    case ButtonKind::Plain:
        break;
    }
    // `Plain` ends here, as would a value outside the enumeration.
    return {kControl, kControlOutline, kText, kGold};
}

void ButtonFace::paint(QPainter& painter, const QRectF& rect, double radius, ControlState state) const
{
    painter.save();
    // Multiplied, so a fade already set on the painter is kept.
    if (!state.enabled)
        painter.setOpacity(painter.opacity() * kDisabledOpacity);
    paintPlate(painter, rect, radius, fill, outline);
    // A face without a fill, such as `Link`, gets no shading, which would make a plate appear.
    // Pressed darkens and takes precedence over hovered, which lightens.
    if (fill.style() != Qt::NoBrush && (state.pressed || state.hovered)) {
        const double light = ink.lightnessF() < 0.5F ? 0.22 : 0.09; // a bright plate needs more to show a change
        paintPlate(painter, rect, radius, state.pressed ? rgb(0x000000, 0.22) : rgb(0xFFFFFF, light));
    }
    if (state.focused)
        paintPlate(painter, rect, radius, Qt::NoBrush, focusRing, 2);
    painter.restore();
}

QColor inkOn(Surface surface)
{
    return surface == Surface::Paper ? theme::kInk : theme::kText;
}

QColor mutedInkOn(Surface surface)
{
    return surface == Surface::Paper ? rgb(0x6B675E) : rgb(0x73828F);
}

void paintSurface(QPainter& painter, const QRectF& rect, Surface surface, ControlState state)
{
    if (surface == Surface::Bare)
        return;
    const bool paper = surface == Surface::Paper;
    const QColor outline = state.focused ? theme::kGold : state.hovered ? rgb(0x5A6E80) : theme::kOutline;
    painter.save();
    if (!state.enabled)
        painter.setOpacity(painter.opacity() * kDisabledOpacity);
    paintPlate(painter, rect, controlRadius(rect), paper ? theme::kPaper : theme::kWell, outline,
               paper && state.focused ? 2 : 1);
    painter.restore();
}

void paintPlate(QPainter& painter, const QRectF& rect, double radius, const QBrush& fill, const QColor& outline,
                double outlineWidth)
{
    // A pen straddles its path, so the path moves in by half the pen's width. With an outline of
    // 2, a rectangle of 100 by 30 is traced at 98 by 28 and the stroke ends at its edge. The
    // radius shrinks by the same 1 to keep the outer corner as asked.
    const double inset = outline.isValid() ? outlineWidth / 2 : 0;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outline.isValid() ? QPen(outline, outlineWidth) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
}

double controlRadius(const QRectF& rect)
{
    // A control 16 high gets a radius of at most 4.
    return std::min(theme::kControlRadius, rect.height() / 4);
}

} // namespace holdem
