/*
 * Moves a content node behind a clipping window and keeps up to two bars in step with it. The
 * content's position runs from 0 at the start to minus the excess at the end. Steps from the
 * arrows and the track go through `move`, which sets content and handle together, while a drag
 * goes through `slide`, which sets the content alone. The excess is measured at each call and not
 * stored.
 */
#include "toolkit/scroll/ScrollSystem.h"

#include "platform/core/Convert.h"
#include "platform/scene/Stage.h"

#include <algorithm>
#include <cmath>

namespace holdem {

ScrollSystem::ScrollSystem(std::unique_ptr<Node> contents, int width, int height, const Options& options,
                           ScrollSkin skin)
    : size_(width, height)
{
    Node* masker = add(u"masker"_s);
    masker->setClip(QRectF({}, size_));
    contents_ = masker->addChild(std::move(contents));

    if (options.vertical) {
        barV_ = add<ScrBarV>(u"barV"_s, height, skin);
        barV_->setX(width + options.padX);
        listenTo(Qt::Vertical, options);
        connect(&Stage::current(), &Stage::pointerLeftWindow, barV_, &ScrBar::endDrag);
    }
    if (options.horizontal) {
        barH_ = add<ScrBarH>(u"barH"_s, width, skin);
        barH_->setY(height + options.padY);
        listenTo(Qt::Horizontal, options);
    }
    checkContentSize();
}

void ScrollSystem::listenTo(Qt::Orientation direction, const Options& options)
{
    // The bar counts steps towards the end, while `move` takes a positive delta towards the start,
    // hence the minus: one step with a unit of 10 becomes a delta of -10.
    const auto stepping = [this, direction](int unit) {
        return [this, direction, unit](int towardsEnd) { move(direction, -towardsEnd * unit); };
    };
    connect(bar(direction), &ScrBar::lineRequested, this, stepping(options.unitLine));
    connect(bar(direction), &ScrBar::pageRequested, this, stepping(options.unitPage));
    connect(bar(direction), &ScrBar::handleDragged, this, [this, direction](double place) { slide(direction, place); });
}

void ScrollSystem::updater(bool vertical, bool horizontal)
{
    if (vertical)
        jumpToEnd(Qt::Vertical);
    if (horizontal)
        jumpToEnd(Qt::Horizontal);
    checkContentSize();
}

void ScrollSystem::checkContentSize()
{
    for (const Qt::Orientation direction : {Qt::Vertical, Qt::Horizontal}) {
        if (bar(direction))
            bar(direction)->setActivity(excess(direction) > 0);
    }
}

double ScrollSystem::excess(Qt::Orientation direction) const
{
    return direction == Qt::Vertical ? contents_->height() - size_.height() : contents_->width() - size_.width();
}

void ScrollSystem::setPosition(Qt::Orientation direction, double position)
{
    direction == Qt::Vertical ? contents_->setY(position) : contents_->setX(position);
}

void ScrollSystem::move(Qt::Orientation direction, int delta)
{
    // With content of 300 in a window of 200 the range is 100: a delta of -10 from -95 gives -105,
    // which is held to -100 and puts the handle at 1. Content that fits has range 0, so it goes
    // back to 0 and the division below is skipped.
    const double range = std::max(0.0, excess(direction));
    const double from = direction == Qt::Vertical ? contents_->y() : contents_->x();
    const double to = std::clamp(std::trunc(from + delta), -range, 0.0);
    setPosition(direction, to);
    if (bar(direction))
        bar(direction)->updateHandle(range > 0 ? -to / range : 0);
}

void ScrollSystem::slide(Qt::Orientation direction, double fraction)
{
    setPosition(direction, nearest(-excess(direction) * fraction));
}

void ScrollSystem::jumpToEnd(Qt::Orientation direction)
{
    // For content that fits, minus the excess would be positive and push it away from the start.
    if (excess(direction) > 0)
        setPosition(direction, -excess(direction));
    if (bar(direction))
        bar(direction)->updateHandle(1);
}

} // namespace holdem
