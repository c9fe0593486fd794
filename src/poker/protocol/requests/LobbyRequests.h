#pragma once

// Requests about logging in, the account, the room lists and getting to a table.

#include "platform/core/Convert.h"

#include <QStringList>

#include <optional>

namespace holdem {

/// The zone login. It goes through `login`, not `sendMessage`.
struct SSuperLogin {
    QString userId;
    QString pass;
    QString zone;
};

/// Asks for the account data on entering the lobby; answered by `RLogin`.
struct ScekxLogin {
    QString pathz; ///< The asset base address.
};

/// Asks for the account data again; answered by `RLogData`.
struct ScekxLogin2 {};

struct SCekChat {};
struct SServerList {};
struct SEventList {};
struct SDisplayRoomList {};

/// Closes the connection, so `RConnectionLost` is broadcast inside the call.
struct SToMainMenu {};

/// Joins a room of the game server directly.
struct SJoinRoom {
    QString nRoomId; ///< The room's name or its id.
    QString sPassword;
};

/// Asks the server to move the player.
struct SSuperJoinRoom {
    int nRoomId = 0; ///< A table number, or the lobby room's id.
    QString sPassword;
    QString jt;
};

struct SGetRoomInfo {
    double roomId = 0;
};

/// Asks who sits at a table; answered by `RRoomInfo2`.
struct SGetRoomInfo2 {
    double roomId = 0;
};

/// A moderator's request for a private table's password.
struct SGetRoomPass {
    int roomId = 0;
};

/// Asks the server to find a seat; answered by `RRoomPicked`.
struct SPickRoom {};

struct SCreateBucketRoom {
    int bucket = 0;
};

/// Rents a private table.
struct SCreateRoom {
    Amount nMaxBuyIn() const { return 400 * nSmallBlind; }

    QString sName;
    QString sPass;
    Amount nSmallBlind = 0;
    Amount nBigBlind = 0;
    double nMaxPlayers = 0;
    double nCost = 0;          ///< The rental's days, not its price.
    std::optional<double> sId; ///< The table to rent; sent empty when none was chosen.
};

/// Extends a rental.
struct SUpdateTable {
    QString sName;
    double nCost = 0; ///< The rental's days, not its price.
    std::optional<double> sId;
};

struct SChangePass {
    QString oldPass;
    QString newPass;
    QString newPass2;
};

struct SCreateGroupRoom {
    QString roomName;
    QString password;
    Amount smallBlind = 0;
    Amount bigBlind = 0;
    Amount maxBuyin = 0;
    double maxPlayers = 0;
    double gid = 0;
};

struct SCreateNetworkRoom : SCreateGroupRoom {};

/// Turns account balance into chips.
struct SAddPoints {
    Amount point = 0;
};

struct SClearPoints {};

struct SSetUserProps {
    QString pic_url;
    double rank = 0;
    QString network;
    QString pic_lrg_url;
    double sn_id = 0;
    QString prof_url;
    QString tourneyState;
    double protoVersion = 0;
    double capabilities = 0;
    QString clientType;
    double firstTimePlaying = 0;
};

struct SGetShootoutConfig {};
struct SGetUserShootoutState {};

struct SPickRoomShootout {
    double id = 0;
    double idVersion = 0;
};

// The tournament extension.
struct SRegList {};
struct SPayoutStruct {};
struct SRoomList {};
struct SClientData {};

// The server has no command for these two: they send nothing.
struct SCreatePrivateRoom {
    QString name;
    QString password;
    Amount smallBlind = 0;
    Amount bigBlind = 0;
    Amount maxBuyin = 0;
    double maxPlayers = 0;
};

struct SGetUserInfo {
    QStringList fields;
};

} // namespace holdem
