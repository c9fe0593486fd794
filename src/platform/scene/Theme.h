#pragma once

// The look: every colour, radius and type size that more than one screen uses.

#include "platform/scene/Filters.h"
#include "platform/scene/TextStyle.h"

#include <QBrush>
#include <QColor>

namespace holdem {

/// The colour 0xRRGGBB.
constexpr QColor rgb(unsigned value, double alpha = 1)
{
    return {int(value >> 16 & 0xFF), int(value >> 8 & 0xFF), int(value & 0xFF), qRound(alpha * 255)};
}

/// A fill that runs from the top to the bottom of whatever it fills.
QBrush verticalGradient(const QColor& top, const QColor& bottom);

namespace theme {

inline constexpr QColor kRoomCentre = rgb(0x1E2C39);
inline constexpr QColor kRoomEdge = rgb(0x090D12);
inline constexpr QColor kBar = rgb(0x0B1016); ///< strips along the edge of the stage
inline constexpr QColor kPanel = rgb(0x17212B);
inline constexpr QColor kOutline = rgb(0x2C3A47);
inline constexpr QColor kWell = rgb(0x0E151C);
inline constexpr QColor kControl = rgb(0x22303D);
inline constexpr QColor kControlOutline = rgb(0x3A4B5B);
inline constexpr QColor kMarkOutline = rgb(0x4A5D6F); ///< around an empty check box
inline constexpr QColor kScrim = rgb(0x05080B, 0.72); ///< dims what lies under a cover

inline constexpr QColor kText = rgb(0xF2EFE6);
inline constexpr QColor kMuted = rgb(0x93A1AD);
inline constexpr QColor kWarning = rgb(0xFF8A80);
inline constexpr QColor kSuccess = rgb(0x3DDC84);

inline constexpr QColor kGold = rgb(0xE3B85C); ///< money, focus, and the one main action of a screen
inline constexpr QColor kGoldTop = rgb(0xF0CD7E);
inline constexpr QColor kGoldBottom = rgb(0xD29F3C);
inline constexpr QColor kOnGold = rgb(0x23190A);

inline constexpr QColor kFeltCentre = rgb(0x1B8A60);
inline constexpr QColor kFeltEdge = rgb(0x0B4732);
inline constexpr QColor kFold = rgb(0x6E222B);
inline constexpr QColor kCall = rgb(0x17704E);

inline constexpr QColor kPaper = rgb(0xF2EFE6); ///< the ground of black text
inline constexpr QColor kPaperStripe = rgb(0xE8E5DC);
inline constexpr QColor kPaperSelected = rgb(0xF5E1AE);
inline constexpr QColor kInk = rgb(0x000000);

inline constexpr double kControlRadius = 8;
inline constexpr double kPanelRadius = 12;
inline constexpr double kCardRadius = 6;

inline constexpr TextStyle kTitle{.size = 22, .color = kText, .weight = QFont::Bold};
inline constexpr TextStyle kHeading{.size = 16, .color = kText, .weight = QFont::Bold};
inline constexpr TextStyle kBody{.size = 13, .color = kText};
inline constexpr TextStyle kStrong{.size = 13, .color = kText, .weight = QFont::DemiBold};
inline constexpr TextStyle kLabel{.size = 12, .color = kMuted};
inline constexpr TextStyle kMessage{.size = 12, .color = kWarning, .weight = QFont::Medium};
/// Spaced capitals above a figure.
inline constexpr TextStyle kCaption{.size = 10, .color = kMuted, .weight = QFont::Bold, .letterSpacing = 1.2};
inline constexpr TextStyle kAmount{.size = 16, .color = kGold, .weight = QFont::Bold, .tabular = true};

/// Lifts a popup off the screen beneath it.
inline constexpr Shadow kPopupShadow{.alpha = 0.6, .blur = 22, .distance = 6};

} // namespace theme
} // namespace holdem
