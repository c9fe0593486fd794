#pragma once

// What the lobby view tells its controller.

#include <QString>

namespace holdem {

/// An input that carries nothing but its kind.
enum class LVEvent {
    // Tabs and filters.
    onPointsTabClick,
    onFastTabClick,
    onPrivateTabClick,
    onVipTabClick,
    EMPTY_TABLES,
    FULL_TABLES,
    RUNNING_TABLES,
    REFRESH_LOBBY_ROOMS, ///< The view has set up its columns anew and wants its rows.

    // Buttons.
    JOIN_ROOM,
    REFRESH_LIST,
    CREATE_TABLE,
    CHANGE_CASINO,
    CONNECT_TO_NEW_CASINO,
    onMainMenuClick,
    onEventClick,
    onChatClick,
    onHelpButtonClick,

    // No control that shows raises any of the rest.
    TRANS_CHIPS,
    GET_MORE_CHIPS,
    GET_LESS_CHIPS,
    FIND_SEAT,
    ON_IPHONE_AD_CLICK,

    JOIN_USER,
    ON_SELECT_FRIEND,
    REFRESH_FRIEND,
    REFRESH_NETWORK,

    onTourneyTabClick,
    SHOOTOUT_CLICK,
    SITNGO_CLICK,
    BUYIN_CLICK,
    SHOOTOUT_HOWTOPLAY_CLICK,
    SHOOTOUT_LEARNMORE_CLICK,
};

struct SortTablesEvent {
    QString dataField;
    bool sortDescending = false;
};

struct TableSelectedEvent {
    int nId = 0;
};

struct CasinoSelectedEvent {
    QString nIp;
    QString nName;
    int nServerId = 0;
};

/// A click on an advertisement.
struct BuzzAdEvent {
    QString sLink;
    QString sTarget; ///< "javascript" when `sLink` names a function of the hosting page.
};

} // namespace holdem
