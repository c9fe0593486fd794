#pragma once

#include <QString>

namespace holdem {

/// What the controllers ask of a load balancer about the service's servers.
class ServerDirectory {
public:
    virtual ~ServerDirectory() = default;

    /// "normal", "vip", "sitngo", "shootout2" and the like; empty for an unknown server.
    virtual QString getServerType(const QString& serverId) const = 0;
    /// Remembers the server as the last one of its type that the player used.
    virtual void addPrevServerId(const QString& serverId) = 0;
    /// That server's id; "-1" when there is none.
    virtual QString getPrevServerOfType(const QString& type) const = 0;
};

} // namespace holdem
