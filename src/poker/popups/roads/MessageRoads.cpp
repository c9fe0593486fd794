/*
 * Shows error messages, the event panel and the report form. An error's follow-up is kept when it
 * is shown, and Ok then exits, goes to the lobby, joins the inviter's table or merely closes the
 * message. Cancel only hides the popup; the kept request is then replaced by the next error.
 */
#include "poker/popups/roads/MessageRoads.h"

#include "platform/core/Desktop.h"
#include "poker/popups/modules/ErrorPop.h"
#include "poker/popups/modules/EventPanel.h"
#include "poker/popups/modules/ReportErrorPanel.h"

namespace holdem {

using Goto = ErrorPopupRequest::Goto;

namespace {

// Invited is left out: its Ok may exit too, but it can also join a table, and the popup offers
// Cancel.
bool endsApplication(Goto action)
{
    return action == Goto::Menu || action == Goto::Logout;
}

} // namespace

MessageRoads::MessageRoads(const PopupContext& context)
    : Roads(context), stack_(context.stack), ppepView_(context.stack.place<ErrorPop>(PopupLevel::ErrorPop)),
      ppreView_(context.stack.place<ReportErrorPanel>(PopupLevel::ReportErrorPanel)),
      ppeiView_(context.stack.place<EventPanel>(PopupLevel::EventPanel))
{
    connect(&ppepView_, &ErrorPop::enterError, this, &MessageRoads::onErrorOk);
    connect(&ppepView_, &ErrorPop::cancelError, this, [this] { ppepView_.hide(); });
    connect(&ppreView_, &ReportErrorPanel::enterReport, this, &MessageRoads::onReportOk);
    connect(&ppreView_, &ReportErrorPanel::cancelReport, this, [this] { ppreView_.hide(); });
}

void MessageRoads::show(const ErrorPopupRequest& request)
{
    shownError_ = request;
    ppepView_.setTexts(request.upper, request.mess);
    ppepView_.offerCancel(request.goTo == Goto::Invited || request.goTo == Goto::Server);
    // When Ok can only end the application, as after a lost connection, nothing else may still be used. Any other
    // message leaves the screen usable, so that neither of its answers has a cover to take away.
    stack_.setModal(endsApplication(request.goTo) ? &ppepView_ : nullptr);
    ppepView_.show();
}

void MessageRoads::onErrorOk()
{
    ppepView_.hide();
    // The action may raise the next error.
    const ErrorPopupRequest request = std::exchange(shownError_, {});
    switch (request.goTo) {
    case Goto::Menu:
    case Goto::Logout:
        return Desktop::current().exit();
    case Goto::Lobby:
        return pControl.onToLobby();
    case Goto::Invited:
        // Only an invitation to the game TXH is followed here; for any other, Ok exits the
        // application.
        return request.game == u"TXH" ? joinInviter(request.inviter) : Desktop::current().exit();
    case Goto::Server:
    case Goto::Nowhere:
        return;
    }
}

void MessageRoads::joinInviter(const JoinTarget& inviter)
{
    pgData.isJoinFriend = false;
    pgData.isJoinFriendSit = false;
    // Outside the lobby the join goes straight out with the inviter's data. In the lobby, the
    // target is stored in the page data first, and the check then gets just the room's id.
    if (!pControl.bInLobbyRoom)
        return pControl.tableJoin(inviter);

    pgData.nNewRoomId = inviter.room_id;
    pgData.newServerId = u"1"_s;
    pgData.joiningContact = true;
    pControl.joinTableCheck(inviter.room_id);
}

void MessageRoads::show(const TopEventRequest& request)
{
    ppeiView_.setEventstart(request._start);
    ppeiView_.setEventstop(request._stop);
    ppeiView_.setEventpoin(request._poin);
    ppeiView_.setEventrule(request._rule);
    // The event counts as running only for a status of 1; any other number shows it as paused.
    ppeiView_.setPaused(toNumber(request._stat) != 1);
    ppeiView_.setTopWinner(request.userList, request.poinList);
    ppeiView_.show();
}

void MessageRoads::show(const ReportRequest&)
{
    ppreView_.show();
}

void MessageRoads::onReportOk()
{
    ppreView_.hide();
    pControl.onReportAccept(toWhole(ppreView_.period()), ppreView_.message(), pgData.gameRoomId);
}

} // namespace holdem
