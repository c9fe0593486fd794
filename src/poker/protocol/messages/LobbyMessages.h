#pragma once

// Messages about the connection, the account, the room lists and getting to a table.

#include "platform/core/Convert.h"
#include "poker/records/FriendRecord.h"
#include "poker/records/RentalPackage.h"
#include "poker/records/RoomItem.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace holdem {

/// The result of a login, a successful one too; also a connect that failed on both ports.
struct RLogKO {
    bool success = false;
    QString message;
    bool cancelable = false;
};

/// Also follows the client's own `disconnect()`, inside that call.
struct RConnectionLost {};

/// The game server's own list of rooms has arrived. The lobby's tables come in `RDisplayRoomList`.
struct RRoomListUpdate {};

struct RJoinRoom {
    QString roomName;
    int roomId = 0; ///< The game server's id of the room.
    int roomNo = 0; ///< The table number; 0 for a room that is no table.
};

struct RJoinRoomError {
    QString sMessage;
};

struct RAdminMessage {
    QString message;
};

struct RShowMessage {
    QString message;
    QString con; ///< What the popup's OK button does; empty for nothing.
};

/// The account values that the login answer and every refresh carry.
struct AccountData {
    bool bSuccess = true;
    QString qid;
    QString name;
    int playLevel = 0;
    Amount points = 0;  ///< The player's chips.
    Amount deposit = 0; ///< The account balance.
    double usersOnline = 0;
    std::optional<QString> usersText; ///< The running text.
    int rejoinRoom = -1;              ///< The table to return to; -1 for none.
    QList<FriendRecord> flist;
};

struct RLogin : AccountData {
    QString jt;
    double chipConvert = 0;
    QString badWords;  ///< Separated by ",".
    QString curServer; ///< "Casino 1" to "Casino 6"; empty when the lobby room does not say.
    QString serverInfo;
    int chatStat = 0;
    QString chatPop;
    QString gamechat; ///< "0" no table chat, "2" seated players only, otherwise everyone.
    bool isVip = false;
    QString vipName;
    QString kturn;

    // The server gives no values for these.
    int vipDays = 0;
    Amount bonus = kNaN;
    int vipStatusMsg = 0;
    bool hideVip = false;
};

/// The refresh says nothing about VIP standing, so the login's values hold.
struct RLogData : AccountData {};

struct RPointsUpdate {
    Amount points = 0;
    Amount deposit = 0;
};

/// A notice that carries an amount.
struct RTM {
    Amount chips = 0;
};

struct RSetMod {
    bool isMod = false;
};

struct RGetChat {
    int resp = 0;
    int pop = 0;
};

struct RDisplayRoomList {
    RoomList rooms;
    QList<RentalPackage> cost;
};

struct RDisplayRoom {
    RoomList rooms;
};

/// The table that the player has just rented.
struct RCreateRoomRes {
    int roomId = 0;
    RoomList rooms; ///< Exactly one.
    QString password;
};

struct RRoomPass {
    double roomId = 0;
    QString password;
};

struct RRoomPicked {
    int roomId = 0; ///< -1 when no table has room.
    int bucket = 0;
};

struct RRoomInfo {
    QStringList aPlayerList;
};

/// The players seated at a table of the lobby's list.
struct RRoomInfo2 {
    struct Player {
        QString fullName;
        Amount chips = 0;
        QString pic_url;
    };

    QList<Player> aPlayerList;
};

struct RNOPC {
    double roomId = 0;
    double players = 0;
    double status = 0;
};

/// The casinos, paired by position; there are as many as `id` has entries.
struct RServerList {
    QStringList ip; ///< Each may end in ":" and a port.
    QStringList port;
    QStringList name;
    QStringList id;
    QStringList onuser;
};

/// The leaderboard of the top event.
struct REventInfo {
    QStringList eventUserList;
    QStringList eventPoinList;
    QString eventPoin; ///< The viewer's points.
    QString eventStart;
    QString eventStop;
    QString eventRule; ///< Markup.
    QString eventStat; ///< "1" while the event runs.
};

} // namespace holdem
