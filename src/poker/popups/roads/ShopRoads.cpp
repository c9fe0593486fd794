#include "poker/popups/roads/ShopRoads.h"

#include "poker/popups/modules/DSGPanel.h"
#include "poker/popups/modules/EmoPanel.h"

namespace holdem {
namespace {

ShopPanel::Players playersAt(const TableControl& table)
{
    return table.currentTable().value_or(TableFacts{}).aUsers;
}

} // namespace

ShopRoads::ShopRoads(const PopupContext& context)
    : Roads(context), drag_(context.drag), ppemView_(context.stack.place<EmoPanel>(PopupLevel::EmoPanel, pgData.langs)),
      shop_(context.stack.place<DSGPanel>(PopupLevel::DSGPanel, pgData.langs))
{
    listenTo(ppemView_, u"showEmoMenu"_s, &PokerControl::onShowEmo);
    connect(&ppemView_, &ShopPanel::buy, this, &ShopRoads::onBuyEmo);
    connect(&ppemView_, &ShopPanel::refreshCategory, this, [this](int category) { pControl.getEmoPrices(category); });

    listenTo(shop_, u"showDrinkMenu"_s, &PokerControl::onShowGift);
    connect(&shop_, &ShopPanel::buy, this, &ShopRoads::onBuyGift);
    connect(&shop_, &ShopPanel::refreshCategory, this,
            [this](int category) { pControl.getGiftPrices2(category, shop_.sQid); });
    connect(&shop_, &ShopPanel::feedCheck, this, [this] { pgData.bFbFeedOptin = !pgData.bFbFeedOptin; });
}

void ShopRoads::listenTo(ShopPanel& panel, const QString& dialog, void (PokerControl::*onShow)(int))
{
    const auto display = [this, dialog, onShow](int choice) {
        dialogs.hide(dialog);
        (pControl.*onShow)(choice);
    };
    connect(&panel, &ShopPanel::cancel, this, [this, &panel] { close(panel); });
    connect(&panel, &ShopPanel::displaySelected, this, display);
    connect(&panel, &ShopPanel::displayNone, this, [display] { display(-1); });
    connect(&panel, &ShopPanel::dsgUpdate, this, [this, dialog] {
        const Popup* popup = dialogs.ppModel.getPopupByEvent(dialog);
        if (auto* module = popup ? popup->moduleRef<ShopPanel>() : nullptr)
            module->setPokerUsers(playersAt(tControl));
    });
}

void ShopRoads::showEmoMenu(const QString& qid)
{
    if (tControl.getUserByQid(qid))
        open(ppemView_, qid, EmoLibrary::GetInst().GetCategoryOrder(), EmoPanel::kStartingPlace);
}

void ShopRoads::showDrinkMenu(const QString& qid)
{
    if (const auto player = tControl.getUserByQid(qid)) {
        shop_.setIcon(player->sPicLrgURL);
        open(shop_, qid, GiftLibrary::GetInst().GetCategoryOrder(), DSGPanel::kStartingPlace);
    }
}

void ShopRoads::refreshEmoTab()
{
    ppemView_.populate_current_tab();
}

void ShopRoads::refreshDrinksTab()
{
    shop_.populate_current_tab();
}

void ShopRoads::seatLeft()
{
    close(ppemView_);
    close(shop_);
}

void ShopRoads::open(ShopPanel& panel, const QString& qid, const QList<int>& categories, QPointF place)
{
    panel.sQid = qid;
    panel.sViewerQid = pgData.viewer.qid;
    panel.populate(categories, playersAt(tControl));
    drag_.start(place);
    panel.show();
}

void ShopRoads::close(ShopPanel& panel)
{
    drag_.stop();
    panel.hide();
}

// The player may have lost the seat while the panel was open; then nothing is sent.

void ShopRoads::onBuyEmo(const ShopPurchase& purchase)
{
    close(ppemView_);
    tControl.onBuyEmoPressed(false);
    if (const auto player = tControl.getUserByQid(purchase.sQid))
        pControl.onBuyEmo(purchase.category, purchase.id, purchase.sQid, player->nSit, purchase.name);
}

void ShopRoads::onBuyGift(const ShopPurchase& purchase)
{
    close(shop_);
    tControl.onBuyDrinksPressed(purchase.bBuyForTable);
    if (purchase.bBuyForTable)
        pControl.onBuyGift2(purchase.category, purchase.id, u"all"_s, 0);
    else if (const auto player = tControl.getUserByQid(purchase.sQid))
        pControl.onBuyGift2(purchase.category, purchase.id, purchase.sQid, player->nSit);
}

} // namespace holdem
