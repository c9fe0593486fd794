#pragma once

#include <QHash>
#include <QStringList>

#include <optional>

namespace holdem::login {

/// The front-end's version. The back end must ask for exactly this one.
inline constexpr QStringView kVersion = u"1.1.42";

/// One game server of the operator.
struct ServerEntry {
    QString ip;
    QString port;
    QString zone;
    QString serv; ///< its name

    /// The four values joined by ",", as the poker client reads them.
    QString text() const;
};

/// What the back end's configuration page says.
struct Configuration {
    static constexpr int kMostServers = 6;

    QString version;
    QList<ServerEntry> servers; ///< never empty once read
    int offeredServers = 0;     ///< how many of them the player may choose from
    QString meja;               ///< handed on to the poker client, as is `mejaload`
    QString mejaload;
    QString minlobby; ///< the least balance that may start the poker client
    bool closed = false;
    QString subwebid;
    QStringList SQuestion;
    QStringList SProv;
    QHash<QString, QString> SCity; ///< province to its cities, joined by ","

    /// Nothing when the reply does not have the form of a configuration.
    static std::optional<Configuration> parse(const QString& reply);

    /// Why nobody may log in, if that is so.
    std::optional<QString> obstacle() const;
};

/// The back end that was found, and the game server that was chosen.
struct Site {
    QString apath;   ///< base address of the pages
    QString lpath;   ///< base address of the pictures
    QString webSite; ///< one of the operator's domains, for the browser
    Configuration configuration;
    ServerEntry smart;
};

} // namespace holdem::login
