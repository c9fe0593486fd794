#pragma once

#include "platform/scene/Art.h"

namespace holdem {

/// The dealer button.
class DealerPuck : public Art {
public:
    DealerPuck();

    /// Hops to `target` and lights up as it lands.
    void movePuck(QPointF target);

private:
    void flash();
};

} // namespace holdem
