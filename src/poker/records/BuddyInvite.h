#pragma once

#include <QString>

namespace holdem {

/// Another player's buddy request that the viewer has not answered yet.
struct BuddyInvite {
    int nShoutId = 0; ///< The server's id of the request.
    QString sQid;
    QString sName;
    QString sPicUrl;
};

} // namespace holdem
