#pragma once

#include <QString>

#include <optional>

namespace holdem {

/// The social networks that a player can come from, as `sn_id` numbers them.
enum SocialNetwork : int {
    SN_DEFAULT,
    SN_FACEBOOK,
    SN_ORKUT,
    SN_MEEBO,
    SN_HI5,
    SN_FRIENDSTER,
    SN_BEBO,
    SN_MYSPACE,
    SN_quarven,
    SN_YAHOO,
    SN_TAGGED,
};

/// Empty for a number that is no network's.
QString getSnName(int network);
/// The network's code in tracking texts; nothing for a network that is not tracked.
std::optional<QString> getSNTrackingString(int network);

/// Whether the address is a plain web address, without a query, of a picture on a host that we trust.
bool checkValidPicUrl(const QString& address);

} // namespace holdem
