#pragma once

#include <QColor>

#include <optional>

class QImage;

namespace holdem {

/// A blurred silhouette behind a node or, when `inner`, along the inside of its edge. At distance 0 it is a glow.
struct Shadow {
    QColor color = QColor(0, 0, 0);
    double alpha = 1;
    double blur = 4; ///< the width of the soft edge
    double distance = 0;
    double angle = 90;   ///< degrees, clockwise from the right: 90 falls straight down
    double strength = 1; ///< above 1 hardens the edge
    bool inner = false;

    bool operator==(const Shadow&) const = default;
};

/// Blends every pixel towards a colour: 0 leaves it, 1 replaces it.
struct Tint {
    QColor color = QColor(0, 0, 0);
    double amount = 0;

    bool operator==(const Tint&) const = default;
};

/// What is done to the picture of a node and its children. The result is kept until something in them changes, so
/// moving, turning or fading a filtered node costs no more than moving a pixmap.
struct Filters {
    Tint tint;
    double blur = 0;
    std::optional<Shadow> glow;
    std::optional<Shadow> shadow;

    /// How far the result reaches beyond the node.
    double margin() const;
    /// Filters a premultiplied picture that has `scale` pixels to the unit and leaves `margin()` free all round.
    void apply(QImage& picture, double scale) const;

    bool operator==(const Filters&) const = default;
};

} // namespace holdem
