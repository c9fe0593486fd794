/*
 * Opens the profile panel for a player and turns what it reports into calls on the poker control.
 * The panel is given its player, hidden tabs and starting tab before it is shown and made
 * draggable. The events that end a visit stop the drag and hide the panel first, and then open
 * whatever was asked for. Gifts come in by a separate call that goes straight to the same panel.
 */
#include "poker/popups/roads/ProfileRoads.h"

#include "poker/popups/modules/profile/ProfilePanel.h"
#include "poker/records/PokerUser.h"

namespace holdem {

ProfileRoads::ProfileRoads(const PopupContext& context)
    : Roads(context), drag_(context.drag), pppfView_(context.stack.place<ProfilePanel>(PopupLevel::ProfilePanel))
{
    pppfView_.setPos(66, 20);
    connect(&pppfView_, &ProfilePanel::raised, this, &ProfileRoads::onEvent);
}

void ProfileRoads::showProfile(const QString& qid, const QString& playerName, ProfilePanelTab tab,
                               QList<ProfilePanelTab> hiddenTabs)
{
    ProfilePanel& panel = pppfView_;
    panel.qid = qid.isEmpty() ? pgData.qid : qid;
    panel.playerName = qid.isEmpty() ? pgData.name : playerName;
    // Compares the resolved id, so passing the viewer's own qid counts as the own profile just as
    // passing none does; only the source of the name differs.
    panel.isOwnProfile = panel.qid == pgData.qid;
    panel.isFriend = false;
    panel.rootURL = pgData.sRootURL;
    panel.shownGiftID = pgData.shownGiftID;
    // The items tab is where the viewer chooses what shows beside the viewer's own seat, whoever's profile it is.
    panel.pic = pgData.pic_lrg_url;
    // The overview is hidden on top of whatever the caller hid. `hiddenTabs` is a copy, so the
    // caller's list does not change.
    if (!panel.isOwnProfile)
        hiddenTabs.append(ProfilePanelTab::OVERVIEW);

    panel.initialize(hiddenTabs);
    panel.displayTabFromIndex(tab);
    panel.show();
    drag_.start({0, 0});
}

void ProfileRoads::updateProfileItems(const QList<HeldGift>& gifts)
{
    pppfView_.showItems(gifts);
}

void ProfileRoads::onEvent(const ProfileEvent& event)
{
    switch (event.type) {
    case ProfileEvent::Type::ITEM_SELECTED:
        close();
        pControl.onShowGift3(event.itemSelectedGiftId);
        break;
    case ProfileEvent::Type::ITEM_CANCELED:
        close();
        break;
    case ProfileEvent::Type::CASINO_SHOP_CLICK:
        close();
        // The request needs a seat number, so for a viewer who has no user entry at the table the
        // profile just closes.
        if (const auto viewer = tControl.getUserByQid(pgData.qid))
            pControl.regPopup(GiftMenuRequest{.sit = viewer->nSit, .sQid = viewer->qid});
        break;
    case ProfileEvent::Type::DISPLAY_TAB:
        // No service supplies the collections, so there is nothing to ask for.
        if (event.tab == ProfilePanelTab::COLLECTIONS && pppfView_.isOwnProfile)
            pppfView_.hasViewedOwnCollectionsTab = true;
        break;
    default:
        break;
    }
}

void ProfileRoads::close()
{
    drag_.stop();
    pppfView_.hide();
}

} // namespace holdem
