/*
 * Serves scripted HTTP answers on a loopback port, plain or over TLS, including answers that
 * stall, break off or never end. A new connection goes to `serveHttp2` or is watched by `serve`,
 * which waits until `parse` finds a whole request, records it and acts on the answer set for its
 * path. Unscripted paths can be passed on to another local port. Endless answers run through
 * `pour`, which refills the socket as it drains; its byte and hang-up counts are shared with the
 * HTTP/2 connections. It all hangs on signals, so the event loop must turn.
 */
#include "support/FakeWebServer.h"

#include "platform/core/Literals.h"
#include "platform/core/Timer.h"

#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>

#include <memory>
#include <optional>

namespace holdem {
namespace {

/// Nothing while the request is still incomplete.
std::optional<FakeWebServer::Request> parse(const QByteArray& bytes)
{
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;

    // Splitting at the line feed leaves a carriage return at the end of the lines; `trimmed` takes
    // it off the values below.
    const QByteArrayList lines = bytes.left(headEnd).split('\n');
    const QByteArrayList words = lines.first().split(' ');
    const QByteArrayList target = words.value(1).split('?');
    FakeWebServer::Request request{
        .method = words.first(), .path = target.first(), .query = target.value(1), .body = bytes.mid(headEnd + 4)};
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        // "Content-Length: 5" is stored as "content-length" and "5", so lookups need not care how
        // the client spells a name.
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    // A missing length reads as 0, which makes the request complete with its head. With a length
    // of 5 and three bytes of body so far, the caller has to come back later.
    if (request.body.size() < request.headers.value("content-length").toLongLong())
        return std::nullopt;
    return request;
}

struct Identity {
    QByteArray certificate;
    QByteArray key;
};

/// A certificate for 127.0.0.1 that vouches for itself, made once a run, so that no key lives in the sources.
const Identity& identity()
{
    // Runs on the first call, so a test with plain servers alone does not start `openssl`.
    // `execute` waits for the program to end.
    static const Identity made = [] {
        QTemporaryDir folder;
        const QString certificate = folder.filePath(u"certificate.pem"_s);
        const QString key = folder.filePath(u"key.pem"_s);
        const int status = QProcess::execute(u"openssl"_s, {u"req"_s, u"-x509"_s, u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s,
                                                            u"ec_paramgen_curve:prime256v1"_s, u"-nodes"_s, u"-days"_s,
                                                            u"2"_s, u"-subj"_s, u"/CN=127.0.0.1"_s, u"-addext"_s,
                                                            u"subjectAltName=IP:127.0.0.1"_s, u"-keyout"_s, key,
                                                            u"-out"_s, certificate});
        QFile certificateFile(certificate);
        QFile keyFile(key);
        if (status != 0 || !certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
            qFatal("openssl made no certificate for the secure web server.");
        // The bytes are read here because the folder and its files are deleted when the lambda
        // returns.
        return Identity{certificateFile.readAll(), keyFile.readAll()};
    }();
    return made;
}

/// Writes a byte at each beat, for as long as its socket lives.
struct Trickler : QObject {
    using QObject::QObject;
    Timer beat;
};

} // namespace

QString FakeWebServer::Request::variable(const QString& name) const
{
    // Query and body become one form, so a single lookup covers both, and the query wins if both
    // have the name. Pluses turn into spaces before decoding, which `QUrlQuery` does not do
    // itself; an encoded plus survives: "Ann+Lee%2B" gives "Ann Lee+".
    const QUrlQuery form(QString::fromLatin1(query + '&' + body).replace(u'+', u' '));
    return form.queryItemValue(name, QUrl::FullyDecoded);
}

FakeWebServer::FakeWebServer(Security security)
{
    if (security != Security::Plain) {
        auto server = std::make_unique<QSslServer>();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate(identity().certificate));
        configuration.setPrivateKey(QSslKey(identity().key, QSsl::Ec));
        // Offers HTTP/2 as the one protocol in the handshake.
        if (security == Security::Http2)
            configuration.setAllowedNextProtocols({"h2"});
        server->setSslConfiguration(configuration);
        server_ = std::move(server);
    } else {
        server_ = std::make_unique<QTcpServer>();
    }
    if (!server_->listen(QHostAddress::LocalHost))
        qFatal("The fake web server could not listen.");
    // A secure connection is handed over once its handshake is done.
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, [this, security] {
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            // Over TLS, connections whose handshake failed are therefore not counted.
            ++connectionsAccepted_;
            if (security == Security::Http2)
                serveHttp2(static_cast<QSslSocket*>(socket));
            else
                QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(socket); });
        }
    });
}

FakeWebServer::~FakeWebServer() = default;

QByteArray FakeWebServer::certificate()
{
    return identity().certificate;
}

QString FakeWebServer::address(const QString& path) const
{
    // The kind of server stands for the security mode, so HTTP/2 gets an https address too.
    const bool secure = qobject_cast<QSslServer*>(server_.get()) != nullptr;
    return (secure ? u"https://127.0.0.1:"_s : u"http://127.0.0.1:"_s) + QString::number(server_->serverPort()) + path;
}

std::vector<FakeWebServer::Request> FakeWebServer::requestsTo(const QByteArray& path) const
{
    std::vector<Request> matching = requests_;
    std::erase_if(matching, [&](const Request& request) { return request.path != path; });
    return matching;
}

void FakeWebServer::serve(QTcpSocket* socket)
{
    // Peeking leaves an incomplete request in the socket, and the next `readyRead` sees it again
    // from its start. The bytes are taken out once the request is whole.
    const auto request = parse(socket->peek(socket->bytesAvailable()));
    if (!request)
        return;
    const QByteArray bytes = socket->readAll();
    requests_.push_back(*request);
    // A scripted answer wins over passing on. The request is recorded either way, and its bytes go
    // on unchanged.
    if (passOnTo_ && !answers_.contains(request->path))
        return passOn(socket, bytes);

    const Answer answer = answers_.value(request->path, {.body = "Not found", .status = 404});
    const auto reply = [&] {
        socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + " Scripted\r\n" +
                      (answer.header.isEmpty() ? QByteArray() : answer.header + "\r\n") +
                      "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n" + answer.body);
    };
    switch (answer.manner) {
    case Answer::Manner::Reply:
        reply();
        return;
    case Answer::Manner::FillerAhead: {
        reply();
        // Otherwise `serve` would also handle the next request and send the scripted answer into
        // the filler.
        QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            if (const auto next = parse(socket->peek(socket->bytesAvailable()))) {
                socket->readAll();
                requests_.push_back(*next);
                // The chunk of size zero ends the chunked answer that the filler opened, so a
                // client that reused the connection sees a finished one.
                socket->write("0\r\n\r\n");
            }
        });
        // Once the client has read the answer, or it would find the filler in the same read, and drop the connection.
        QTimer::singleShot(kFillerAheadDelay, socket, [this, socket] {
            socket->write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
            // The chunk declares one byte of data and carries a long extension. "1;" and the tail
            // of five bytes make up the 7 taken off, so it is `kFillerAheadPiece` bytes in all.
            const QByteArray chunk = "1;" + QByteArray(kFillerAheadPiece - 7, 'x') + "\r\nx\r\n";
            // One count for every copy that the pour makes of its test.
            const auto left = std::make_shared<int>(kFillerAheadPieces);
            pour(socket, chunk, [left] { return (*left)-- > 0; });
        });
        return;
    }
    case Answer::Manner::Raw:
        socket->write(answer.body);
        break;
    case Answer::Manner::Stall:
        socket->write(answer.body);
        return;
    case Answer::Manner::Cut:
        socket->write(answer.body);
        // `abort` throws away what is still queued, so the bytes are first pushed to the system.
        socket->flush();
        socket->abort();
        return;
    case Answer::Manner::Trickle:
        socket->write(answer.body);
        trickle(socket);
        return;
    case Answer::Manner::EndlessBody:
    case Answer::Manner::EndlessStream:
    case Answer::Manner::EndlessHead:
    case Answer::Manner::EndlessExtensions:
    case Answer::Manner::EndlessExtension:
    case Answer::Manner::EndlessInterim:
        flood(socket, answer.manner);
        return;
    case Answer::Manner::Hang:
        return;
    case Answer::Manner::HangUp:
        break;
    }
    // Reached by `Raw` and `HangUp`. Unlike `abort`, this sends what is queued before it closes.
    socket->disconnectFromHost();
}

void FakeWebServer::passOn(QTcpSocket* socket, const QByteArray& request)
{
    // Belongs to the client's socket and goes with it. The request is held in the lambda until the
    // connection stands; afterwards answers are copied back as they come, and either side's end
    // closes the other. The caller has checked that `passOnTo_` is set.
    auto* server = new QTcpSocket(socket);
    QObject::connect(server, &QTcpSocket::connected, server, [server, request] { server->write(request); });
    QObject::connect(server, &QTcpSocket::readyRead, socket, [socket, server] { socket->write(server->readAll()); });
    QObject::connect(server, &QTcpSocket::disconnected, socket, &QTcpSocket::disconnectFromHost);
    QObject::connect(socket, &QTcpSocket::disconnected, server, &QTcpSocket::abort);
    server->connectToHost(QHostAddress::LocalHost, *passOnTo_);
}

void FakeWebServer::trickle(QTcpSocket* socket)
{
    auto* trickler = new Trickler(socket);
    trickler->beat.startRepeating(kTrickle, [socket] {
        socket->write("x");
        // Sends each byte at its own beat instead of leaving it to gather in the queue.
        socket->flush();
    });
    // The socket object can outlast its connection, so the beat is stopped here and not left to
    // the destructor.
    QObject::connect(socket, &QTcpSocket::disconnected, trickler, [trickler] { trickler->beat.stop(); });
}

void FakeWebServer::flood(QTcpSocket* socket, Answer::Manner manner)
{
    constexpr qint64 kChunk = 256 * 1024;
    // What opens the answer, and what is sent again and again after it.
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    const auto [head, piece] = [&]() -> std::pair<QByteArray, QByteArray> {
        switch (manner) {
        case Answer::Manner::EndlessExtensions:
            // Each chunk has 64 KiB of extension for one byte of data.
            return {chunked, "1;" + QByteArray(64 * 1024, 'x') + "\r\nx\r\n"};
        case Answer::Manner::EndlessExtension:
            // The extension never ends, because no line break follows.
            return {chunked + "1;", QByteArray(kChunk, 'x')};
        case Answer::Manner::EndlessInterim:
            // One interim answer is 25 bytes long, so 262144 / 25 gives 10485 of them in a piece.
            return {{}, QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(kChunk / 25)};
        case Answer::Manner::EndlessBody:
            // The chunk size is written in hexadecimal: 262144 becomes "40000".
            return {chunked, QByteArray::number(kChunk, 16) + "\r\n" + QByteArray(kChunk, 'x') + "\r\n"};
        case Answer::Manner::EndlessStream:
            // With neither length nor chunks, the body lasts until the connection closes.
            return {"HTTP/1.1 200 OK\r\n\r\n", QByteArray(kChunk, 'x')};
        default:
            // One line has 10 + 100 + 2 = 112 bytes, so a piece holds 2340. The empty line that
            // would end the head is not sent.
            return {"HTTP/1.1 200 OK\r\n",
                    QByteArray("X-Filler: " + QByteArray(100, 'x') + "\r\n").repeated(kChunk / 112)};
        }
    }();
    socket->write(head);
    pour(socket, piece);
}

void FakeWebServer::pour(QTcpSocket* socket, const QByteArray& piece, std::function<bool()> more)
{
    constexpr qint64 kQueue = 64 * 1024;
    socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, kFloodSendBuffer / 2);
    // Shared, because each connection below gets its own copy of `topUp` and all must see one
    // count.
    const auto sent = std::make_shared<qint64>(0);
    // Only a little is queued at a time, so what the kernel has taken is about what the client could read. A secure
    // socket keeps what it has encrypted in a queue of its own.
    auto* secure = qobject_cast<QSslSocket*>(socket);
    const auto queued = [socket, secure] {
        return socket->bytesToWrite() + (secure ? secure->encryptedBytesToWrite() : 0);
    };
    const auto topUp = [socket, piece, sent, queued, more = std::move(more)] {
        // The queue may overshoot by one piece: with 10 KiB waiting, a piece of 256 KiB is still
        // added whole. `more` is asked last, so a full queue uses up none of its count; without
        // it, the byte limit alone ends the pour.
        while (queued() < kQueue && *sent + queued() < kMostFloodBytes && (!more || more()))
            socket->write(piece);
    };
    // Over TLS the encrypted queue can still be full when `bytesWritten` comes, so its own signal
    // has to trigger a refill too.
    if (secure)
        QObject::connect(secure, &QSslSocket::encryptedBytesWritten, socket, topUp);
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, sent, topUp](qint64 written) {
        *sent += written;
        floodedBytes_ += written;
        topUp();
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { ++floodsHungUp_; });
    // The first fill starts the cycle; from then on the write signals keep it going.
    topUp();
}

} // namespace holdem
