#pragma once

#include "house/HeldBudget.h"
#include "house/zone/Session.h"
#include "platform/smartfox/Codec.h"

#include <QTcpServer>

namespace holdem::house {

/// A request that reached the game server.
struct GameRequest {
    QString user; ///< Empty before the login.
    int casino = 0;
    QString extension; ///< Empty for the protocol's own requests: "login", "joinRoom", "pubMsg" and the like.
    QString command;
    Value params; ///< Of "pubMsg", the field `text`.
};

/// The game server: a listener for each casino, the sessions on them, and the way from a frame to its handler.
///
/// A connection has a while to log in before it is closed. What the connections hold together of frames that they
/// have not ended is bounded: past the bound, the one holding the most is closed. A player's requests are small and
/// are read as soon as they end, so it is the peer that fills the memory that loses its connection, whether it came
/// first or last, while a newcomer is never turned away for what others hold. What waits to be sent to a peer that does
/// not read counts with it, and past a bound of its own the connection is closed.
///
/// The connections are bounded too, since each takes a file of the process. A newcomer is always greeted: when all
/// places are taken, a connection that has not logged in goes first, then one of the account that keeps the most, the
/// one heard from longest ago. A client keeps one connection to the menu and one to the game, so the peer that opens
/// more is the one whose connections make room; among accounts with no more than that, the quietest connection goes.
class Zone : public QObject {
public:
    static constexpr Milliseconds kLoginTime = 30s;
    static constexpr qint64 kHeldBudget = 32 * 1024 * 1024;
    /// At the desktop's default of 1,024 open files, the web port's connections take 200 and these 256, which leaves
    /// room for the listeners and everything else the process opens.
    static constexpr int kMostConnections = 256;
    /// A table tells each watcher a few hundred bytes a second, and the network takes megabytes before anything
    /// waits here, so a client that reads never comes near this: minutes of a table's traffic, and room for the
    /// longest frame that a client reads while the one before it still goes out.
    static constexpr qint64 kMaxUnsent = 2 * smartfox::FrameSplitter::kMaxFrameSize;

    /// Sees each request before it is handled, and returns whether it is to be.
    using Observer = std::function<bool(const GameRequest&)>;

    Zone(Backend& backend, Observer observer);

    /// Opens the listeners on the loopback address. Returns what went wrong, if anything did.
    std::optional<QString> listen();

    Backend& backend() const { return backend_; }
    /// The casino numbered 1 or 2.
    Casino& casino(int number) { return casinos_.at(size_t(number) - 1); }
    /// The casinos' ports, in order.
    QList<quint16> ports() const;

    std::vector<Session*> sessionsOf(const Account& account) const;
    /// The account's sessions in the lobby or at a table.
    std::vector<Session*> playingSessionsOf(const Account& account) const;
    /// The people and house players in a casino.
    int population(Casino& casino) const;

    /// Ends a session's connection.
    void drop(Session& session);

private:
    void accept(QTcpServer& listener, Casino& casino);
    /// Notes what the session holds, and closes the heaviest connections while all of them hold too much.
    void weigh(Session& session);
    /// Ends the connection on the next turn of the event loop, since the session may be in the middle of being told
    /// something, or of telling a whole table. It is not weighed again meanwhile.
    void dropLater(Session& session);
    /// The connection that makes room for a newcomer: one not logged in, else one away from the tables, else one
    /// watching a table, and within each the crowd's and then the quietest.
    Session& leastNeeded() const;
    bool admits(const Session& session, const QString& extension, const QString& command, const Value& params) const;
    void handle(Session& session, const smartfox::SystemMessage& message);
    void handle(Session& session, const smartfox::ExtensionRequest& request);
    void logIn(Session& session, const smartfox::XmlElement& login);
    void announceBalance(Account& account) const;

    Backend& backend_;
    Observer observer_;
    std::deque<Casino> casinos_;
    std::array<QTcpServer, Casino::kCount> listeners_;
    std::vector<Session*> sessions_;
    HeldBudget<Session> held_{kHeldBudget}; ///< What each session holds, weighed whenever it changes.
    QSet<const Session*> leaving_;          ///< Let go by the budget, and dropped on the next turn.
};

} // namespace holdem::house
