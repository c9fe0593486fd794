#pragma once

#include "platform/core/Clock.h"

#include "house/HeldBudget.h"

#include <QTcpServer>

namespace holdem::house {

class WebRelay;

/// The web port's listener, which reads every request before Qt's HTTP server does and passes on only what keeps within
/// bounds: that server keeps whatever a request brings, an endless head or body included.
///
/// Each connection is read and counted here, with the parser that Qt's server is built on, so that both part the bytes
/// into the same requests, and relayed over a socket pair of its own; the server is handed the pair's other end in
/// place of the connection. A request whose head or body runs past its bound is answered with a refusal, and its
/// connection ends. The server has no port of its own, so nothing reaches it another way.
///
/// What the server holds of requests not yet whole is bounded over all connections together, as the game server
/// bounds its frames: past the budget, the connection that has passed on the most of its unfinished request is closed.
class WebFront final : public QTcpServer {
public:
    static constexpr qint64 kMaxHead = 64 * 1024;
    static constexpr qint64 kMaxBody = 1024 * 1024;
    static constexpr qint64 kUnfinishedBudget = 32 * 1024 * 1024;
    /// Each connection takes three descriptors, its own and both ends of its pair: this many take 600 of the 1,024
    /// that a process may open by default, and leave the rest to the game connections and the files. A browser opens
    /// a few connections to a host, and a client fewer.
    static constexpr int kMaxConnections = 200;
    /// A connection on which nothing moves this long, with no answer owed by the server, is closed.
    static constexpr Milliseconds kQuietTime = 30s;
    /// What a refused visitor has to read its refusal before its connection ends.
    static constexpr Milliseconds kRefusalGrace = 5s;

    explicit WebFront(QObject* parent = nullptr);

    /// Notes what a relay has passed on of the request it is reading, and closes the heaviest relays while all of
    /// them have passed on too much.
    void weigh(WebRelay& relay, qint64 unfinished);
    /// Forgets what a relay weighs, once it has nothing more for the server.
    void forget(WebRelay& relay);
    /// Forgets a relay that ends, what it weighs and its connection alike.
    void ended(WebRelay& relay);
    /// The visitors' connections open now.
    int connections() const { return connections_; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    HeldBudget<WebRelay> unfinished_{kUnfinishedBudget};
    int connections_ = 0;
};

} // namespace holdem::house
