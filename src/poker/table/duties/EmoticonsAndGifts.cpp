/*
 * Turns presses on the emoticon and gift controls into popup requests, and server messages about
 * items into animations, chip totals and gift icons at the seats. Bought items are animated only
 * if table.isViewerAllowedToSeeGiftId agrees, while the sender's total is refreshed either way.
 * The two messages that list a player's gifts end in the same menu event.
 */
#include "poker/table/duties/EmoticonsAndGifts.h"

#include "poker/catalog/EmoLibrary.h"
#include "poker/core/PokerControl.h"
#include "poker/core/PokerGlobalData.h"
#include "poker/protocol/Message.h"
#include "poker/table/TableController.h"
#include "poker/table/view/TableView.h"

namespace holdem {

bool EmoticonsAndGifts::handle(const Message& message)
{
    return message.deliver(this, &EmoticonsAndGifts::onBoughtEmo, &EmoticonsAndGifts::onBoughtGift2,
                           &EmoticonsAndGifts::onUserGifts, &EmoticonsAndGifts::onUserGifts2,
                           &EmoticonsAndGifts::onGiftShown2);
}

void EmoticonsAndGifts::onEmoPressed()
{
    if (const PokerUser* viewer = model().viewerUser())
        pControl.regPopup(EmoMenuRequest{.sit = viewer->nSit, .sQid = viewer->qid});
}

void EmoticonsAndGifts::onGiftPressed(int seat)
{
    if (const PokerUser* player = model().getUserBySit(seat); player && model().viewerUser())
        pControl.regPopup(GiftMenuRequest{.sit = seat, .sQid = player->qid});
}

void EmoticonsAndGifts::onBoughtEmo(const RBoughtEmo& bought)
{
    view().updateUserTotal(bought.senderSit);
    const EmoItem* item = EmoLibrary::GetInst().GetEmo(bought.emoId);
    // An emoticon that is not in the library, or that the viewer may not see, ends here without
    // animation or dealer line.
    if (!item || !table.isViewerAllowedToSeeGiftId(item->mnId))
        return;
    view().sendEmo(bought.senderSit, bought.toSit, item->mnId);
    emit table.newDealerMessage({});
}

void EmoticonsAndGifts::onBoughtGift2(const RBoughtGift2& bought)
{
    // The view is told only the seat, so the new stack and total have to be in the model first.
    model().updateUserTotal(bought.senderSit, bought.fromChips, bought.totalChips);
    view().updateUserTotal(bought.senderSit);
    if (const int gift = toWhole(bought.giftId); table.isViewerAllowedToSeeGiftId(gift))
        view().sendGift2(bought.senderSit, bought.toSit, gift);
}

void EmoticonsAndGifts::onUserGifts(const RUserGifts& held)
{
    // This message carries numbers where RUserGifts2 has text, so it is converted and handed on.
    RUserGifts2 byId{.sit = held.sit};
    for (const RUserGifts::Gift& gift : held.gifts)
        byId.gifts.append({numberText(gift.number), gift.name});
    onUserGifts2(byId);
}

void EmoticonsAndGifts::onUserGifts2(const RUserGifts2& held)
{
    emit table.popupEvent({u"showDrinkMenu"_s, GiftPopupEvent{held.sit, held.gifts}});
}

void EmoticonsAndGifts::onGiftShown2(const RGiftShown2& shown)
{
    if (PokerUser* player = model().getUserBySit(shown.sit)) {
        // The id is stored even while gifts are hidden; the hide setting is only passed on to the
        // view.
        player->nGiftId = toWhole(shown.giftId);
        view().updateUserGift2(pgData.nHideGifts == 1, player->nSit, player->nGiftId);
    }
}

} // namespace holdem
