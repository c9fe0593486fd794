/*
 * Fills the emoticon and gift catalogues from server messages and sends the player's purchases.
 * Descriptions and prices arrive in separate messages, and the price messages are the ones that
 * make the open panels refresh. Buying changes nothing here: the request goes out, and what the
 * player holds comes back in a message of its own.
 */
#include "poker/client/duties/Shopping.h"

#include "poker/core/PokerStatsManager.h"
#include "poker/protocol/Message.h"
#include "poker/protocol/Request.h"

namespace holdem {

void Shopping::onMessage(const Message& message)
{
    message.match([this](const REmoInfo& info) { emoticons_.AddInfoList(info.oJSON); },
                  [this](const RGiftInfo2& info) { gifts_.AddInfoList(info.oJSON); },
                  [this](const REmoPrices& prices) {
                      // Prices and categories both go in before the refresh, so the tab is not
                      // redrawn with one of them stale.
                      emoticons_.AddPriceList(prices.emoType, prices.emoArray);
                      emoticons_.AddCategoryList(prices.catArray);
                      screens.popups->refreshEmoTab();
                  },
                  [this](const RGiftPrices2& prices) {
                      gifts_.AddPriceList(prices.giftType, prices.giftArray);
                      gifts_.AddCategoryList(prices.catArray);
                      screens.popups->refreshDrinksTab();
                  },
                  [this](const RUserGifts2& held) { screens.popups->updateProfileItems(held.gifts); });
}

void Shopping::onBuyEmo(int category, int emoId, const QString& qid, int sit, const QString& name) const
{
    // The first decimal digit decides, not the size of the number: 2, 21 and 205 count as table
    // animations, 12 does not.
    const bool tableAnimation = QString::number(emoId).startsWith(u'2');
    if (tableAnimation)
        screens.table->sendChat(u"*Send %1*"_s.arg(name));
    send(SBuyEmo{double(category), double(emoId), qid, double(sit), name});
}

void Shopping::onBuyGift(int category, int giftId, const QString& qid) const
{
    // Statistics are optional, and the purchase is sent with or without them.
    if (pControl.pStats)
        pControl.pStats->rec(u"table"_s, u"onBuyGift"_s);
    send(SBuyGift{double(category), double(giftId), qid});
}

} // namespace holdem
