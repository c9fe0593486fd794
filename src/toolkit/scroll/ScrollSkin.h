#pragma once

#include "platform/scene/Node.h"

namespace holdem {

/// The art of the bars of one scroller. Only the pieces of the bars that are built are needed.
/// The down arrow is drawn above its origin, the right arrow to the left of its origin.
struct ScrollSkin {
    std::unique_ptr<Node> arrowUp, arrowDown, handleV, trackV;
    std::unique_ptr<Node> arrowLeft, arrowRight, handleH, trackH;

    /// The thickness of the theme's bars, and the length of their arrows.
    static constexpr double kThickness = 14;
    static constexpr double kHandleLength = 28;

    /// All eight pieces in the theme.
    static ScrollSkin themed();
};

} // namespace holdem
