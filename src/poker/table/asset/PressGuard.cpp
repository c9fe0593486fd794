#include "poker/table/asset/PressGuard.h"

namespace holdem {

PressGuard::PressGuard(Node& control, const QRectF& area) : Shape(area)
{
    hide();
    // A press that is down as the control comes or goes was aimed at what lay there before.
    connect(&control, &QGraphicsObject::visibleChanged, this, &PressGuard::dropPress);
    connect(&control, &Node::pressed, this, [this] { pressDown_ = true; });
    // Which node takes the click is settled before the button's coming up reaches here, wherever it came up: the
    // cover comes down with the button, and a click elsewhere on the control meanwhile is a click of its own.
    connect(&control, &Node::dragEnded, this, [this] {
        pressDown_ = dropped_ = false;
        fit();
    });
}

void PressGuard::dropPress()
{
    if (!pressDown_)
        return;
    dropped_ = true;
    fit();
}

void PressGuard::setHeld(bool held)
{
    held_ = held;
    fit();
}

void PressGuard::fit()
{
    setVisible(held_ || dropped_);
}

} // namespace holdem
