#pragma once

#include "platform/core/Convert.h"
#include "poker/records/CatalogEntries.h"
#include "poker/records/Seats.h"

#include <QList>
#include <QObject>

#include <variant>

namespace holdem {

struct InterstitialPopupEvent {
    static inline const QString INTERSITIAL = QStringLiteral("showInterstitial");

    QString sTitle;
    QString sBody;
};

struct ErrorPopupEvent {
    QString sTitle;
    QString sMsg;
};

/// The offer to buy in again at that seat.
struct TBPopupEvent {
    int sit = 0;
};

struct TourneyBuyInPopupEvent {
    int sit = 0;
};

struct TourneyCongratsPopupEvent {
    double place = 0;
    Amount win = 0;
};

struct ShootoutCongratsPopupEvent {
    double place = 0;
    Amount win = 0;
};

struct MyspacePopupEvent {
    int frame = 0;
};

struct MSTourneyPopupEvent {
    enum class Frame { ClaimToken, ClaimSeat, PlayNow };

    Frame sFrame = Frame::ClaimToken;
    Amount nBonus = 0;
    QString sWhen;
    QString sTokenUrl;
    QString sInviteName;
};

struct VIPPopupEvent {
    bool isDisplayLobby = false;
    double snid = 0;
    double days = 0;
    double vipStatusMsg = 0;
    bool isVip = false;
};

struct GiftPopupEvent {
    int sit = 0; ///< `kNoSeat` when the shop opens without a player's gifts.
    QList<HeldGift> gifts;
};

/// The form that reports that player.
struct ReportUserPopupEvent {
    static inline const QString kType = QStringLiteral("showReportUser");

    QString sQid;
    QString sUserName;
};

/// The wish for a dialog popup. Dialog popups are defined by data, so `type` is the name that one is registered under:
///
///     emit popupEvent({u"onErrorPopup"_s, ErrorPopupEvent{title, text}});
///
/// The client registers none, and these events show nothing. What the player is to see is a `PopupRequest`.
struct PopupEvent {
    QString type;
    std::variant<std::monostate, InterstitialPopupEvent, ErrorPopupEvent, TBPopupEvent, TourneyBuyInPopupEvent,
                 TourneyCongratsPopupEvent, ShootoutCongratsPopupEvent, MyspacePopupEvent, MSTourneyPopupEvent,
                 VIPPopupEvent, GiftPopupEvent, ReportUserPopupEvent>
        details;
};

/// A controller that raises popup events: the main, the lobby and the table controller.
class PopupEventSource : public QObject {
    Q_OBJECT

signals:
    void popupEvent(const holdem::PopupEvent& event);
};

} // namespace holdem
