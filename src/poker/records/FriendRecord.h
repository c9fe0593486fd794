#pragma once

#include <QString>

namespace holdem {

/// One friend of the list that comes with the account data.
struct FriendRecord {
    QString qid;
    QString qname;
    double qtabid = 0; ///< The friend's table.
    QString qserver;   ///< The id of the friend's server.
};

} // namespace holdem
