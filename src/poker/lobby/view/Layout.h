#pragma once

#include <QRectF>

/// Where the large parts of the lobby lie on the stage.
namespace holdem::lobbyLayout {

inline constexpr QRectF kHeader{16, 12, 768, 80};
inline constexpr QRectF kBody{16, 102, 768, 384};
inline constexpr QRectF kGrid{71, 144, 657, 290};
/// Between the body and the running text.
inline constexpr QRectF kFooter{18, 490, 764, 20};

/// A place in the row of buttons under the grid.
constexpr QRectF inButtonRow(double x, double width)
{
    return {x, kGrid.bottom() + 9, width, 34};
}

} // namespace holdem::lobbyLayout
