#pragma once

// Messages about emoticons and gifts. A seat is 0 to 8, or `kNoSeat` for whatever names no seat.

#include "platform/core/Convert.h"
#include "poker/records/CatalogEntries.h"
#include "poker/records/Seats.h"

#include <QList>
#include <QString>

namespace holdem {

/// The emoticons and table animations of the local lists.
struct REmoInfo {
    QList<CatalogEntry> oJSON;
};

struct REmoPrices {
    int emoType = 0; ///< The category.
    QList<PriceEntry> emoArray;
    QList<CategoryEntry> catArray;
};

/// A player shows an emoticon or a table animation.
struct RBoughtEmo {
    int senderSit = 0;
    double emoId = 0;
    Amount fromChips = 0;
    int toSit = 0;
    QString emoStr;
};

struct RBoughtGift {
    int senderSit = 0;
    double giftType = 0;
    double giftNo = 0;
    Amount fromChips = 0;
    int toSit = 0;
};

struct RGiftTooExpensive {
    Amount uCostOfGift = -1;
    Amount uMyCurrentChipTotal = -1;
};

// Gifts are switched off: the replies behind the records from here on are dropped unread.

struct REmoShown {
    int sit = 0;
    double emoType = 0;
    double emoNo = 0;
};

struct RBoughtGift2 {
    int senderSit = 0;
    double giftId = 0;
    Amount fromChips = 0;
    int toSit = 0;
    Amount totalChips = 0;
};

struct RUserGifts {
    struct Gift {
        double type = 0;
        double number = 0;
        QString name;
    };

    int sit = 0;
    QList<Gift> gifts;
};

struct RUserGifts2 {
    int sit = 0;
    QList<HeldGift> gifts;
};

struct RGiftShown {
    int sit = 0;
    double giftType = 0;
    double giftNo = 0;
};

struct RGiftShown2 {
    int sit = 0;
    double giftId = 0;
};

struct RGiftPrices {
    double giftType = 0;
    QList<Amount> prices;
};

struct RGiftPrices2 {
    int giftType = 0; ///< The category.
    QList<PriceEntry> giftArray;
    QList<CategoryEntry> catArray;
};

struct RGiftInfo2 {
    QList<CatalogEntry> oJSON;
};

} // namespace holdem
