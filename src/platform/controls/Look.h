#pragma once

// The plates that controls are drawn on, in each of their states.

#include <QBrush>
#include <QColor>
#include <QRectF>

class QPainter;

namespace holdem {

struct ControlState {
    bool enabled = true;
    bool hovered = false;
    bool pressed = false;
    bool focused = false;
};

/// How much of its opacity a disabled control keeps.
inline constexpr double kDisabledOpacity = 0.4;

enum class ButtonKind {
    Plain,
    Gold, ///< the one main action of a screen
    Fold,
    Call,
    Link, ///< no plate
};

/// The colours of a button.
struct ButtonFace {
    QBrush fill;
    QColor outline;
    QColor ink; ///< label and icon
    QColor focusRing;

    static ButtonFace of(ButtonKind kind);
    /// Draws the plate, focus ring included, inside `rect`.
    void paint(QPainter& painter, const QRectF& rect, double radius, ControlState state) const;
};

/// The ground of an input or a list.
enum class Surface {
    Well,  ///< dark, under light text
    Paper, ///< light, under black text
    Bare,  ///< nothing: the owner draws the ground
};

QColor inkOn(Surface surface);
QColor mutedInkOn(Surface surface);
void paintSurface(QPainter& painter, const QRectF& rect, Surface surface, ControlState state = {});

/// A rounded rectangle whose outline, if it has a valid colour, lies inside `rect`.
void paintPlate(QPainter& painter, const QRectF& rect, double radius, const QBrush& fill, const QColor& outline = {},
                double outlineWidth = 1);

/// The theme's corner radius, made smaller for a low control.
double controlRadius(const QRectF& rect);

} // namespace holdem
