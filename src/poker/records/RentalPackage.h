#pragma once

#include "platform/core/Convert.h"

#include <QString>

namespace holdem {

/// One offer for renting a private table.
struct RentalPackage {
    QString ket;     ///< The label.
    double hari = 0; ///< The number of days; 0 for a package that is not on offer.
    Amount cost = 0;
};

} // namespace holdem
