#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Timer.h"

#include "house/HeldBudget.h"

#include <QHash>
#include <QTcpServer>

class QAbstractHttpServer;
class QHttpServerRequest;
class QTcpSocket;

namespace holdem::house {

class WebVisitor;

/// The web port's listener, which bounds the connections that Qt's HTTP server reads. That server keeps whatever a
/// request brings, an endless head or body included, and answers whatever it has parted into requests; it is the only
/// reader of a request, so the bounds are set on the sockets it reads rather than on a copy of their bytes.
///
/// Each connection's read buffer holds one request at most, and all the buffers together, with the answers waiting to
/// be sent, are bounded as the game server bounds its frames: past the budget, the connection holding the most is
/// closed. A request whose head or body runs past its bound is refused and its connection ends, as does one whose
/// head the server could not read whole.
class WebFront final : public QTcpServer {
public:
    static constexpr qint64 kMaxHead = 64 * 1024;
    static constexpr qint64 kMaxBody = 1024 * 1024;
    /// The bytes of one request as sent, its chunks' framing included: what a connection's read buffer holds at most.
    static constexpr qint64 kMaxRequest = kMaxHead + kMaxBody;
    static constexpr qint64 kHeldBudget = 32 * 1024 * 1024;
    /// A connection whose answers wait unsent past this is closed: a visitor that reads its answers has little
    /// waiting, and one that sends requests without reading their answers is cut off here.
    static constexpr qint64 kMaxUnsent = 8 * 1024 * 1024;
    /// A browser opens a few connections to a host, and a client fewer. Past this many, the connection that has held
    /// its place longest without a request answered is closed to let a newcomer in, however its bytes trickle.
    static constexpr int kMaxConnections = 200;
    /// A connection on which nothing moves this long is closed, whether or not an answer is owed.
    static constexpr Milliseconds kQuietTime = 30s;
    /// What a head has to be whole from its first byte: a visitor sends it at once.
    static constexpr Milliseconds kHeadTime = 5s;
    /// What a visitor has to read its last answer, or its refusal, before its connection ends.
    static constexpr Milliseconds kClosingGrace = 5s;

    explicit WebFront(QAbstractHttpServer& server);
    ~WebFront() override;
    Q_DISABLE_COPY_MOVE(WebFront)

    /// Listens on the loopback address for the server. Returns whether the port could be had.
    bool open(quint16 port);

    /// The visitor on a socket that the server reads, if it is still open.
    WebVisitor* visitorOf(const QTcpSocket* socket) const { return visitors_.value(socket); }

    /// Notes what a visitor holds, and closes the heaviest visitors while all of them hold too much.
    void weigh(WebVisitor& visitor, qint64 held);
    /// Forgets a visitor whose connection has ended.
    void ended(WebVisitor& visitor);
    /// The visitors' connections open now.
    int connections() const { return int(visitors_.size()); }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    /// Watches, after the server, the sockets it has just taken.
    void followServer();

    QAbstractHttpServer& server_;
    QHash<const QTcpSocket*, WebVisitor*> visitors_;
    QList<WebVisitor*> fresh_;
    HeldBudget<WebVisitor> held_{kHeldBudget};
};

/// One visitor's connection, watched at each read both before the server reads it and after. The server reads one
/// request at a read and comes back for the next at a later turn of the event loop, within a transaction on the
/// socket that keeps all it has read of a request until the request is whole. So the visitor follows the head of the
/// request the server reads next, to refuse one past its bounds before it is answered, and knows what the socket
/// holds without reading it a second time.
class WebVisitor final : public QObject {
public:
    WebVisitor(QTcpSocket& socket, WebFront& front, QObject& server);
    ~WebVisitor() override;
    Q_DISABLE_COPY_MOVE(WebVisitor)

    /// Whether the server may answer a request it has read; refuses one whose head it could not read whole.
    bool admits(const QHttpServerRequest& request);
    /// Notes that a request has been answered, and ends the connection after the last one it may carry.
    void answered(const QHttpServerRequest& request);
    /// Closes the connection at once.
    void end();

    /// Since when the connection has held its place without a request answered: since it opened, or since its last
    /// answer.
    Milliseconds waitingSince() const { return waitingSince_; }

private:
    friend class WebFront;

    /// Follows what the server is about to read.
    void beforeServer();
    /// Notes what the server has read and what it left.
    void afterServer();
    void moved();
    /// Reads on in the head of the request that the server reads next.
    void readHead();
    void weigh();
    /// Answers with a refusal and ends the connection.
    void refuse(int status);
    /// Stops the server reading, and ends the connection once what was written has gone out.
    void finish();
    void sent();
    void discard();

    /// The head of the request that the server reads next, followed byte for byte as the server's reader parts it.
    class Head {
    public:
        /// Takes the next bytes of the request.
        void read(QByteArrayView bytes);
        bool begun() const { return size_ > 0; }
        bool ended() const { return ended_; }
        qint64 size() const { return size_; }
        /// Whether the request line names the version that keeps a connection open.
        bool persistent() const { return persistent_; }
        /// The largest body length the head declares; 0 when it declares none.
        qint64 length() const { return length_; }

    private:
        qint64 size_ = 0;
        bool requestLine_ = true;
        bool ended_ = false;
        bool persistent_ = false;
        QByteArray text_; ///< the end of the request line, or the start of the line after it, its line feed left out
        qint64 length_ = 0;
    };

    QTcpSocket& socket_;
    WebFront& front_;
    QObject& server_;
    Head head_;
    qint64 held_ = 0;   ///< what the socket holds: the unfinished request read so far, and what is unread
    qint64 unread_ = 0; ///< what the server left unread at its last turn
    qint64 kept_ = 0;   ///< the body of the last request, which the server keeps until the next one begins
    qint64 discarded_ = 0;
    bool closing_ = false;
    Milliseconds waitingSince_ = Clock::current().now();
    Timer quiet_;
    Timer headTimer_;
};

} // namespace holdem::house
