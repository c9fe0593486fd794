#pragma once

#include "platform/core/Timer.h"
#include "platform/scene/Raster.h"

namespace holdem {

/// An SVG drawing. Its `viewBox` is its place and size in units, so "-27 -38 54 76" is centred on the origin.
///
/// A drawing with `animate` or `animateTransform` elements (see SvgAnimation.h) plays while it is shown.
class Art : public Raster {
public:
    Art() = default;
    /// "tableView/chip" names assets/modules/tableView/chip.svg.
    explicit Art(const QString& name);

    void setArt(const QString& name);
    /// Shows a drawing given as its bytes. False, leaving the node empty, when they are no SVG or refer to other files.
    bool setSvg(const QByteArray& svg);
    /// Stretches the drawing over `rect`.
    void setRect(const QRectF& rect);
    /// The colour of whatever the drawing paints in "currentColor".
    void setColor(const QColor& color);

    /// The length of one round of the animation; zero for a still drawing.
    Milliseconds duration() const { return duration_; }
    void play();
    /// Holds the animation where it is.
    void stop() { stopAt(time_); }
    /// Holds the animation at that moment.
    void stopAt(Milliseconds time);
    bool isPlaying() const { return playing_; }

private:
    void render(QPainter& painter) override;
    void redraw();
    void updateTimer();

    QByteArray svg_;
    size_t identity_ = 0;
    QRectF rect_;
    QColor color_;
    Milliseconds duration_{0};
    Milliseconds time_{0};
    bool playing_ = false;
    QMetaObject::Connection whenShown_;
    Timer timer_;
};

} // namespace holdem
