#pragma once

#include "platform/smartfox/DataObject.h"

#include <QString>

namespace holdem::smartfox {

inline constexpr int kNoRoom = -1;

/// A room of the zone.
struct Room {
    int id = kNoRoom;
    QString name;
    Variables variables;
};

/// A user in a room.
struct RoomUser {
    int id = -1;
    QString name; ///< The name the user logged in with.
    Variables variables;
};

} // namespace holdem::smartfox
