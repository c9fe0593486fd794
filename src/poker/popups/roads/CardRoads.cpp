/*
 * Fills and opens the player card, and turns its signals into calls on the controls, on other
 * popups or on the profile. Handlers that need more than the id they are given look the player up
 * again at the table, and take no further step when that player is gone. Showing a card also
 * decides whether gifts are offered, which depends on the kind of game and on the viewer being
 * found at the table.
 */
#include "poker/popups/roads/CardRoads.h"

#include "platform/controls/TextInput.h"
#include "platform/net/Http.h"
#include "poker/popups/modules/BaseballCard.h"
#include "poker/popups/roads/ProfileRoads.h"
#include "poker/records/PokerUser.h"
#include "toolkit/format/StringUtility.h"

namespace holdem {

CardRoads::CardRoads(const PopupContext& context, ProfileRoads& profile)
    : Roads(context), profile_(profile),
      ppbbView_(context.stack.place<BaseballCard>(PopupLevel::BaseballCard, pgData.langs))
{
    connect(&ppbbView_, &BaseballCard::done, this, &CardRoads::close);
    connect(&ppbbView_, &BaseballCard::muteUser, &tControl, &TableControl::muteToggle);
    connect(&ppbbView_, &BaseballCard::showVip, &pControl, &PokerControl::onShowVip);
    hearHiddenControls();
}

void CardRoads::hearHiddenControls()
{
    connect(&ppbbView_, &BaseballCard::feedChecked, this, [this] { pgData.bFbFeedOptin = !pgData.bFbFeedOptin; });
    connect(&ppbbView_, &BaseballCard::addBuddy, this, [this](const QString& sQid) {
        close();
        pControl.onAddBuddy(sQid);
        tControl.onAddBuddy(sQid);
    });
    connect(&ppbbView_, &BaseballCard::profile, this, [this](const QString& sQid) {
        if (const auto player = tControl.getUserByQid(sQid))
            Http::current().open(player->sProfileURL);
    });
    // The card closes even when the player is no longer found; only the gift menu then stays away.
    connect(&ppbbView_, &BaseballCard::giftMenu, this, [this](const QString& sQid) {
        close();
        if (const auto player = tControl.getUserByQid(sQid))
            pControl.regPopup(GiftMenuRequest{.sit = player->nSit, .sQid = sQid});
    });
    connect(&ppbbView_, &BaseballCard::showGift, this, [this](const QString& sQid) {
        close();
        if (const auto player = tControl.getUserByQid(sQid))
            pControl.onQueryGifts2(player->nSit);
    });
    connect(&ppbbView_, &BaseballCard::showItems, this, [this](const QString& sQid, const QString& playerName) {
        close();
        profile_.showProfile(sQid, playerName);
        pControl.onQueryGifts2(-1);
    });
    // The card is hidden by its dialog name here, before the report dialog is raised, rather than
    // through close.
    connect(&ppbbView_, &BaseballCard::abuse, this, [this](const QString& sQid) {
        dialogs.hide(u"showBaseballCard"_s);
        if (const auto player = tControl.getUserByQid(sQid))
            dialogs.show({ReportUserPopupEvent::kType, ReportUserPopupEvent{sQid, player->sUserName}});
    });
}

void CardRoads::show(const BaseballCardRequest& request)
{
    if (!request.pokus)
        return;
    const PokerUser& player = *request.pokus;
    ppbbView_.setPlayer({.sQid = player.qid,
                         .username = player.sUserName,
                         .chips = StringUtility::StringToMoney(player.nTotalPoints),
                         .kota = player.sCity,
                         .prov = player.sProv,
                         .icon = player.sPicLrgURL,
                         .vip = player.bIsVip,
                         .isOwner = player.qid == pgData.qid});
    ppbbView_.setMuteChecked(tControl.isUserMuted(player.qid));
    ppbbView_.btnAddBuddy->setVisible(request.popev);
    // These parts are hidden on every showing, and nothing in this class brings them back.
    ppbbView_.feedCheck->hide();
    ppbbView_.amtBox->hide();
    ppbbView_.btnAbuse->hide();
    offerGifts(player.qid);
    ppbbView_.show();
}

void CardRoads::offerGifts(const QString& qid)
{
    const std::optional<TableFacts> table = tControl.currentTable();
    // A tourney id of 0 already counts as a tournament, and so does a room of that type when the
    // id is -1. Without a table, only the id decides.
    const bool tournament = pgData.tourneyId > -1 || (table && table->room->gameType == u"Tournament");
    const bool offered = !tournament && tControl.getUserByQid(pgData.qid);
    ppbbView_.btnBuyItems->setVisible(offered);
    // The items button is for the viewer's own card alone; the buy button can appear on another
    // player's card too.
    ppbbView_.btnItems->setVisible(offered && qid == pgData.qid);
    // Prices are requested only when gifts are offered, for the player on the card.
    if (offered)
        pControl.getGiftPrices2(-1, qid);
}

void CardRoads::close()
{
    ppbbView_.hide();
}

} // namespace holdem
