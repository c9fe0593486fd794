#pragma once

#include "platform/scene/Shape.h"
#include "toolkit/draw/Fill.h"

namespace holdem {

/// A filled rectangle, by default centred on its origin.
class Box : public Node {
public:
    /// `corner` is the width of the ellipse that rounds a corner: twice the radius.
    Box(double width, double height, const QBrush& fill = Qt::black, bool centered = true, double corner = 0,
        const QPen& outline = Qt::NoPen);

    Shape* const backing;
};

/// A backing shape that can be drawn anew.
class ComplexBox : public Node {
public:
    struct Form {
        enum class Type { Rect, RoundRect, Complex, Ellipse };

        Type type = Type::Rect;
        double corners = 0;                    ///< RoundRect: twice the radius
        double ul = 0, ur = 0, ll = 0, lr = 0; ///< Complex: the radius of each corner
    };

    ComplexBox(double width, double height, const QBrush& fill, const Form& form, bool centered = false,
               const QPen& outline = Qt::NoPen);

    /// A box that has once been centred keeps that offset.
    void updateGraphics(double width, double height, const QBrush& fill, const Form& form, bool centered = false,
                        const QPen& outline = Qt::NoPen);

    Shape* const backing;
};

namespace AutoTriangle {

/// A triangle that points to the right, with its left edge on x = 0.
std::unique_ptr<Shape> make(const QColor& color, int size = 6);

} // namespace AutoTriangle
} // namespace holdem
