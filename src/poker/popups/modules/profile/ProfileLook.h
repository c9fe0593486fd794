#pragma once

// What the profile popup's views share. They all lie on one sheet of paper.

#include "platform/scene/Node.h"
#include "platform/scene/Theme.h"

namespace holdem {

class SafeImageLoader;

namespace profile {

/// The sheet, in the popup's content area.
inline constexpr QRectF kSheet{5, 85, 600, 364};

inline constexpr QColor kCard = rgb(0xFFFFFF);
inline constexpr QColor kLine = rgb(0xD3CEC0);
inline constexpr TextStyle kInk{.size = 12, .color = theme::kInk};
inline constexpr TextStyle kNote{.size = 12, .color = rgb(0x56626D)};
inline constexpr TextStyle kHeading{.size = 14, .color = theme::kInk, .weight = QFont::Bold};

/// Loads a picture whose place stays empty when it cannot be had.
SafeImageLoader* addPicture(Node& parent, const QString& name, const QString& address);

/// Loads a player's picture, or else the default one, and fits it when it arrives.
SafeImageLoader* addPortrait(Node& parent, const QString& address, QPointF position);
/// 100 wide, unless that makes it more than 125 high.
void fitPortrait(SafeImageLoader& portrait);

/// The width of a tooltip that explains something in that text.
int tooltipWidthFor(const QString& text);

/// The text as the value of a variable in an address.
QString queryValue(const QString& text);

} // namespace profile
} // namespace holdem
