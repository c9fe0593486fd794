#pragma once

#include "platform/scene/Art.h"

namespace holdem {

/// The dealer button.
class DealerPuck : public Art {
public:
    DealerPuck();

    /// Shows the button, hops to `target` and lights up as it lands.
    void movePuck(QPointF target);
    /// Hides the button, at rest on the dealer's side of the table.
    void putAway();

private:
    void flash();
};

} // namespace holdem
