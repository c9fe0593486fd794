/*
 * Sells emoticons and gifts through two panels and shows the items a player holds in two dialogs,
 * one for each kind. The selling panel and the dialog's panel of a kind are wired by the same
 * method, so choices, purchases and price requests take the same path from either. Before a panel
 * is filled it is aimed at a player, whose qid later comes back with price requests. The selling
 * panels move with the shared drag, which starts on opening and stops on closing.
 */
#include "poker/popups/roads/ShopRoads.h"

#include "poker/popups/modules/DSGPanel.h"
#include "poker/popups/modules/EmoPanel.h"
#include "toolkit/dialog/DialogEvent.h"

namespace holdem {
namespace {

const QString kEmoDialog = u"showEmoMenu"_s;
const QString kGiftDialog = u"showDrinkMenu"_s;

// Where the popup view is put when a panel opens.
constexpr QPointF kEmoPanelPlace{15, 45};
constexpr QPointF kShopPlace{450, 150};

constexpr int kDrinks = 1; ///< The category; the other gifts come after it.

ShopPanel::Players playersAt(const TableControl& table)
{
    // Without a current table this is the user list of an empty `TableFacts`, so callers need no
    // check of their own.
    return table.currentTable().value_or(TableFacts{}).aUsers;
}

} // namespace

ShopRoads::ShopRoads(const PopupContext& context)
    : DialogRoads(context), drag_(context.drag),
      ppemView_(context.stack.place<EmoPanel>(PopupLevel::EmoPanel, pgData.langs)),
      shop_(context.stack.place<DSGPanel>(PopupLevel::DSGPanel, pgData.langs))
{
    // The panel's offset is relative to the view, which is put at `kShopPlace`: 190 - 450 = -260
    // and 45 - 150 = -105, so the shop ends up at 190, 45.
    shop_.setPos(QPointF(190, 45) - kShopPlace); // so that it opens in the middle of the stage
    hearEmoticons(ppemView_);
    hearGifts(shop_);

    serveHeldItems(kEmoDialog, &ShopRoads::hearEmoticons);
    serveHeldItems(kGiftDialog, &ShopRoads::hearGifts);
    DialogBus::listen(this, [](const DialogEvent& event) {
        if (event.type != DialogEvent::CLOSED)
            return;
        // The cast gives null for a dialog that holds another kind of module, and such dialogs are
        // passed over.
        if (auto* panel = qobject_cast<ShopPanel*>(event.data->module()))
            panel->clear_all_tabs();
    });
}

void ShopRoads::hearEmoticons(ShopPanel& panel)
{
    hearChoices(panel, ppemView_, kEmoDialog, &PokerControl::onShowEmo);
    hear(&panel, &ShopPanel::buy, [this](const ShopPurchase& purchase) { onBuyEmo(purchase); });
    hear(&panel, &ShopPanel::refreshCategory, [this](int category) { pControl.getEmoPrices(category); });
}

void ShopRoads::hearGifts(ShopPanel& panel)
{
    hearChoices(panel, shop_, kGiftDialog, &PokerControl::onShowGift);
    hear(&panel, &ShopPanel::buy, [this](const ShopPurchase& purchase) { onBuyGift(purchase); });
    // The qid is read when the signal arrives and not when it is wired, because `aim` changes it
    // with each player the panel is opened for.
    hear(&panel, &ShopPanel::refreshCategory,
         [this, &panel](int category) { pControl.getGiftPrices2(category, panel.sQid); });
    hear(&panel, &ShopPanel::feedCheck, [this] { pgData.bFbFeedOptin = !pgData.bFbFeedOptin; });
}

void ShopRoads::hearChoices(ShopPanel& panel, ShopPanel& seller, const QString& dialog,
                            void (PokerControl::*onShow)(int))
{
    // Captures `dialog` and `onShow` by value, since the handlers run long after this method has
    // returned.
    const auto display = [this, dialog, onShow](int choice) {
        dialogs.hide(dialog);
        (pControl.*onShow)(choice);
    };
    hear(&panel, &ShopPanel::displaySelected, display);
    // Choosing to show nothing takes the same path as an item, with -1 in place of the item's id.
    hear(&panel, &ShopPanel::displayNone, [display] { display(-1); });
    // Closes both places of the kind, whichever of them was cancelled, so the handler need not
    // know where it came from.
    hear(&panel, &ShopPanel::cancel, [this, &seller, dialog] {
        close(seller);
        dialogs.hide(dialog);
    });
    hear(&panel, &ShopPanel::dsgUpdate, [this, dialog] {
        if (auto* module = dialogs.moduleOf<ShopPanel>(dialog))
            module->setPokerUsers(playersAt(tControl));
    });
}

void ShopRoads::serveHeldItems(const QString& dialog, void (ShopRoads::*hearPanel)(ShopPanel&))
{
    // `hearPanel` picks the wiring for the kind, and the panel is wired before it is filled. A
    // popup without a shop panel is left alone.
    dialogs.serve(dialog, [this, hearPanel](const Popup& popup, const PopupEvent& event) {
        if (auto* panel = popup.moduleRef<ShopPanel>()) {
            (this->*hearPanel)(*panel);
            showHeldItems(popup, *panel, detailsOf<GiftPopupEvent>(event));
        }
    });
}

void ShopRoads::showHeldItems(const Popup& popup, ShopPanel& panel, const GiftPopupEvent& held)
{
    const auto player = tControl.getUserBySit(held.sit);
    // The event names a seat, which may be empty by now; then the dialog is not shown.
    if (!player)
        return;

    QList<int> ids;
    QStringList senders;
    // `ids` and `senders` must stay parallel, so a gift is added to both or to neither. Of the
    // gifts 7, 8 and 9, with 8 not in the catalogue, 7 and 9 remain, each with its own sender.
    for (const HeldGift& gift : held.gifts) {
        const CatalogItem* item = panel.catalog().GetItem(gift.giftId);
        if (item && tControl.isViewerAllowedToSeeGiftId(item->mnId)) {
            ids.append(item->mnId);
            senders.append(gift.name);
        }
    }

    // Decides two things: the title, and whether the panel lets the viewer select an item or only
    // displays them.
    const bool own = player->qid == pgData.qid;
    QString title = pgData.configText(u"dsgpanel"_s, own ? u"select_title"_s : u"display_title"_s).value_or(QString());
    // Only the first word of the name goes into the title: "Ann Lee" becomes "Ann". A missing
    // title text leaves the title empty.
    popup.popupRef->setTitleText(title.replace(u"%userName%"_s, player->sUserName.section(u' ', 0, 0)));
    aim(panel, *player);
    panel.setIcon(player->sPicLrgURL);
    panel.populate(ids, playersAt(tControl), senders, own ? ShopPanel::Mode::Select : ShopPanel::Mode::Display);
    popup.popupRef->show(true);
}

void ShopRoads::showEmoMenu(const QString& qid)
{
    if (const auto player = tControl.getUserByQid(qid))
        open(ppemView_, *player, kEmoPanelPlace);
}

void ShopRoads::showDrinkMenu(const QString& qid)
{
    if (const auto player = tControl.getUserByQid(qid)) {
        shop_.setIcon(player->sPicLrgURL);
        open(shop_, *player, kShopPlace);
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

void ShopRoads::postGiftFeed(const ShopPurchase& purchase)
{
    using Feeds = PokerGlobalData;
    // Categories below 1 post nothing, 1 is posted as a drink, and 2 or more as a gift.
    if (purchase.category < kDrinks)
        return;
    const bool drink = purchase.category == kDrinks;
    // A purchase for the whole table has no single recipient, so the feed gets an empty one.
    if (purchase.bBuyForTable) {
        feed_.post(drink ? Feeds::kJS_BASEBALLCARDFEED_BUYTABLEDRINKS : Feeds::kJS_BASEBALLCARDFEED_BUYTABLEGIFTS,
                   purchase.id, {});
    } else {
        feed_.post(drink ? Feeds::kJS_BASEBALLCARDFEED_BUYINDVDRINK : Feeds::kJS_BASEBALLCARDFEED_BUYINDVGIFT,
                   purchase.id, purchase.sQid);
    }
}

void ShopRoads::seatLeft()
{
    close(ppemView_);
    close(shop_);
}

void ShopRoads::aim(ShopPanel& panel, const PokerUser& target) const
{
    panel.sQid = target.qid;
    panel.sViewerQid = pgData.viewer.qid;
}

void ShopRoads::open(ShopPanel& panel, const PokerUser& target, QPointF place)
{
    aim(panel, target);
    // Offers the catalogue's whole category order, whereas a dialog's panel is filled with one
    // player's items.
    panel.populate(panel.catalog().GetCategoryOrder(), playersAt(tControl));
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
    // The table is told of the purchase even when the lookup below finds no player.
    tControl.onBuyEmoPressed(false);
    if (const auto player = tControl.getUserByQid(purchase.sQid))
        pControl.onBuyEmo(purchase.category, purchase.id, purchase.sQid, player->nSit, purchase.name);
}

void ShopRoads::onBuyGift(const ShopPurchase& purchase)
{
    close(shop_);
    tControl.onBuyDrinksPressed(purchase.bBuyForTable);
    // Goes out to "all" with seat 0 and looks up no player, so it does not depend on anyone still
    // being seated.
    if (purchase.bBuyForTable)
        pControl.onBuyGift2(purchase.category, purchase.id, u"all"_s, 0);
    else if (const auto player = tControl.getUserByQid(purchase.sQid))
        pControl.onBuyGift2(purchase.category, purchase.id, purchase.sQid, player->nSit);
}

} // namespace holdem
