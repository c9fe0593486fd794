#include "house/web/WebFront.h"

#include "platform/core/Timer.h"

#include <QLocalSocket>
#include <QTcpSocket>

#include <http_parser.h>
#include <limits>
#include <sys/socket.h>
#include <unistd.h>

namespace holdem::house {
namespace {

/// What is read from one side at a time.
constexpr qint64 kPiece = 16 * 1024;
/// What may wait to be written to either side before reading from the other stops.
constexpr qint64 kBacklog = 256 * 1024;
/// The bytes of one request as sent, its chunks' framing included.
constexpr qint64 kMaxRequest = WebFront::kMaxHead + WebFront::kMaxBody;

constexpr int kMalformed = 400;
constexpr int kBodyTooLarge = 413;
constexpr int kHeadTooLarge = 431;

} // namespace

/// A visitor's connection, relayed to the server's end of a socket pair while its requests keep within bounds.
///
/// A request reaches the server only once the answer to the one before has reached the visitor: the server writes a
/// whole answer at once, and keeps all it writes, so a visitor that sends requests without reading their answers
/// leaves the server no more than one of them.
class WebRelay final : public QObject {
public:
    WebRelay(QTcpSocket* visitor, QLocalSocket* server, WebFront& front)
        : QObject(&front), front_(front), visitor_(visitor), server_(server)
    {
        visitor_->setParent(this);
        server_->setParent(this);
        // Input waits in the network while the other side is slow to take it, so neither side's bytes pile up here.
        visitor_->setReadBufferSize(kPiece);
        server_->setReadBufferSize(kBacklog);
        http_parser_init(&parser_, HTTP_REQUEST);
        parser_.data = this;
        http_parser_init(&answers_, HTTP_RESPONSE);
        answers_.data = this;
        awaitQuiet();

        connect(visitor_, &QTcpSocket::readyRead, this, [this] {
            if (refusal_)
                return discard();
            awaitQuiet();
            passRequests();
        });
        connect(server_, &QLocalSocket::bytesWritten, this, &WebRelay::passRequests);
        connect(server_, &QLocalSocket::readyRead, this, [this] {
            passAnswers();
            passRequests();
        });
        connect(visitor_, &QTcpSocket::bytesWritten, this, [this] {
            if (refusal_)
                return finishRefusal();
            awaitQuiet();
            passAnswers();
            passRequests();
        });
        connect(server_, &QLocalSocket::disconnected, this, &WebRelay::serverEnded);
        connect(visitor_, &QTcpSocket::disconnected, this, &WebRelay::end);
    }

    /// Ends both sides at once.
    void end()
    {
        if (std::exchange(ended_, true))
            return;
        finished_ = true;
        front_.ended(*this);
        visitor_->disconnect(this);
        server_->disconnect(this);
        visitor_->abort();
        server_->abort();
        deleteLater();
    }

private:
    static WebRelay& of(http_parser* parser) { return *static_cast<WebRelay*>(parser->data); }

    static int onHeadersComplete(http_parser* parser)
    {
        of(parser).headRequest_ = parser->method == HTTP_HEAD;
        const bool lengthKnown = parser->content_length != std::numeric_limits<uint64_t>::max();
        return lengthKnown && parser->content_length > uint64_t(WebFront::kMaxBody) ? of(parser).stop(kBodyTooLarge)
                                                                                    : 0;
    }

    static int onBody(http_parser* parser, const char*, size_t length)
    {
        WebRelay& relay = of(parser);
        relay.body_ += qint64(length);
        return relay.body_ > WebFront::kMaxBody ? relay.stop(kBodyTooLarge) : 0;
    }

    static int onMessageComplete(http_parser* parser)
    {
        // Paused, so that the relay learns where the request ended and counts the next one from there.
        of(parser).body_ = 0;
        http_parser_pause(parser, 1);
        return 0;
    }

    static int onAnswerHead(http_parser* parser)
    {
        constexpr int kSkipBody = 1;
        return of(parser).headRequest_ && parser->status_code >= 200 ? kSkipBody : 0;
    }

    static int onAnswerComplete(http_parser* parser)
    {
        WebRelay& relay = of(parser);
        if (parser->status_code >= 200 && relay.owed_ > 0) // not an interim answer
            --relay.owed_;
        return 0;
    }

    /// Makes the parser fail with this refusal.
    int stop(int status)
    {
        refusal_ = status;
        return -1;
    }

    void passRequests()
    {
        while (!refusal_ && !finished_ && owed_ == 0 && visitor_->bytesToWrite() == 0 &&
               visitor_->bytesAvailable() > 0 && server_->bytesToWrite() < kBacklog) {
            const QByteArray bytes = visitor_->peek(kPiece);
            const qsizetype passed = parse(bytes);
            if (refusal_)
                return refuse();
            visitor_->skip(passed);
            server_->write(bytes.first(passed));
            front_.weigh(*this, request_);
        }
    }

    /// Reads the bytes into the parser up to the end of a request, and returns how many of them it took. Sets
    /// `refusal_` when a request is past its bounds or no request at all.
    qsizetype parse(const QByteArray& bytes)
    {
        static constexpr http_parser_settings settings = {
            .on_headers_complete = onHeadersComplete, .on_body = onBody, .on_message_complete = onMessageComplete};
        qsizetype parsed = 0;
        while (parsed < bytes.size() && !refusal_) {
            const auto taken = qsizetype(
                http_parser_execute(&parser_, &settings, bytes.data() + parsed, size_t(bytes.size() - parsed)));
            parsed += taken;
            request_ += taken;
            const auto error = HTTP_PARSER_ERRNO(&parser_);
            if (request_ > kMaxRequest) {
                refusal_ = kBodyTooLarge;
            } else if (error == HPE_PAUSED) { // a request ended
                request_ = 0;
                ++owed_;
                if (parser_.upgrade) // the server speaks nothing else, so what follows is read as requests again
                    restart();
                else
                    http_parser_pause(&parser_, 0);
                break;
            } else if (error == HPE_CLOSED_CONNECTION) { // the visitor asked to close after the last request
                finished_ = true;
                break;
            } else if (error == HPE_HEADER_OVERFLOW) {
                refusal_ = kHeadTooLarge;
            } else if (error != HPE_OK || taken == 0) {
                refusal_ = refusal_ ? refusal_ : kMalformed;
            }
        }
        return parsed;
    }

    void restart()
    {
        http_parser_init(&parser_, HTTP_REQUEST);
        parser_.data = this;
    }

    /// Relays the server's answers, and notes where each ends.
    void passAnswers()
    {
        static constexpr http_parser_settings settings = {.on_headers_complete = onAnswerHead,
                                                          .on_message_complete = onAnswerComplete};
        while (server_->bytesAvailable() > 0 && visitor_->bytesToWrite() < kBacklog) {
            const QByteArray bytes = server_->read(kPiece);
            http_parser_execute(&answers_, &settings, bytes.data(), size_t(bytes.size()));
            visitor_->write(bytes);
        }
    }

    /// Starts the wait for the connection to fall quiet again.
    void awaitQuiet()
    {
        quiet_.startOnce(WebFront::kQuietTime, [this] {
            // A page that is slow to answer is waited for; a visitor that does not read its answer is not.
            if (owed_ > 0 && visitor_->bytesToWrite() == 0 && server_->bytesAvailable() == 0)
                awaitQuiet();
            else
                end();
        });
    }

    /// Answers the request itself and ends the connection: what the server has not answered yet is dropped with it.
    void refuse()
    {
        front_.forget(*this);
        server_->disconnect(this);
        server_->abort();
        visitor_->write("HTTP/1.1 " + QByteArray::number(refusal_) + ' ' + http_status_str(http_status(refusal_)) +
                        "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        quiet_.startOnce(WebFront::kRefusalGrace, [this] { end(); });
        discard();
    }

    /// Once the refusal has gone out, says that nothing else follows, and leaves the visitor a while to close. A
    /// connection closed with input unread is reset, and a reset would take the refusal with it before the visitor
    /// could read it.
    void finishRefusal()
    {
        if (visitor_->bytesToWrite() == 0)
            ::shutdown(int(visitor_->socketDescriptor()), SHUT_WR);
    }

    /// Reads what the visitor goes on sending after a refusal, and drops it. Past a request's worth it is cut off.
    void discard()
    {
        discarded_ += visitor_->skip(visitor_->bytesAvailable());
        if (discarded_ > kMaxRequest)
            end();
    }

    void serverEnded()
    {
        visitor_->write(server_->readAll());
        visitor_->disconnectFromHost();
    }

    WebFront& front_;
    QTcpSocket* visitor_;
    QLocalSocket* server_;
    http_parser parser_{};
    http_parser answers_{};
    qint64 request_ = 0; ///< The bytes read since the last request ended.
    qint64 body_ = 0;
    int owed_ = 0;             ///< Requests passed on whose answers have not all come from the server.
    bool headRequest_ = false; ///< The last request asks for an answer's head alone.
    Timer quiet_;
    int refusal_ = 0;       ///< The status of the refusal, once a request is refused.
    qint64 discarded_ = 0;  ///< What came after the refusal.
    bool finished_ = false; ///< The visitor has sent the last request it may, or the relay has ended.
    bool ended_ = false;
};

WebFront::WebFront(QObject* parent) : QTcpServer(parent)
{
    http_parser_set_max_header_size(uint32_t(kMaxHead));
}

void WebFront::weigh(WebRelay& relay, qint64 unfinished)
{
    unfinished_.weigh(relay, unfinished, [](WebRelay& heaviest) { heaviest.end(); });
}

void WebFront::forget(WebRelay& relay)
{
    unfinished_.forget(relay);
}

void WebFront::ended(WebRelay& relay)
{
    forget(relay);
    --connections_;
}

void WebFront::incomingConnection(qintptr descriptor)
{
    if (connections_ >= kMaxConnections) {
        ::close(int(descriptor));
        return;
    }
    auto* visitor = new QTcpSocket;
    if (!visitor->setSocketDescriptor(descriptor)) {
        ::close(int(descriptor));
        delete visitor;
        return;
    }
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        delete visitor;
        return;
    }
    auto* server = new QLocalSocket;
    // Owned as the listener owns the sockets it makes itself, and so gone with it even while still open.
    auto* handed = new QTcpSocket(this);
    const bool ours = server->setSocketDescriptor(ends[0]);
    if (!ours || !handed->setSocketDescriptor(ends[1])) {
        if (!ours)
            ::close(ends[0]);
        ::close(ends[1]);
        delete handed;
        delete server;
        delete visitor;
        return;
    }
    new WebRelay(visitor, server, *this);
    ++connections_;
    addPendingConnection(handed);
}

} // namespace holdem::house
