#pragma once

#include "platform/net/Http.h"
#include "platform/net/LoadUrlVars.h"
#include "poker/core/ServerDirectory.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

namespace holdem {

struct PokerGlobalData;

/// One line of the server-status list. A text that the line does not give is empty.
struct ServerStatus {
    QString name;
    QString ip;
    QString id;
    QString status;   ///< "OK" and "Preferred" count; anything else is not available.
    QString type;     ///< "normal", "vip", "tourney", "sitngo", "shootout" and a round, or "special" and more.
    QString langPref; ///< In lower case.
    int maxUsers = 0;
    int uCount = 0;
};

/// Chooses the game server from the service's status list, by the player's mode and each server's load, and writes the
/// choice into the shared state. The client does not create one: it takes its server from the hand-over.
class LoadBalancer : public QObject, public ServerDirectory {
    Q_OBJECT

public:
    explicit LoadBalancer(PokerGlobalData& pgData, QObject* parent = nullptr);

    /// Forgets the servers and fetches the list from the shared state's `sServerStatusURL`; the choice follows.
    void chooseBestServer();
    /// Reads the fetched list and chooses, unless the player is choosing a server by hand.
    void onServerStatus(const URLEvent& event);

    const QList<ServerStatus>& servers() const { return servers_; }
    /// The servers that the player may pick.
    const QList<ServerStatus>& aServerList() const { return pickable_; }

    /// The login zone of a type of server.
    static QString getZone(const QString& type);

    QString getServerType(const QString& serverId) const override;
    void addPrevServerId(const QString& serverId) override;
    QString getPrevServerOfType(const QString& type) const override;

    // Servers whose connection failed are passed over until they are cleared.
    void addConnFail(const QString& serverId);
    void clearConnFail() { connFailList_.clear(); }
    bool checkConnFail(const QString& serverId) const;

signals:
    void serverStatusError();
    /// Once for each pair with an unknown key; reading goes on.
    void serverListError();
    void onParseServerList();
    void onServerChosen();
    /// The shared state keeps its server.
    void findServerError();

private:
    void parseServerList(const QString& text);
    ServerStatus parseServer(const QString& line);

    void findBestServer();
    const ServerStatus* findWantedServer();
    const ServerStatus* findServerForMode() const;
    const ServerStatus* findOrdinaryServer() const;
    const ServerStatus* findShootoutServer() const;
    template <class Filter>
    const ServerStatus* leastLoaded(Filter isCandidate) const;
    const ServerStatus* serverWithId(const QString& serverId) const;
    void choose(const ServerStatus* server, const QString& type = {});

    PokerGlobalData& pgData_;
    HttpCall fetch_;
    QList<ServerStatus> servers_;
    QList<ServerStatus> pickable_;
    QHash<QString, QString> prevServerIds_; ///< By type.
    QStringList connFailList_;
};

} // namespace holdem
