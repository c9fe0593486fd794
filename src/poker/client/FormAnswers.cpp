// The operations of the main controller that turn a form's answer into a request.

#include "poker/client/PokerController.h"
#include "poker/protocol/Request.h"

namespace holdem {

// The braces fill the message's fields by position, so the order of the arguments has to follow
// the order of the fields. Nothing is returned: what the server sends back arrives later through
// onProtocolMessage().
void PokerController::onBuyInAccept(Amount buyIn, int sit)
{
    pcmConnect_.sendMessage(SSit{buyIn, sit});
}

// The amount may be kNaN, which getMoreChips() passes to leave it open, so a comparison added here
// would have to allow for that.
void PokerController::onTransAccept(Amount amount)
{
    pcmConnect_.sendMessage(SAddPoints{amount});
}

void PokerController::getLessChips()
{
    pcmConnect_.sendMessage(SClearPoints{});
}

// An empty tableId goes into the message as it is, not replaced by a number.
void PokerController::createPrivateRoom(const QString& name, const QString& password, Amount smallBlind,
                                        Amount bigBlind, double maxPlayers, double days, std::optional<double> tableId)
{
    pcmConnect_.sendMessage(SCreateRoom{name, password, smallBlind, bigBlind, maxPlayers, days, tableId});
}

void PokerController::updatePrivateRoom(const QString& name, double days, std::optional<double> tableId)
{
    pcmConnect_.sendMessage(SUpdateTable{name, days, tableId});
}

void PokerController::submitChangePassword(const QString& old, const QString& news, const QString& news2)
{
    pcmConnect_.sendMessage(SChangePass{old, news, news2});
}

void PokerController::onAddBuddy(const QString& qid)
{
    pcmConnect_.sendMessage(SAddBuddy{qid});
}

void PokerController::onAcceptBuddy(const QString& qid, const QString& name)
{
    pcmConnect_.sendMessage(SAcceptBuddy{qid, name});
}

void PokerController::onIgnoreBuddy(const QString& qid)
{
    pcmConnect_.sendMessage(SIgnoreBuddy{qid});
}

void PokerController::onIgnoreAllBuddy()
{
    pcmConnect_.sendMessage(SIgnoreAllBuddy{});
}

// Sends nothing to the server: it asks for a popup, and onSentQuadrinTableInvitation() is what
// sends an invitation with its text.
void PokerController::onSentInvitePopup(const QString& qid)
{
    regPopup(InviteMessagesRequest{qid});
}

void PokerController::onSentQuadrinTableInvitation(const QString& qid, const QString& msg)
{
    pcmConnect_.sendMessage(SSendInvite{qid, msg});
}

void PokerController::onShowVip(bool show)
{
    // The message carries the opposite of the argument, as a number: show true becomes hide 0,
    // show false becomes hide 1.
    pcmConnect_.sendMessage(SHideVIP{.hide = show ? 0.0 : 1.0});
}

// All three are strings, so the compiler would not notice the two ids swapped; the reporter comes
// first.
void PokerController::onAbuse(const QString& reporterQid, const QString& reportedQid, const QString& reporterName)
{
    pcmConnect_.sendMessage(SReportUser{reporterQid, reportedQid, reporterName});
}

void PokerController::onReportAccept(int period, const QString& message, int roomId)
{
    // Braces reject an int variable for a double field as a narrowing conversion, hence the
    // explicit double() here and in the gift requests.
    pcmConnect_.sendMessage(SReport{period, message, double(roomId)});
}

// Goes through the shopping duty, whereas onBuyGift2() sends its request directly.
void PokerController::onBuyEmo(int category, int emoId, const QString& qid, int sit, const QString& name)
{
    shopping_.onBuyEmo(category, emoId, qid, sit, name);
}

void PokerController::onShowEmo(int emoId)
{
    pcmConnect_.sendMessage(SShowEmo{double(emoId)});
}

// Left to the connection's own method, whereas getGiftPrices2() builds its message here.
void PokerController::getEmoPrices(int category)
{
    pcmConnect_.onEmoPrices(category);
}

void PokerController::getGiftPrices2(int category, const QString& qid)
{
    pcmConnect_.sendMessage(SGetGiftPrices2{double(category), qid});
}

void PokerController::onBuyGift2(int category, int giftId, const QString& qid, int sit)
{
    pcmConnect_.sendMessage(SBuyGift2{double(category), double(giftId), qid, double(sit)});
}

void PokerController::onShowGift(int giftId)
{
    pcmConnect_.sendMessage(SShowGift{double(giftId)});
}

// Differs from onShowGift() only in the message type, so the caller's choice decides which request
// the server gets.
void PokerController::onShowGift3(int giftId)
{
    pcmConnect_.sendMessage(SShowGift3{double(giftId)});
}

void PokerController::onQueryGifts2(int sit)
{
    pcmConnect_.sendMessage(SQueryGifts2{double(sit)});
}

void PokerController::onShoutResponse(const QString& text)
{
    pcmConnect_.sendMessage(SAlertPublished{text});
}

void PokerController::onGiftChips(Amount amount, const QString& networkId)
{
    pcmConnect_.sendMessage(SGiftChips{amount, networkId});
}

void PokerController::onUpdateChatPresence()
{
    pcmConnect_.sendMessage(SCekChat{});
}

} // namespace holdem
