#pragma once

#include "platform/scene/Node.h"

#include <QBrush>
#include <QPen>

namespace holdem {

/// One filled and outlined figure. It takes the pointer inside the figure, even when the fill is transparent.
class Shape : public Node {
public:
    Shape() = default;
    /// A rectangle with round corners. Its outline lies inside `rect`, so it is sharp on whole units.
    explicit Shape(const QRectF& rect, const QBrush& fill = Qt::NoBrush, double radius = 0,
                   const QPen& outline = Qt::NoPen);
    Shape(const QPainterPath& path, const QBrush& fill, const QPen& outline = Qt::NoPen);

    void setRect(const QRectF& rect, double radius = 0);
    void setEllipse(const QRectF& rect);
    void setPath(const QPainterPath& path);
    void setFill(const QBrush& fill);
    void setOutline(const QPen& outline);

    const QBrush& fill() const { return fill_; }
    const QPainterPath& path() const { return path_; }

protected:
    void paintContent(QPainter& painter) override;
    bool contentContains(QPointF point) const override { return path_.contains(point); }

private:
    void reshape();

    std::optional<QRectF> rect_;
    double radius_ = 0;
    QPainterPath path_;
    QBrush fill_ = Qt::NoBrush;
    QPen outline_ = Qt::NoPen;
};

/// The theme's plate for a group of controls; a floating one casts a popup's shadow.
class Panel : public Shape {
public:
    enum class Kind { Flat, Floating };

    explicit Panel(const QRectF& rect, Kind kind = Kind::Flat);
    void setRect(const QRectF& rect);
};

} // namespace holdem
