/*
 * Sorts incoming server messages by type and turns them into popup requests or error messages.
 * Nothing is kept here between messages, and four of the handlers just pass on what the message
 * holds. The refusal of a gift also corrects the player's chip balance, and may hand the player to
 * the hosting page instead of raising an error.
 */
#include "poker/client/duties/ServerNotices.h"

#include "poker/protocol/Message.h"

#include <cmath>

namespace holdem {

void ServerNotices::onMessage(const Message& message)
{
    message.deliver(this, &ServerNotices::onShowMessage, &ServerNotices::onAdminMessage,
                    &ServerNotices::onQuadrinTableInvitation, &ServerNotices::updateEventInfo,
                    &ServerNotices::updateGiftTooExpensive);
}

void ServerNotices::onShowMessage(const RShowMessage& notice) const
{
    pControl.regErrorPopup({u"Error"_s, notice.message, ErrorPopupRequest::gotoOf(notice.con)});
}

void ServerNotices::onAdminMessage(const RAdminMessage& notice) const
{
    raiseError(u"Hold'em Message"_s, notice.message);
}

void ServerNotices::onQuadrinTableInvitation(const RInviteSend& invitation) const
{
    // The three values are filled in by one call, so a percent marker inside the inviter's own
    // text stays as typed. The server id is fixed at "1", while the room comes from the
    // invitation.
    pControl.regErrorPopup({
        .upper = u"Invitation"_s,
        .mess = u"you have been invite to %1 game by %2 \n %3"_s.arg(invitation.game, invitation.uid, invitation.msg),
        .goTo = ErrorPopupRequest::Goto::Invited,
        .inviter = {.uid = invitation.uid, .server_id = u"1"_s, .room_id = invitation.tabid},
        .game = invitation.game,
    });
}

void ServerNotices::updateEventInfo(const REventInfo& event) const
{
    pControl.regPopup(TopEventRequest{
        .userList = event.eventUserList,
        .poinList = event.eventPoinList,
        ._poin = event.eventPoin,
        ._start = event.eventStart,
        ._stop = event.eventStop,
        ._rule = event.eventRule,
        ._stat = event.eventStat,
    });
}

void ServerNotices::updateGiftTooExpensive(const RGiftTooExpensive& refusal)
{
    // NaN means that the message brought no usable total, and the balance already known is then
    // kept.
    if (!std::isnan(refusal.uMyCurrentChipTotal))
        pgData.points = refusal.uMyCurrentChipTotal;

    // Where the page can be called, it makes the offer and no popup follows. An empty
    // buychips_popup falls back to popBuyChip.
    if (pgData.jsCallType != u"none") {
        pgData.callPageOffer(pgData.buychips_popup.isEmpty() ? u"popBuyChip"_s : pgData.buychips_popup,
                             {refusal.uCostOfGift, refusal.uMyCurrentChipTotal});
        return;
    }
    const QString section = u"gifttooexpensive"_s;
    // Without a configured message nothing is shown, whereas a missing title just leaves the
    // heading empty.
    if (const auto text = pgData.configText(section, u"message"_s))
        raiseError(pgData.configText(section, u"title"_s).value_or(QString()), *text);
}

} // namespace holdem
