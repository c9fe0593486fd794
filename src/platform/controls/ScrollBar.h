#pragma once

#include "platform/controls/Control.h"

namespace holdem {

/// A slim vertical bar whose thumb shows which part of something long is in view. It hides while everything fits.
class ScrollBar : public Control {
    Q_OBJECT

public:
    static constexpr double kWidth = 12;

    ScrollBar();

    /// Stands along the right edge of `view`, inside it.
    void placeIn(const QRectF& view);
    void setSurface(Surface surface);
    /// `page` is how much is in view, `maximum` the greatest value, both in the owner's unit.
    void setRange(double page, double maximum);
    double maximum() const { return maximum_; }
    double value() const { return value_; }
    void setValue(double value);

signals:
    /// The user moved the thumb.
    void moved(double value);

protected:
    void paintContent(QPainter& painter) override;

private:
    QRectF track() const;
    QRectF thumb() const;
    void press(double y);
    void drag(double y);

    Surface surface_ = Surface::Well;
    double page_ = 1;
    double maximum_ = 0;
    double value_ = 0;
    std::optional<double> grip_; ///< where the thumb is held, from its top
};

} // namespace holdem
