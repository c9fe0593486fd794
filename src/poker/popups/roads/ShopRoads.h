#pragma once

#include "poker/popups/roads/Roads.h"

namespace holdem {

class ShopPanel;
struct ShopPurchase;

/// The emoticon panel and the gift shop. Each opens for a seated player only.
class ShopRoads : public Roads {
public:
    explicit ShopRoads(const PopupContext& context);

    void showEmoMenu(const QString& qid);
    void showDrinkMenu(const QString& qid);
    void refreshEmoTab();
    void refreshDrinksTab();
    void seatLeft() override;

private:
    /// What both panels report alike. `dialog` names the dialog popup that may hold the same kind of panel.
    void listenTo(ShopPanel& panel, const QString& dialog, void (PokerControl::*onShow)(int));
    void open(ShopPanel& panel, const QString& qid, const QList<int>& categories, QPointF place);
    void close(ShopPanel& panel);
    void onBuyEmo(const ShopPurchase& purchase);
    void onBuyGift(const ShopPurchase& purchase);

    PanelDrag& drag_;
    ShopPanel& ppemView_;
    ShopPanel& shop_;
};

} // namespace holdem
