#pragma once

#include <QString>

namespace holdem {

/// The identity of one user of the service.
struct User {
    User() = default;
    explicit User(const QString& identifier);

    QString qid;   ///< "network:user", such as "1:12345", or a plain login name.
    int sn_id = 0; ///< The network number; 0 when that part is no number.
    int uid = 0;   ///< The user number; 0 when that part is missing or no number.
};

} // namespace holdem
