/*
 * Builds the basic shapes that frames and headers are drawn with. The two box classes each keep
 * one backing shape as a child and centre it by moving that child, so the node's own position
 * stays free for the caller. `ComplexBox` sends its constructor through `updateGraphics`, so first
 * drawing and redrawing take the same path.
 */
#include "toolkit/draw/Box.h"

namespace holdem {
namespace {

// Runs clockwise from the end of the left edge. With `ul` 8 on a rectangle at 0, 0 it starts at
// (0, 8) and the first arc ends at (8, 0). A radius of 0 leaves a square corner. The left edge is
// drawn by closing the path.
QPainterPath withCorners(const QRectF& rect, const ComplexBox::Form& form)
{
    const auto [left, top, right, bottom] = std::tuple(rect.left(), rect.top(), rect.right(), rect.bottom());
    QPainterPath path({left, top + form.ul});
    path.arcTo(left, top, 2 * form.ul, 2 * form.ul, 180, -90);
    path.lineTo(right - form.ur, top);
    path.arcTo(right - 2 * form.ur, top, 2 * form.ur, 2 * form.ur, 90, -90);
    path.lineTo(right, bottom - form.lr);
    path.arcTo(right - 2 * form.lr, bottom - 2 * form.lr, 2 * form.lr, 2 * form.lr, 0, -90);
    path.lineTo(left + form.ll, bottom);
    path.arcTo(left, bottom - 2 * form.ll, 2 * form.ll, 2 * form.ll, 270, -90);
    path.closeSubpath();
    return path;
}

} // namespace

Box::Box(double width, double height, const QBrush& fill, bool centered, double corner, const QPen& outline)
    : backing(add<Shape>(u"backing"_s, QRectF(0, 0, width, height), fill, corner / 2, outline))
{
    if (centered)
        backing->setPos(-width / 2, -height / 2);
}

ComplexBox::ComplexBox(double width, double height, const QBrush& fill, const Form& form, bool centered,
                       const QPen& outline)
    : backing(add<Shape>(u"backing"_s))
{
    updateGraphics(width, height, fill, form, centered, outline);
}

void ComplexBox::updateGraphics(double width, double height, const QBrush& fill, const Form& form, bool centered,
                                const QPen& outline)
{
    const QRectF rect(0, 0, width, height);
    backing->setFill(fill);
    backing->setOutline(outline);
    switch (form.type) {
    case Form::Type::Rect:
        backing->setRect(rect);
        break;
    case Form::Type::RoundRect:
        backing->setRect(rect, form.corners / 2);
        break;
    case Form::Type::Complex:
        backing->setPath(withCorners(rect, form));
        break;
    case Form::Type::Ellipse:
        backing->setEllipse(rect);
        break;
    }
    if (centered)
        backing->setPos(-width / 2, -height / 2);
}

std::unique_ptr<Shape> AutoTriangle::make(const QColor& color, int size)
{
    QPainterPath path;
    // A new path starts at (0, 0), which is the first corner. Dividing by 2.0 keeps the tip in the
    // middle for odd sizes: 5 gives 2.5.
    path.lineTo(size, size / 2.0);
    path.lineTo(0, size);
    path.closeSubpath();
    return std::make_unique<Shape>(path, color);
}

} // namespace holdem
