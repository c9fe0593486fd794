/*
 * Shows the pending buddy requests from the shared page data and carries the viewer's answers
 * back. Each answer goes to the poker control and its request leaves the page data; the inbox is
 * refreshed after that.
 */
#include "poker/popups/roads/BuddyRoads.h"

#include "poker/popups/modules/buddy/BuddyDialog.h"

namespace holdem {

BuddyRoads::BuddyRoads(const PopupContext& context)
    : Roads(context), ppbdView_(context.stack.place<BuddyDialog>(PopupLevel::BuddyDialog))
{
    connect(&ppbdView_, &BuddyDialog::answered, this, &BuddyRoads::answer);
    connect(&ppbdView_, &BuddyDialog::ignoreAll, this, &BuddyRoads::ignoreAll);
}

void BuddyRoads::show(const BuddyDialogRequest&)
{
    ppbdView_.populate(pgData.aBuddyInvites);
    ppbdView_.show();
}

void BuddyRoads::seatLeft()
{
    ppbdView_.hide();
}

void BuddyRoads::answer(const QList<BuddyInvite>& aApproved, const QList<BuddyInvite>& aDenied)
{
    ppbdView_.hide();
    for (const BuddyInvite& invite : aApproved) {
        pControl.onAcceptBuddy(invite.sQid, invite.sName);
        pgData.removeBuddyInvite(invite.sQid);
    }
    for (const BuddyInvite& invite : aDenied) {
        pControl.onIgnoreBuddy(invite.sQid);
        pgData.removeBuddyInvite(invite.sQid);
    }
    // Runs once, after both lists are worked through, so that the refresh finds the answered
    // requests gone.
    tControl.updateInbox();
}

void BuddyRoads::ignoreAll()
{
    ppbdView_.hide();
    pControl.onIgnoreAllBuddy();
    pgData.removeAllBuddyInvites();
    tControl.updateInbox();
}

} // namespace holdem
