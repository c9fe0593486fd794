#pragma once

#include "platform/core/Convert.h"
#include "platform/scene/Raster.h"

#include <vector>

namespace holdem {

/// Breaks amounts down into chips, so that the same amount always looks the same.
struct ChipCalc {
    /// The value of each chip of `amount`, smallest first, but at most the `most` highest ones.
    /// A fraction, an amount below 1 and not-a-number give no chip.
    static std::vector<Amount> breakdown(Amount amount, size_t most);
};

/// One chip seen at an angle, centred on its origin.
class Chip : public Raster {
public:
    /// The ridges on its rim are turned by `ridgeRotation` degrees.
    Chip(Amount value, int ridgeRotation);

    Amount value() const { return value_; }

private:
    void render(QPainter& painter) override;

    Amount value_;
    int ridgeRotation_;
    int markRotation_;
};

} // namespace holdem
