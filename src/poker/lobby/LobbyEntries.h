#pragma once

// The entries of the lobby's lists other than the room grid.

#include "platform/core/Literals.h"

#include <QString>

namespace holdem {

/// A picture with a caption.
struct PlayerTile {
    static inline const QString kDefaultPicture = u"images/avatar_default.jpg"_s;

    QString label;
    QString source; ///< The picture's address.
};

/// A friend or a network contact, and where to find them.
struct FriendTile : PlayerTile {
    static inline const QString kInLobby = u"Texas room"_s;

    bool isInLobby() const { return playStatus == kInLobby; }

    QString playStatus; ///< `kInLobby`, or the kind of server that the friend plays on.
    QString uid;
    QString server_id;
    int room_id = -1;
    QString relationship;
};

struct CasinoEntry {
    QString label;
    QString data; ///< A host, perhaps followed by ":" and a port.
    QString id;
};

} // namespace holdem
