#pragma once

#include "platform/scene/Shape.h"

namespace holdem {

/// A cover over a control's boxes and buttons that the rest of a click lands on, so that it reaches nothing beneath:
/// the release of a press that was down as what lay under it changed by itself ticks, unticks and presses nothing,
/// wherever it comes up. Lay it on last, above the control's other children.
class PressGuard : public Shape {
public:
    /// Follows the presses on `control`, drops the one under way as the control comes or goes, and covers `area` of it
    /// when asked.
    PressGuard(Node& control, const QRectF& area);

    /// What the press under way on the control was aimed at has changed: its release goes to the cover.
    void dropPress();
    /// While held, the cover takes every click, whether a press is under way or not.
    void setHeld(bool held);

private:
    void fit();

    bool pressDown_ = false; ///< The mouse button went down on the control and is not up yet.
    bool dropped_ = false;   ///< The cover holds the click under way.
    bool held_ = false;
};

} // namespace holdem
