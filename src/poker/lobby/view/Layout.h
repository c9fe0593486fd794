#pragma once

#include "poker/core/ScreenLayout.h"

#include <QRectF>

/// Where the large parts of the lobby lie on the stage.
namespace holdem::lobbyLayout {

inline constexpr QRectF kHeader{16, 8, 768, 80};
inline constexpr QRectF kBody{16, kHeader.bottom() + 8, 768, 384};
inline constexpr QRectF kGrid{71, kBody.top() + 42, 657, 290};
/// Between the body and the running text.
inline constexpr QRectF kFooter{18, kBody.bottom() + 4, 764, 20};
static_assert(kFooter.bottom() <= screenLayout::kFreeHeight - 4, "the running text needs its strip to itself");

/// A place in the row of buttons under the grid.
constexpr QRectF inButtonRow(double x, double width)
{
    return {x, kGrid.bottom() + 9, width, 34};
}

} // namespace holdem::lobbyLayout
