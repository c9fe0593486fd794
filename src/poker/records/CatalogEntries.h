#pragma once

// What the emoticon and gift catalogues are filled from.

#include "platform/core/Convert.h"

#include <QString>
#include <QStringView>

namespace holdem {

/// The file ending of an item's animated art.
inline constexpr QStringView kClipFileEnding = u".svg";

/// One emoticon, table animation or gift. Picture paths are relative to the asset folder; empty means none.
struct CatalogEntry {
    int id = 0; ///< The first digit is 1 for an emoticon and 2 for a table animation.
    QString picLargeUrl;
    QString picMediumUrl;
    QString picSmallUrl;
    QString picAnimUrl;
    QString animClassname;
    QString name;
    QString actionText;
    QString clientData;
    bool userFilter = false;
};

struct PriceEntry {
    int id = 0;
    Amount price = 0;
    bool greyOut = false;
};

struct CategoryEntry {
    int id = 0;
    QString name;
};

/// A gift that a player holds.
struct HeldGift {
    QString giftId;
    QString name;
};

} // namespace holdem
