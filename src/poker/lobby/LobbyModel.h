#pragma once

#include "poker/core/DisplayMode.h"
#include "poker/lobby/GridRoomItem.h"
#include "poker/lobby/LobbyEntries.h"
#include "poker/records/Langs.h"
#include "poker/records/RoomItem.h"
#include "poker/records/UserPresence.h"

#include <QHash>

#include <optional>

namespace holdem {

struct RRoomInfo2;
struct RServerList;

/// The lobby's state. The controller writes it, and the view reads it when it is told to draw.
struct LobbyModel {
    /// Makes the rows of the tables that belong to `sLobbyMode`, in the current order.
    void updateRoomList(const RoomList& rooms);
    /// Makes that the current order.
    void sortTables(const QString& dataField, bool descending = false);

    void updatePlayerList(const RRoomInfo2& info);

    // Both write the default picture into a record that has none.
    void quadrinUpdateFriends(QList<UserPresence>& friends) { friendsObj = tilesOf(friends); }
    void quadrinUpdateNetwork(QList<UserPresence>& contacts) { networkObj = tilesOf(contacts); }

    /// Paired by position.
    void setServerTypeList(const QStringList& types, const QStringList& ids);
    /// Empty for an unknown server.
    QString getServerType(const QString& serverId) const { return serverTypeList.value(idList.indexOf(serverId)); }

    void updateCasinoList2(const RServerList& servers);
    void updateCasinoList(const RServerList& servers);
    /// The servers do not say their type, so the name stands in for it.
    void chooseCasino(const CasinoEntry& casino);

    bool canOpenChat() const { return toNumber(chatPop) > 0; }

    Langs langs;

    // The tables.
    std::optional<DisplayMode> sLobbyMode;
    QHash<int, RoomItemPtr> aRoomsById; ///< Those of every mode.
    QList<GridRoomItem> lobbyGridData;  ///< Unfiltered.
    QString currentSortDataField;       ///< Empty until the first list.
    bool currentSortDescending = true;
    int nSelectedTable = 0; ///< 0 before any selection, -1 after a reset.
    QList<PlayerTile> seatedPlayersGridData;

    // The player's box.
    QString playerName;
    QString pic_url;
    Amount totalChips = 0;
    Amount totalDeposit = 0;
    bool bVip = false;
    QString vipName;
    QString serverName;
    QString serverInfo;
    double playersOnline = 0;
    int chatStat = 0; ///< 1 shows the chat button.
    QString chatPop;

    // The friends box.
    QList<FriendTile> friendsObj;
    QList<FriendTile> networkObj;
    bool BshowFriendList = false; ///< The box shows the friends, not the network contacts.
    bool useQuadrinForFriends = false;
    bool useQuadrinForNetwork = false;
    int sn_id = 0;
    int fb_sig_user = 0;
    QStringList serverTypeList;
    QStringList idList;

    // The casino picker: the entries of its slots and of its list, and the one chosen.
    QList<CasinoEntry> casinoListData2;
    QList<CasinoEntry> casinoListData;
    QString sSelServerIp;
    QString sSelServerName;
    QString sSelServerId;
    QString sSelServerType;

private:
    QList<FriendTile> tilesOf(QList<UserPresence>& players) const;
};

} // namespace holdem
