#pragma once

#include "platform/smartfox/TextSocket.h"
#include "poker/records/UserPresence.h"

#include <QStringList>

#include <optional>

namespace holdem {

namespace presence {
struct Report;
}

struct QuadrinTableInvitationMessage {
    QString fromUserId;
};

/// The presence bridge: tells the presence service where the viewer is, and turns its reports into signals.
///
/// Commands wait until the connection is up. Nothing reconnects, and a failed connection is not reported.
class QshimController : public QObject {
    Q_OBJECT

public:
    struct Endpoint {
        QString host;
        int port = -1;
        QString password; ///< A key, ":" and a time stamp. Never log it.

        bool operator==(const Endpoint&) const = default;
    };

    /// Does not connect. The bridge keeps the whereabouts in `viewer` current, so that record must outlive it.
    QshimController(Endpoint endpoint, UserPresence& viewer);

    /// Takes the endpoint for the next `connect`, and reports the whereabouts of `place` as the viewer's.
    void bind(const Endpoint& endpoint, const UserPresence& place);
    /// The endpoint has changed since the last `connect`.
    bool doReconnect() const { return doReconnect_; }

    void connect();
    /// Signs off. It is the service that closes the connection.
    void disconnect();
    bool isConnected() const { return socket_.isOpen(); }

    /// Announces the viewer, as the record stands when the command goes out.
    void startSession();
    /// Does nothing when only the room text differs.
    void updateGameInfo(double serverId, double room, const QString& roomText, const QString& stakes = {});
    void sendTableInvitation(const QString& qid);

signals:
    void friendAdded(const holdem::UserPresence& person);
    void friendRemoved(const holdem::UserPresence& person);
    void networkAdded(const holdem::UserPresence& person);
    void networkRemoved(const holdem::UserPresence& person);
    /// Carries only the qid and the whereabouts.
    void updated(const holdem::UserPresence& person);
    void tableInvitation(const holdem::QuadrinTableInvitationMessage& invitation);
    /// The connection has closed, so nothing that it reported still holds.
    void cleared();

private:
    using PresenceSignal = void (QshimController::*)(const UserPresence&);

    void queue(const std::optional<QString>& command);
    void sendQueue();

    void receive(const QString& message);
    void onPres(const QStringList& words);
    void onGroup(const QString& group);
    void onPresLogon(const QStringList& words);
    void announce(PresenceSignal signal, const presence::Report& report);

    Endpoint endpoint_;
    UserPresence& user_;
    smartfox::TextSocket socket_;
    bool doReconnect_ = true;

    // What waits. The session or else the newest update goes first, then the rest in order.
    bool sessionWanted_ = false;
    std::optional<QString> update_;
    QStringList msgQ_;
};

} // namespace holdem
