#pragma once

// Requests about other players, emoticons and gifts.

#include "platform/core/Convert.h"

#include <QString>

namespace holdem {

struct SGetCardOptions {
    QString qid;
};

struct SAddBuddy {
    QString qid;
};

struct SAcceptBuddy {
    QString qid;
    QString name;
};

struct SIgnoreBuddy {
    QString qid;
};

struct SIgnoreAllBuddy {};

struct SSendInvite {
    QString qid;
    QString msg;
};

struct SHideVIP {
    double hide = 0; ///< 1 hides the viewer's badge, 0 shows it.
};

struct SReportUser {
    QString reporterQid;
    QString abuserQid;
    QString reporterName;
};

struct SKick {
    QString id;
    QString msg;
};

struct SAlertPublished {
    QString alertName; ///< Plain; it is escaped on its way out.
};

struct SGiftChips {
    Amount giftAmt = 0;
    QString fbid; ///< The receiver's network id.
};

/// Shows an emoticon at the viewer's own seat.
struct SBuyEmo {
    double emoType = 0; ///< Not sent.
    double emoId = 0;
    QString qid; ///< Not sent.
    double sit = 0;
    QString emoStr;
};

struct SShowGift3 {
    double gift = 0;
    bool fromLobby = false; ///< Not sent.
};

// Gifts are switched off: the requests from here on send nothing.

struct SBuyGift {
    double giftType = 0;
    double giftId = 0;
    QString qid;
};

struct SBuyGift2 {
    double giftType = 0;
    double giftId = 0;
    QString qid;
    double sit = 0;
};

struct SQueryGifts {
    double sit = 0;
};

struct SQueryGifts2 {
    double sit = 0;
};

struct SShowGift {
    double gift = 0; ///< -1 for none.
};

struct SGetGiftInfo2 {
    double giftId = 0;
};

struct SGetGiftPrices2 {
    double giftType = 0; ///< A category, or -1.
    QString toQid;
};

struct SShowEmo {
    double gift = 0; ///< The emoticon's id; -1 for none.
};

} // namespace holdem
