#include "poker/lobby/LobbyModel.h"

#include "platform/core/UrlEscape.h"
#include "poker/lobby/RoomOrder.h"
#include "poker/protocol/messages/LobbyMessages.h"
#include "toolkit/format/StringUtility.h"

#include <algorithm>

namespace holdem {
namespace {

constexpr qsizetype kLongestPlayerName = 16;
constexpr qsizetype kLongestFriendName = 14;

bool isListed(const RoomItem& room, DisplayMode mode)
{
    const auto isPublic = [&](QStringView gameType) {
        return room.tableType == u"Public" && room.gameType.compare(gameType, Qt::CaseInsensitive) == 0;
    };
    switch (mode) {
    case DisplayMode::Challenge:
        return isPublic(u"challenge");
    case DisplayMode::Tournament:
        return isPublic(u"tournament");
    case DisplayMode::Fast:
        return room.tableType == u"Fast";
    case DisplayMode::Private:
        return room.tableType == u"Private";
    case DisplayMode::Vip:
        return room.tableType == u"VIP";
    case DisplayMode::Shootout:
        break;
    }
    return false;
}

QString playStatusOn(const QString& serverType)
{
    static const QHash<QString, QString> names{
        {u"normal"_s, u"Points"_s}, {u"vip"_s, u"Vip"_s}, {u"sitngo"_s, u"SitNGo"_s}, {u"shootout"_s, u"ShootOut"_s}};
    return names.value(serverType, serverType);
}

QList<CasinoEntry> casinosOf(const RServerList& servers)
{
    QList<CasinoEntry> casinos;
    for (qsizetype index = 0; index < servers.id.size(); ++index)
        casinos.append({servers.name.value(index), servers.ip.value(index), servers.id[index]});
    return casinos;
}

} // namespace

void LobbyModel::updateRoomList(const RoomList& rooms)
{
    aRoomsById.clear();
    aRoomsById.reserve(rooms.size());
    lobbyGridData.clear();
    for (const RoomItemPtr& room : rooms) {
        aRoomsById.insert(toWhole(room->id), room);
        if (sLobbyMode && isListed(*room, *sLobbyMode))
            lobbyGridData.emplaceBack(*room, sLobbyMode != DisplayMode::Tournament);
    }

    if (currentSortDataField.isEmpty())
        sortTables(u"Players"_s, true);
    else
        sortTables(currentSortDataField, currentSortDescending);
}

void LobbyModel::sortTables(const QString& dataField, bool descending)
{
    currentSortDataField = dataField;
    currentSortDescending = descending;
    sortRooms(lobbyGridData, dataField, descending);
}

void LobbyModel::updatePlayerList(const RRoomInfo2& info)
{
    seatedPlayersGridData.clear();
    for (const RRoomInfo2::Player& player : info.aPlayerList) {
        const QString name = StringUtility::LimitString(kLongestPlayerName, player.fullName, u"..."_s);
        seatedPlayersGridData.append(
            {name + u'\n' + StringUtility::StringToMoney(player.chips),
             player.pic_url.isEmpty() ? PlayerTile::kDefaultPicture : urlUnescape(player.pic_url)});
    }
    std::ranges::stable_sort(seatedPlayersGridData, {}, &PlayerTile::label);
}

QList<FriendTile> LobbyModel::tilesOf(QList<UserPresence>& players) const
{
    QList<FriendTile> tiles;
    for (UserPresence& player : players) {
        if (player.sPicURL.isEmpty())
            player.sPicURL = PlayerTile::kDefaultPicture;

        FriendTile& tile = tiles.emplaceBack();
        tile.label =
            StringUtility::LimitString(kLongestFriendName, player.sFirstName + u' ' + player.sLastName, u"..."_s);
        tile.source = urlUnescape(player.sPicURL);
        tile.playStatus = player.nRoomId == UserPresence::kInLobby ? FriendTile::kInLobby
                                                                   : playStatusOn(getServerType(player.nServerId));
        tile.uid = player.sQid;
        tile.server_id = player.nServerId;
        tile.room_id = toWhole(player.nRoomId);
        tile.relationship = player.sRelationship;
    }
    std::ranges::stable_sort(tiles, [](const FriendTile& left, const FriendTile& right) {
        if (left.playStatus != right.playStatus)
            return left.playStatus > right.playStatus;
        return left.label.compare(right.label, Qt::CaseInsensitive) < 0;
    });
    return tiles;
}

void LobbyModel::setServerTypeList(const QStringList& types, const QStringList& ids)
{
    serverTypeList = types;
    idList = ids;
}

void LobbyModel::updateCasinoList2(const RServerList& servers)
{
    casinoListData2 = casinosOf(servers);
}

void LobbyModel::updateCasinoList(const RServerList& servers)
{
    casinoListData = casinosOf(servers);
}

void LobbyModel::chooseCasino(const CasinoEntry& casino)
{
    sSelServerIp = casino.data;
    sSelServerName = casino.label;
    sSelServerId = casino.id;
    sSelServerType = casino.label;
}

} // namespace holdem
