#pragma once

// Gradients for boxes. Each spans whatever it fills, and its end colours go on beyond their ratios.

#include <QBrush>
#include <QColor>
#include <QList>

namespace holdem {

struct GradientStop {
    QColor color;
    int ratio = 0; ///< 0 to 255
};

/// `rotation` is in degrees, clockwise: 0 runs from left to right, 90 from top to bottom.
QBrush linearFill(const QList<GradientStop>& stops, double rotation = 90);
QBrush radialFill(const QList<GradientStop>& stops);

} // namespace holdem
