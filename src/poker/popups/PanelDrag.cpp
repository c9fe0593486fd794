/*
 * Keeps the offset between pointer and view from the press on: pressed at x 100 with the view at
 * 30, a drag to 110 puts the view at 40.
 */
#include "poker/popups/PanelDrag.h"

namespace holdem {

PanelDrag::PanelDrag(Node& mainDisp, Node& view) : view_(view)
{
    connect(&mainDisp, &Node::pressed, this, [this](const PointerEvent& event) {
        if (on_)
            grip_ = event.stagePos - view_.pos();
    });
    connect(&mainDisp, &Node::dragged, this, [this](const PointerEvent& event) {
        if (grip_)
            view_.setPos(event.stagePos - *grip_);
    });
    connect(&mainDisp, &Node::dragEnded, this, [this] { grip_.reset(); });
}

void PanelDrag::start(QPointF place)
{
    view_.setPos(place);
    on_ = true;
    // A button still held must be pressed again before it moves the view from here.
    grip_.reset();
}

void PanelDrag::stop()
{
    on_ = false;
    grip_.reset();
}

} // namespace holdem
