#pragma once

#include "platform/core/Convert.h"
#include "platform/core/Literals.h"

#include <optional>

namespace holdem::login {

/// The state of an account, as the text that the back end sends. "2" to "5" restrict what its owner may do.
struct AccountState {
    QString code = u"0"_s;

    /// Why the account is restricted; nothing for any other state.
    std::optional<QString> restriction() const;
    /// Compared as text, as the back end does: "10" does not block.
    bool blocksCashier() const { return code >= u"2"; }
    /// An owner who is recovering the password must be able to change it.
    bool isRecovering() const { return code == u"5"; }
    /// Not validated yet, or refused.
    bool isUnopened() const { return code == u"2" || code == u"3"; }
};

/// What the menu knows of the player who is logged in.
struct Account {
    QString login;
    QString pass; ///< the game-server credential
    AccountState userstat;
    QString reflink; ///< base address of referral links
    Amount balance = 0;
    bool maintenance = false;

    QString joindate;                ///< "2020-03-07 14:00:00"
    std::optional<QString> question; ///< nothing until the server has told
    QString answer;
    QString bankAccName;
    QString bankRek;
    QString bankName;

    /// The join date as month, day and year: "03-07-2020".
    QString joindate2() const;
    /// Why the poker client may not start, if that is so.
    std::optional<QString> playObstacle(const QString& minlobby) const;
};

} // namespace holdem::login
