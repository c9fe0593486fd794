/*
 * Turns presses and drags on a vertical strip into a value between 0 and `maximum_`, and paints
 * the thumb from the same geometry that the pointer is tested against. User input goes through
 * `press` and `drag`, which emit `moved`; `setRange` and `setValue` emit nothing, so an owner can
 * set the value from its own handler without a loop.
 */
#include "platform/controls/ScrollBar.h"

#include "platform/scene/Theme.h"

#include <algorithm>

namespace holdem {

ScrollBar::ScrollBar()
{
    setFocusable(false);
    setPointerCursor(Qt::ArrowCursor);
    hide();

    connect(this, &Node::pressed, this, [this](const PointerEvent& event) { press(mapFromScene(event.stagePos).y()); });
    connect(this, &Node::dragged, this, [this](const PointerEvent& event) { drag(mapFromScene(event.stagePos).y()); });
    connect(this, &Node::dragEnded, this, [this] { grip_.reset(); });
}

void ScrollBar::placeIn(const QRectF& view)
{
    place({view.right() - kWidth, view.top(), kWidth, view.height()});
}

void ScrollBar::setSurface(Surface surface)
{
    surface_ = surface;
    update();
}

void ScrollBar::setRange(double page, double maximum)
{
    // At least 1, so that `thumb` does not divide by zero when `maximum_` is 0.
    page_ = std::max(1.0, page);
    maximum_ = std::max(0.0, maximum);
    setVisible(maximum_ > 0);
    // Clamps the old value again, since the range may have shrunk.
    setValue(value_);
}

void ScrollBar::setValue(double value)
{
    value_ = std::clamp(value, 0.0, maximum_);
    update();
}

QRectF ScrollBar::track() const
{
    return contentRect().adjusted(3, 4, -3, -4);
}

QRectF ScrollBar::thumb() const
{
    constexpr double kShortest = 24;
    const QRectF all = track();
    // On a track 200 high, a page of 100 and a maximum of 300 give a length of 200 * 100 / 400 =
    // 50, and a value of 150 puts the thumb 75 down. The lower bound is 24, or half of a track
    // shorter than 48.
    const double length = std::max(all.height() * page_ / (page_ + maximum_), std::min(kShortest, all.height() / 2));
    const double fraction = maximum_ > 0 ? value_ / maximum_ : 0;
    return {all.x(), all.y() + (all.height() - length) * fraction, all.width(), length};
}

void ScrollBar::press(double y)
{
    const QRectF held = thumb();
    if (y >= held.top() && y <= held.bottom()) {
        grip_ = y - held.top();
        return;
    }
    grip_.reset();
    setValue(value_ + (y < held.top() ? -page_ : page_));
    emit moved(value_);
}

void ScrollBar::drag(double y)
{
    const double travel = track().height() - thumb().height();
    // A press beside the thumb pages and leaves `grip_` empty, so the drag that follows it moves
    // nothing.
    if (!grip_ || travel <= 0)
        return;
    // The inverse of `thumb`. Taking off the grip keeps the thumb from jumping to the pointer, and
    // `setValue` clamps what lies beyond the track.
    setValue((y - *grip_ - track().top()) / travel * maximum_);
    emit moved(value_);
}

void ScrollBar::paintContent(QPainter& painter)
{
    const unsigned ink = surface_ == Surface::Paper ? 0x23190A : 0xC9D6E2;
    const double radius = track().width() / 2;
    paintPlate(painter, track(), radius, rgb(ink, 0.08));
    paintPlate(painter, thumb(), radius, grip_ ? theme::kGoldBottom : rgb(ink, state().hovered ? 0.6 : 0.38));
}

} // namespace holdem
