/*
 * Lays out four pieces along one axis and turns clicks and drags into signals. `along` and
 * `moveTo` hide the orientation, so the same code serves both directions. The handle's position is
 * the only record of the scroll place: `updateHandle` writes it and `handlePlace` reads it back.
 * Clicks and drags do not move any content here.
 */
#include "toolkit/scroll/ScrBar.h"

#include "platform/core/Convert.h"

#include <algorithm>
#include <cmath>

namespace holdem {

ScrBar::ScrBar(Qt::Orientation orientation, int length, std::unique_ptr<Node> firstArrow,
               std::unique_ptr<Node> lastArrow, std::unique_ptr<Node> track, std::unique_ptr<Node> handle)
    : vertical_(orientation == Qt::Vertical)
{
    // Takes over the piece and dereferences it at once, so none of the four may be null.
    const auto adopt = [this](std::unique_ptr<Node> piece, const QString& name) {
        piece->setObjectName(name);
        return addChild(std::move(piece));
    };
    Node* first = adopt(std::move(firstArrow), vertical_ ? u"arrowUp"_s : u"arrowLeft"_s);
    Node* last = adopt(std::move(lastArrow), vertical_ ? u"arrowDown"_s : u"arrowRight"_s);
    Node* rail = adopt(std::move(track), u"track"_s);
    handle_ = adopt(std::move(handle), u"handle"_s);

    trackStart_ = lengthOf(*first);
    // With a length of 200, arrows of 14 and a handle of 28, the track is 172 long and the handle
    // can travel 144.
    const double trackLength = std::trunc(length - trackStart_ - lengthOf(*last));
    const double stretch = trackLength / lengthOf(*rail);
    travel_ = std::max(0.0, trackLength - lengthOf(*handle_));
    rail->setScale(vertical_ ? 1 : stretch, vertical_ ? stretch : 1);
    // The last arrow is placed by its far end, as its art is drawn before its origin.
    moveTo(*last, length);
    moveTo(*rail, trackStart_);
    updateHandle(0);
    setActivity(false);

    for (const auto& [arrow, direction] : {std::pair(first, -1), std::pair(last, 1)}) {
        connect(arrow, &Node::clicked, this, [this, step = direction] {
            if (active_)
                emit lineRequested(step);
        });
    }
    connect(rail, &Node::clicked, this, &ScrBar::clickTrack);
    // A press on an inactive bar starts no drag.
    connect(handle_, &Node::pressed, this, [this] { dragging_ = active_; });
    connect(handle_, &Node::dragged, this, &ScrBar::dragHandle);
    connect(handle_, &Node::dragEnded, this, &ScrBar::endDrag);
}

void ScrBar::moveTo(Node& piece, double position) const
{
    piece.setPos(vertical_ ? QPointF(0, position) : QPointF(position, 0));
}

void ScrBar::updateHandle(double fraction)
{
    // Rounds to whole units, so the place read back can differ a little: with a travel of 144, 0.3
    // gives 43.2, then 43, and reads as 0.2986.
    moveTo(*handle_, nearest(travel_ * fraction) + trackStart_);
}

double ScrBar::handlePlace() const
{
    // A handle as long as the track has no travel, and this avoids dividing by zero.
    return travel_ > 0 ? (along(handle_->pos()) - trackStart_) / travel_ : 0;
}

void ScrBar::setActivity(bool active)
{
    active_ = active;
    handle_->setVisible(active);
    setOpacity(active ? 1 : 0.5);
}

void ScrBar::clickTrack(const PointerEvent& event)
{
    // Measured from the handle's start: negative lies before it, more than its length lies after
    // it. A click level with the handle asks for nothing.
    const double fromHandle = along(mapFromScene(event.stagePos) - handle_->pos());
    if (active_ && (fromHandle < 0 || fromHandle > lengthOf(*handle_)))
        emit pageRequested(fromHandle < 0 ? -1 : 1);
}

void ScrBar::dragHandle(const PointerEvent& event)
{
    if (!dragging_)
        return;
    // `travel_` is never negative, which keeps the bounds in the order `std::clamp` requires.
    moveTo(*handle_, std::clamp(std::trunc(along(mapFromScene(event.stagePos))), trackStart_, trackStart_ + travel_));
    emit handleDragged(handlePlace());
}

// The pieces are moved out, so one skin can supply only one vertical bar.
ScrBarV::ScrBarV(int length, ScrollSkin& skin)
    : ScrBar(Qt::Vertical, length, std::move(skin.arrowUp), std::move(skin.arrowDown), std::move(skin.trackV),
             std::move(skin.handleV))
{
}

ScrBarH::ScrBarH(int length, ScrollSkin& skin)
    : ScrBar(Qt::Horizontal, length, std::move(skin.arrowLeft), std::move(skin.arrowRight), std::move(skin.trackH),
             std::move(skin.handleH))
{
    setHandCursor(true);
}

} // namespace holdem
