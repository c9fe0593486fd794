#pragma once

#include "platform/core/Literals.h"
#include "platform/core/Service.h"

#include <QStringList>

#include <optional>

namespace holdem {

/// What differs from one deployment to the next. settings.example.ini explains each value.
/// The defaults point at this machine only. Addresses carry scheme and port, and no "/" at the end.
struct Settings : Service<Settings> {
    QString serviceHost = u"http://127.0.0.1:8080"_s;
    QString assetBase = u"http://127.0.0.1:8080"_s;
    QStringList domains{u"http://one.localhost:8080"_s, u"http://two.localhost:8080"_s};
    QString serviceLabel = u"app"_s;
    QString assetLabel = u"pictures"_s;
    int multiplier = 7;
    QString promotionAddress = u"/promo.php"_s;

    int fallbackPort = 443;
    QString privateTablePassword;

    QString trackingAddress;
    QString trackingSalt;

    /// The file that is read when none is named, in the user's configuration folder.
    static QString defaultFile();

    /// Takes the values that an INI file gives. Returns one line that says what is wrong, if anything is.
    [[nodiscard]] std::optional<QString> load(const QString& file);
    /// Makes `address` both the primary service host and the asset base. Returns what is wrong with it, if anything.
    [[nodiscard]] std::optional<QString> useService(const QString& address);
};

} // namespace holdem
