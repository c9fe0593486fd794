#include "support/FakeWebServer.h"

#include "platform/core/Literals.h"

#include <QTcpSocket>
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

    const QByteArrayList lines = bytes.left(headEnd).split('\n');
    const QByteArrayList words = lines.first().split(' ');
    const QByteArrayList target = words.value(1).split('?');
    FakeWebServer::Request request{
        .method = words.first(), .path = target.first(), .query = target.value(1), .body = bytes.mid(headEnd + 4)};
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    if (request.body.size() < request.headers.value("content-length").toLongLong())
        return std::nullopt;
    return request;
}

} // namespace

QString FakeWebServer::Request::variable(const QString& name) const
{
    const QUrlQuery form(QString::fromLatin1(query + '&' + body).replace(u'+', u' '));
    return form.queryItemValue(name, QUrl::FullyDecoded);
}

FakeWebServer::FakeWebServer()
{
    if (!server_.listen(QHostAddress::LocalHost))
        qFatal("The fake web server could not listen.");
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(socket); });
    });
}

QString FakeWebServer::address(const QString& path) const
{
    return u"http://127.0.0.1:"_s + QString::number(server_.serverPort()) + path;
}

std::vector<FakeWebServer::Request> FakeWebServer::requestsTo(const QByteArray& path) const
{
    std::vector<Request> matching = requests_;
    std::erase_if(matching, [&](const Request& request) { return request.path != path; });
    return matching;
}

void FakeWebServer::serve(QTcpSocket* socket)
{
    const auto request = parse(socket->peek(socket->bytesAvailable()));
    if (!request)
        return;
    const QByteArray bytes = socket->readAll();
    requests_.push_back(*request);
    if (passOnTo_ && !answers_.contains(request->path))
        return passOn(socket, bytes);

    const Answer answer = answers_.value(request->path, {.body = "Not found", .status = 404});
    switch (answer.manner) {
    case Answer::Manner::Reply:
        socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + " Scripted\r\nConnection: close\r\n" +
                      (answer.header.isEmpty() ? QByteArray() : answer.header + "\r\n") +
                      "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n" + answer.body);
        break;
    case Answer::Manner::Raw:
        socket->write(answer.body);
        break;
    case Answer::Manner::Stall:
        socket->write(answer.body);
        return;
    case Answer::Manner::EndlessBody:
    case Answer::Manner::EndlessHead:
        flood(socket, answer.manner);
        return;
    case Answer::Manner::Hang:
        return;
    case Answer::Manner::HangUp:
        break;
    }
    socket->disconnectFromHost();
}

void FakeWebServer::passOn(QTcpSocket* socket, const QByteArray& request)
{
    auto* server = new QTcpSocket(socket);
    QObject::connect(server, &QTcpSocket::connected, server, [server, request] { server->write(request); });
    QObject::connect(server, &QTcpSocket::readyRead, socket, [socket, server] { socket->write(server->readAll()); });
    QObject::connect(server, &QTcpSocket::disconnected, socket, &QTcpSocket::disconnectFromHost);
    QObject::connect(socket, &QTcpSocket::disconnected, server, &QTcpSocket::abort);
    server->connectToHost(QHostAddress::LocalHost, *passOnTo_);
}

void FakeWebServer::flood(QTcpSocket* socket, Answer::Manner manner)
{
    constexpr qint64 kChunk = 256 * 1024;
    const bool body = manner == Answer::Manner::EndlessBody;
    const QByteArray piece = body ? QByteArray::number(kChunk, 16) + "\r\n" + QByteArray(kChunk, 'x') + "\r\n"
                                  : QByteArray("X-Filler: " + QByteArray(100, 'x') + "\r\n").repeated(kChunk / 112);
    const auto sent = std::make_shared<qint64>(0);
    // Only a little is queued at a time, so what the kernel has taken is about what the client could read.
    const auto topUp = [socket, piece, sent] {
        while (socket->bytesToWrite() < kChunk && *sent + socket->bytesToWrite() < kMostFloodBytes)
            socket->write(piece);
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, sent, topUp](qint64 written) {
        *sent += written;
        floodedBytes_ += written;
        topUp();
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { ++floodsHungUp_; });
    socket->write(body ? "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" : "HTTP/1.1 200 OK\r\n");
    topUp();
}

} // namespace holdem
