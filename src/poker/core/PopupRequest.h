#pragma once

// What a controller hands to `PokerControl::regPopup` to have a popup shown: one record for each popup.

#include "poker/core/PopupEvent.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <variant>

namespace holdem {

struct PokerUser;

/// Where another player is to be found.
struct JoinTarget {
    QString uid;
    QString server_id;
    int room_id = 0;
};

/// The one message popup. Both texts are plain.
struct ErrorPopupRequest {
    /// What Ok does after closing the popup.
    enum class Goto {
        Nowhere,
        Menu,   ///< Ends the application.
        Logout, ///< Likewise.
        Lobby,
        Server,  ///< Offers Cancel.
        Invited, ///< Offers Cancel. Joins `inviter` if `game` is "TXH", and ends the application otherwise.
    };

    /// The action of the server's word for it, such as "menu"; `Nowhere` for any other text.
    static Goto gotoOf(QStringView word);

    QString upper; ///< The title.
    QString mess;
    Goto goTo = Goto::Nowhere;
    JoinTarget inviter;
    QString game;
};

struct TableBuyInRequest {
    int nSit = 0;
};

struct TransferChipsRequest {};

/// The form for reporting an error in a hand.
struct ReportRequest {};

/// The password of the private table `gameRoomId`.
struct EnterPasswordRequest {};

/// The rental form. The lobby's create button names no table and leaves every field empty.
struct CreateTableRequest {
    std::optional<double> tid;
    QString tname;
    std::optional<Amount> tsmall;
    std::optional<Amount> tbig;
};

/// The form that extends a rental.
struct UpdateTableRequest {
    double tid = 0;
    QString tname;
    Amount tbig = 0;
    Amount tsmall = 0;
};

/// The form that changes the table's password.
struct EditTableRequest {};

/// The prompt for the message that goes with an invitation to the friend `qid`.
struct InviteMessagesRequest {
    QString qid;
};

/// The player card.
struct BaseballCardRequest {
    std::shared_ptr<const PokerUser> pokus; ///< Null when the player has left meanwhile.
    bool popev = false;                     ///< The viewer may offer friendship.
};

struct BuddyDialogRequest {};

struct EmoMenuRequest {
    int sit = 0;
    QString sQid;
};

struct GiftMenuRequest {
    int sit = 0;
    QString sQid;
};

/// The leaderboard.
struct TopEventRequest {
    QStringList userList;
    QStringList poinList;
    QString _poin; ///< The viewer's points.
    QString _start;
    QString _stop;
    QString _rule; ///< Markup.
    QString _stat; ///< 1 while the event runs.
};

/// A `PopupEvent` asks for the dialog popup that is registered under its type.
using PopupRequest =
    std::variant<ErrorPopupRequest, TableBuyInRequest, TransferChipsRequest, ReportRequest, EnterPasswordRequest,
                 CreateTableRequest, UpdateTableRequest, EditTableRequest, InviteMessagesRequest, BaseballCardRequest,
                 BuddyDialogRequest, EmoMenuRequest, GiftMenuRequest, TopEventRequest, PopupEvent>;

} // namespace holdem
