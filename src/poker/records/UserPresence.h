#pragma once

#include <QString>

namespace holdem {

/// Where one friend, or the viewer, is.
struct UserPresence {
    static constexpr double kInLobby = -1;
    static constexpr double kElsewhere = -2;

    QString sQid;
    double nGameId = 0;
    QString nServerId;
    double nRoomId = kInLobby; ///< A table's id, `kInLobby` or `kElsewhere`.
    QString sRoomDesc;         ///< The place as it is shown.
    QString sFirstName;
    QString sLastName;
    QString sRelationship; ///< "n/a" when there is none.
    QString sPicURL;
    QString sFriendIds; ///< In the viewer's own record, the friends' qids joined with ",".
    QString sNetworkIds;
    QString tableStakes;
};

} // namespace holdem

// Its members are texts and numbers, which a list may move as bytes: the friends' store puts each friend of a refresh
// in place by name, and that moves hundreds of records each time.
Q_DECLARE_TYPEINFO(holdem::UserPresence, Q_RELOCATABLE_TYPE);
