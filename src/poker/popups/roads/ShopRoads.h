#pragma once

#include "poker/core/GiftFeed.h"
#include "poker/popups/dialogs/DialogRoads.h"

namespace holdem {

class ShopPanel;
struct ShopPurchase;

/// The emoticon panel and the gift shop, each for a seated player only. The two panels sell; a dialog popup that holds
/// one of the same kind shows what a player has been given.
class ShopRoads : public DialogRoads {
public:
    explicit ShopRoads(const PopupContext& context);

    void showEmoMenu(const QString& qid);
    void showDrinkMenu(const QString& qid);
    void refreshEmoTab();
    void refreshDrinksTab();
    /// Has the hosting page post the purchase of a gift. No purchase does so by itself.
    void postGiftFeed(const ShopPurchase& purchase);
    void seatLeft() override;

private:
    // `panel` is the one that sells, or a dialog's.
    void hearEmoticons(ShopPanel& panel);
    void hearGifts(ShopPanel& panel);
    /// What both kinds report alike. `seller` and `dialog` are the two places of that kind.
    void hearChoices(ShopPanel& panel, ShopPanel& seller, const QString& dialog, void (PokerControl::*onShow)(int));

    void serveHeldItems(const QString& dialog, void (ShopRoads::*hearPanel)(ShopPanel&));
    void showHeldItems(const Popup& popup, ShopPanel& panel, const GiftPopupEvent& held);

    void aim(ShopPanel& panel, const PokerUser& target) const;
    void open(ShopPanel& panel, const PokerUser& target, QPointF place);
    void close(ShopPanel& panel);
    void onBuyEmo(const ShopPurchase& purchase);
    void onBuyGift(const ShopPurchase& purchase);

    PanelDrag& drag_;
    ShopPanel& ppemView_;
    ShopPanel& shop_;
    GiftFeed feed_{pgData};
};

} // namespace holdem
