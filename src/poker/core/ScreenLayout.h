#pragma once

#include <QRectF>

/// How the poker screens share the stage with the operator's running text.
namespace holdem::screenLayout {

/// The strip along the foot of the stage in which the running text runs. No screen puts anything of its own there.
inline constexpr QRectF kRunningTextStrip{0, 508, 800, 22};

/// What the lobby, the table and the popups over them may fill.
inline constexpr double kFreeHeight = kRunningTextStrip.top();

} // namespace holdem::screenLayout
