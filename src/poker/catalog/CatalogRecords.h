#pragma once

// What a catalogue holds. Emoticons and gifts are described alike.

#include "platform/core/Convert.h"

#include <QList>
#include <QString>

namespace holdem {

/// The key of an item or a category: its id as decimal text. 1010 and "1010" name the same item, "01010" does not.
struct CatalogId {
    CatalogId(double number) : text(numberText(number)) {}
    CatalogId(QString digits) : text(std::move(digits)) {}

    QString text;
};

/// One emoticon, table animation or gift. An empty text means none; an item known only from a price list has no texts.
struct CatalogItem {
    int mnId = -1;
    QString msName;
    QString msActionText;
    QString msClientData;

    QString msPicSmallUrl;
    QString msPicMediumUrl;
    QString msPicLargeUrl;
    QString msPicAnimUrl;      ///< An art module, or a picture that is preferred to the small one.
    QString msPreloadedPicUrl; ///< `msPicAnimUrl`, when that is a picture.
    QString msClassDef;        ///< Names the item's drawing among the catalogue's art modules.

    Amount mnPrice = 0;
    bool mbGreyOut = false;    ///< On show, but not for sale.
    bool mbUserFilter = false; ///< Kept from players who hide gifts.
};

/// One tab of a shop.
struct CatalogCategory {
    int mnId = -1;
    QString msName;
    QList<int> maItemsInCat; ///< In display order; each of these ids has an item.
};

using EmoItem = CatalogItem;
using GiftItem = CatalogItem;
using EmoCategory = CatalogCategory;
using GiftCategory = CatalogCategory;

} // namespace holdem
