#pragma once

#include "platform/core/Literals.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace holdem {

/// The words of `FriendEntry::playStatus`: where the friend is, and so what the viewer can do.
namespace PlayStatus {

inline const QString kJoin = u"join"_s;               ///< At a table, seen from the lobby.
inline const QString kLobby = u"lobby"_s;             ///< In the lobby, seen from the lobby.
inline const QString kTable = u"table"_s;             ///< At the viewer's table.
inline const QString kLiveInvite = u"liveinvite"_s;   ///< At another table, seen from a table.
inline const QString kLobbyInvite = u"lobbyinvite"_s; ///< In the lobby, seen from a table.
inline const QString kOther = u"other"_s;             ///< On another server or in another game.
inline const QString kOtherInvite = u"otherinvite"_s; ///< The same, and open to an invitation.

} // namespace PlayStatus

/// One friend as the friends panel and the notices show them. A cell leaves alone what an absent field would set.
struct FriendEntry {
    std::optional<bool> invited; ///< An invitation to this friend is under way.
    std::optional<QString> label;
    std::optional<QString> source; ///< The picture's address.
    std::optional<QString> playStatus;
    std::optional<QString> tableStakes;
    QString tableType; ///< "Points", "Lobby", or the server id of a friend who is elsewhere.
    QString uid;
    double game_id = 0;
    QString server_id;
    double room_id = -1;
    QString first_name;
    QString last_name;
    QString relationship;
    QString serverType;
};

/// The model, the panel and its cells hold the same records, so that each sees the others' changes.
using FriendEntryPtr = std::shared_ptr<FriendEntry>;
using FriendEntries = QList<FriendEntryPtr>;

} // namespace holdem
