#include "poker/lobby/ServerNotices.h"

#include "poker/core/PokerGlobalData.h"
#include "poker/protocol/Message.h"
#include "toolkit/format/MoneyText.h"

namespace holdem {

PopupEvent noticeEvent(const QString& title, const QString& text)
{
    return {u"onErrorPopup"_s, ErrorPopupEvent{title, text}};
}

std::optional<PopupEvent> configuredNotice(const PokerGlobalData& pgData, const QString& section, const QString& key)
{
    const auto title = pgData.configText(section, u"title"_s);
    const auto text = pgData.configText(section, key);
    return title && text ? std::optional(noticeEvent(*title, *text)) : std::nullopt;
}

std::optional<PopupEvent> noticeFor(const Message& message, const PokerGlobalData& pgData)
{
    if (message.as<RGameAlreadyStarted>()) {
        return noticeEvent(u"Seating Error"_s,
                           u"We were unable to sit you at an appropriate Shootout table. Please try again."_s);
    }
    if (message.as<RAlreadyPlayingShootout>()) {
        return noticeEvent(u"Already Playing"_s,
                           u"You are already playing at a Shootout table at the moment. One at a time, please!"_s);
    }
    if (const auto* refusal = message.as<RWrongRound>()) {
        return noticeEvent(u"Incorrect Round"_s,
                           u"You cannot sit at this table because it is a Shootout Round %1 table. "
                           "You are currently qualified for Round %2."_s.arg(shownNumber(refusal->nRoomRound),
                                                                             shownNumber(refusal->nUserRound)));
    }
    if (message.as<RWrongBuyin>()) {
        return noticeEvent(
            u"Buy-in Amount Changed"_s,
            u"This Buy-in amount is no longer valid. Please reload the Shootouts lobby and try again."_s);
    }
    if (message.as<RSitNotReserved>()) {
        return noticeEvent(
            u"Can't Join"_s,
            u"Our apologies, someone rudely sat in the seat we were reserving for you. Please try again."_s);
    }
    if (const auto* gift = message.as<RTM>()) {
        auto notice = configuredNotice(pgData, u"tm"_s, u"message"_s);
        if (notice)
            std::get<ErrorPopupEvent>(notice->details).sMsg.replace(u"%chips%"_s, shownNumber(gift->chips));
        return notice;
    }
    return std::nullopt;
}

} // namespace holdem
