/*
 * Keeps each figure as one path for both drawing and hit testing, rebuilt by `reshape()` when
 * geometry or outline changes. A rectangle is also remembered as such, since its path depends on
 * the pen's width.
 */
#include "platform/scene/Shape.h"

#include "platform/scene/Theme.h"

#include <QPainter>

namespace holdem {
namespace {

double halfWidth(const QPen& pen)
{
    // A pen with no line still reports a width, 1 by default.
    return pen.style() == Qt::NoPen ? 0 : pen.widthF() / 2;
}

} // namespace

Shape::Shape(const QRectF& rect, const QBrush& fill, double radius, const QPen& outline)
    : fill_(fill), outline_(outline)
{
    setRect(rect, radius);
}

Shape::Shape(const QPainterPath& path, const QBrush& fill, const QPen& outline) : fill_(fill), outline_(outline)
{
    setPath(path);
}

void Shape::setRect(const QRectF& rect, double radius)
{
    rect_ = rect;
    radius_ = radius;
    reshape();
}

void Shape::setEllipse(const QRectF& rect)
{
    QPainterPath ellipse;
    ellipse.addEllipse(rect);
    setPath(ellipse);
}

void Shape::setPath(const QPainterPath& path)
{
    // Otherwise `reshape()` would overwrite the new path with the old rectangle.
    rect_.reset();
    path_ = path;
    reshape();
}

void Shape::setFill(const QBrush& fill)
{
    if (std::exchange(fill_, fill) != fill)
        update();
}

void Shape::setOutline(const QPen& outline)
{
    if (std::exchange(outline_, outline) != outline)
        reshape();
}

void Shape::reshape()
{
    const double edge = halfWidth(outline_);
    if (rect_) {
        const QRectF inner = rect_->adjusted(edge, edge, -edge, -edge);
        // For 100 by 40, radius 30 and a pen of 2, this is min(29, 49, 19) = 19.
        const double radius = std::min({radius_ - edge, inner.width() / 2, inner.height() / 2});
        path_.clear();
        path_.addRoundedRect(inner, radius, radius);
    }
    // A rectangle's outline already lies inside it; a path's straddles the edge, reaching half the
    // pen's width beyond.
    setContentRect(rect_.value_or(path_.boundingRect().adjusted(-edge, -edge, edge, edge)));
}

void Shape::paintContent(QPainter& painter)
{
    painter.setBrush(fill_);
    painter.setPen(outline_);
    if (rect_ && radius_ <= 0 && outline_.style() == Qt::NoPen)
        painter.drawRect(*rect_);
    else
        painter.drawPath(path_);
}

Panel::Panel(const QRectF& rect, Kind kind) : Shape(rect, theme::kPanel, theme::kPanelRadius, QPen(theme::kOutline, 1))
{
    if (kind == Kind::Floating)
        setShadow(theme::kPopupShadow);
}

// Hides the base's version, whose default radius of 0 would square the corners.
void Panel::setRect(const QRectF& rect)
{
    Shape::setRect(rect, theme::kPanelRadius);
}

} // namespace holdem
