/*
 * Gives the duties one short way each to send a request and to raise a popup, through the
 * connection and the signals they share.
 */
#include "poker/client/duties/Duty.h"

#include "poker/protocol/PokerConnectionManager.h"

namespace holdem {

void Duty::send(const Request& request) const
{
    pcmConnect.sendMessage(request);
}

void Duty::raiseInterstitial(const QString& title) const
{
    emit pControl.popupEvent({InterstitialPopupEvent::INTERSITIAL, InterstitialPopupEvent{title}});
}

void Duty::raiseError(const QString& title, const QString& message) const
{
    emit pControl.popupEvent({u"onErrorPopup"_s, ErrorPopupEvent{title, message}});
}

} // namespace holdem
