#pragma once

// The record "flashCookies", through which the poker client learns who plays, and where. The credential in it lives
// in memory only.

#include "login/site/Configuration.h"

namespace holdem::login::handover {

/// Writes the name, without its blanks, and the site, and empties the credential.
void savecookie(QString name, const Site& site);
void savecookiepass(const QString& credential);
QString loginName();
void delData();

} // namespace holdem::login::handover
