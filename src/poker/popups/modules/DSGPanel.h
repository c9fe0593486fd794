#pragma once

#include "poker/catalog/GiftLibrary.h"
#include "poker/popups/PopupStyleBox.h"
#include "poker/popups/modules/shop/ShopPanel.h"

namespace holdem {

/// The shop for drinks, snacks and other gifts, bought for one player or for the whole table.
class DSGPanel : public ShopPanel {
public:
    static constexpr QStringView kClassName = u"com.quarven.poker.popups.modules.DSGPanel.DSGPanel";

    DSGPanel(const PopupStyleBox&, const Langs& langs)
        : ShopPanel(langs,
                    {.sendLabel = langs["l_buy"],
                     .tableLabel = langs["l_buyevery"],
                     .emptyCategoryNotice = u"These gifts are not available to underage users on Facebook. Sorry!"_s,
                     .noItemsNotice = u"Today's gift is empty!"_s,
                     .guardTime = 8s})
    {
    }

    Catalog& catalog() const override { return GiftLibrary::GetInst(); }

private:
    bool hidesItems(const PokerUser& player) const override { return player.nHideGifts != 0; }
};

} // namespace holdem
