#pragma once

#include "platform/core/Clock.h"

#include <QHash>
#include <QTcpServer>

class QSslSocket;

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace holdem {

/// A web server on the loopback interface that answers each path as the test scripted it, and notes what it was asked.
/// A path without a script answers 404, or is passed on to another server. A secure one speaks https, with a
/// certificate for 127.0.0.1 made for this run.
class FakeWebServer {
public:
    struct Request {
        QByteArray method;
        QByteArray path;                       ///< As sent, still percent-encoded.
        QByteArray query;                      ///< Likewise.
        QHash<QByteArray, QByteArray> headers; ///< By lower-case name.
        QByteArray body;

        /// The decoded form variable, from the query or the body; a null text when there is none.
        QString variable(const QString& name) const;
    };

    struct Answer {
        /// `Reply` frames `body` by its length and keeps the connection for the next request. `Raw` sends `body` as it
        /// stands, without status or headers of its own, and hangs up; `Stall` does the same but leaves the connection
        /// open; `Cut` drops the connection once it is sent, without the close alert of a secure one, as a man in the
        /// middle may; `Trickle` sends a byte more every `kTrickle` of the program's clock. `EndlessBody` sends the
        /// status and headers, then chunks of a chunked body; `EndlessStream` a body that runs to the close;
        /// `EndlessHead` sends the status, then header lines; `EndlessExtensions` chunks of one byte, each with an
        /// extension of 64 KiB; `EndlessExtension` one chunk whose extension never ends; `EndlessInterim` interim
        /// answers, one after another; each as fast as the client takes them, until it hangs up or `kMostFloodBytes`
        /// are out. `FillerAhead` answers as `Reply` does, then a little later sends `kFillerAheadBytes` into the idle
        /// connection and stops: over HTTP/1 the head of a next answer, chunked, and chunks of one byte with extensions
        /// of 4 KiB, so that the next request on it gets the last chunk, and a body of one byte for each chunk; over
        /// HTTP/2 frames of a type that no one knows, which a client ignores, and the next request is answered.
        enum class Manner {
            Reply,
            Hang,
            HangUp,
            Raw,
            Stall,
            Cut,
            Trickle,
            EndlessBody,
            EndlessStream,
            EndlessHead,
            EndlessExtensions,
            EndlessExtension,
            EndlessInterim,
            FillerAhead,
        };

        QByteArray body;
        int status = 200;
        QByteArray header; ///< Further header lines, such as "Set-Cookie: a=1", without the last line end.
        Manner manner = Manner::Reply;
    };

    /// Where a flood gives up, so that a client that never stops reading cannot take the machine down with it.
    static constexpr qint64 kMostFloodBytes = 256LL * 1024 * 1024;
    static constexpr Milliseconds kTrickle = 5s;
    static constexpr qint64 kFloodSendBuffer = 128 * 1024;
    /// The chunks or frames of what `FillerAhead` sends, each of `kFillerAheadPiece` bytes.
    static constexpr int kFillerAheadPieces = 40;
    static constexpr qint64 kFillerAheadPiece = 4103;
    static constexpr qint64 kFillerAheadBytes = kFillerAheadPieces * kFillerAheadPiece;
    /// Real time, which the program's clock does not move.
    static constexpr std::chrono::milliseconds kFillerAheadDelay{100};

    /// `Http2` speaks https, and HTTP/2 alone over it.
    enum class Security { Plain, Secure, Http2 };

    explicit FakeWebServer(Security security = Security::Plain);
    ~FakeWebServer();

    /// The certificate of every secure server, in PEM, for the client to trust.
    static QByteArray certificate();

    /// "http://127.0.0.1:PORT", or "https://" for a secure one, followed by `path`.
    QString address(const QString& path = {}) const;

    /// From now on a path without a script goes to the web server on this loopback port, and its answer comes back.
    void passOnTo(quint16 port) { passOnTo_ = port; }

    void answer(const QByteArray& path, const QByteArray& body) { script(path, {.body = body}); }
    void script(const QByteArray& path, const Answer& answer) { answers_.insert(path, answer); }

    const std::vector<Request>& requests() const { return requests_; }
    std::vector<Request> requestsTo(const QByteArray& path) const;
    /// How many connections the server has taken.
    int connectionsAccepted() const { return connectionsAccepted_; }

    /// The bytes of every flood that the system has taken from this server so far; from any thread. A flood's socket
    /// keeps a small send buffer, so that this is within about `kFloodSendBuffer` of what the client has taken.
    qint64 floodedBytes() const { return floodedBytes_; }
    /// How many floods ended because the client closed the connection.
    int floodsHungUp() const { return floodsHungUp_; }

private:
    friend class Http2Connection;

    void serve(QTcpSocket* socket);
    void serveHttp2(QSslSocket* socket);
    void flood(QTcpSocket* socket, Answer::Manner manner);
    /// Sends `piece` again and again, as fast as the client takes it, until the client hangs up, `kMostFloodBytes` are
    /// out, or `more` says no.
    void pour(QTcpSocket* socket, const QByteArray& piece, std::function<bool()> more = {});
    void trickle(QTcpSocket* socket);
    void passOn(QTcpSocket* socket, const QByteArray& request);

    std::optional<quint16> passOnTo_;
    std::atomic<qint64> floodedBytes_ = 0;
    int floodsHungUp_ = 0;
    int connectionsAccepted_ = 0;

    QHash<QByteArray, Answer> answers_;
    std::vector<Request> requests_;
    std::unique_ptr<QTcpServer> server_;
};

} // namespace holdem
