/*
 * Moves a child node up behind a clipped window, with the scroll bar holding the only copy of the
 * position. Wheel steps, bar moves and changes of size or height all end in `setScrollPosition`,
 * which lets the bar clamp, moves the content and then calls `viewChanged`.
 */
#include "platform/controls/ScrollPane.h"

#include <cmath>

namespace holdem {

ScrollView::ScrollView(const QRectF& rect)
    : window_(add(u"window"_s)), scrolled_(window_->add(u"content"_s)), bar_(add<ScrollBar>(u"scrollBar"_s))
{
    setRect(rect);
    connect(bar_, &ScrollBar::moved, this, &ScrollView::setScrollPosition);
    connect(this, &Node::wheeled, this, [this](const PointerEvent& event) {
        if (maxScrollPosition() <= 0)
            return;
        event.stop();
        setScrollPosition(scrollPosition() - event.wheelSteps * wheelStep_);
    });
}

void ScrollView::setRect(const QRectF& rect)
{
    setPos(rect.topLeft());
    setContentRect({{}, rect.size()});
    window_->setClip(contentRect());
    bar_->placeIn(contentRect());
    setContentHeight(contentHeight_);
}

void ScrollView::setScrollPosition(double position)
{
    bar_->setValue(std::round(position));
    // Reads the position back, because the bar may have clamped it.
    scrolled_->setY(-scrollPosition());
    viewChanged();
}

void ScrollView::setContentHeight(double height)
{
    contentHeight_ = height;
    // Rounded up, so that whole positions reach the very end. Content shorter than the view gives
    // a negative number, which the bar takes as 0.
    bar_->setRange(size().height(), std::ceil(height - size().height()));
    setScrollPosition(scrollPosition());
}

} // namespace holdem
