#include "platform/smartfox/TextSocket.h"

#include "platform/core/Log.h"

#include <QPointer>
#include <QTcpSocket>

#include <utility>

namespace holdem::smartfox {

TextSocket::TextSocket(QObject* parent) : QObject(parent) {}

TextSocket::TextSocket(QTcpSocket& accepted, QObject* parent) : QObject(parent), open_(true)
{
    adopt(accepted);
    accepted.setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

TextSocket::~TextSocket()
{
    close();
}

void TextSocket::open(const QString& host, int port)
{
    close();
    auto* socket = new QTcpSocket;
    adopt(*socket);
    // Started from the event loop, because Qt reports some failures inside connectToHost.
    const auto start = [this, socket, host, port] {
        if (socket != socket_)
            return;
        if (port >= 1 && port <= 65535)
            socket->connectToHost(host, static_cast<quint16>(port));
        else
            breakOff();
    };
    QMetaObject::invokeMethod(this, start, Qt::QueuedConnection);
}

void TextSocket::close()
{
    if (!socket_)
        return;
    QTcpSocket* socket = std::exchange(socket_, nullptr);
    splitter_ = {};
    ++connection_;
    sliceAwaited_ = ended_ = overrun_ = false;
    socket->disconnect(this);
    if (std::exchange(open_, false))
        socket->flush();
    socket->abort();
    // The socket may be in the middle of the signal that led here, so it must outlive this object.
    socket->setParent(nullptr);
    socket->deleteLater();
}

void TextSocket::send(const QString& text)
{
    if (!open_ || overrun_)
        return;
    socket_->write(text.toUtf8().replace('\0', QByteArrayView()).append('\0'));
    if (unsentBound_ <= 0 || socket_->bytesToWrite() <= unsentBound_)
        return;
    // What was written in this turn of the event loop has had no chance to go out yet: the network is offered it
    // before the peer is judged, so that a burst to a peer that reads is never taken for a peer that does not.
    socket_->flush();
    if (socket_->bytesToWrite() > unsentBound_) {
        // Reported later, since the sender may be in the middle of telling many connections.
        overrun_ = true;
        QMetaObject::invokeMethod(
            this,
            [this, connection = connection_] {
                if (connection_ == connection)
                    breakOff();
            },
            Qt::QueuedConnection);
    }
}

qint64 TextSocket::unsent() const
{
    return socket_ ? socket_->bytesToWrite() : 0;
}

void TextSocket::adopt(QTcpSocket& socket)
{
    socket_ = &socket;
    socket.setParent(this);
    // Input waits in the network while a burst is handed on, so a peer that sends without end fills no memory.
    socket.setReadBufferSize(kReadBufferSize);
    connect(socket_, &QTcpSocket::connected, this, [this] {
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        open_ = true;
        emit opened();
    });
    connect(socket_, &QTcpSocket::readyRead, this, &TextSocket::readFrames);
    connect(socket_, &QTcpSocket::bytesWritten, this, &TextSocket::written);
    connect(socket_, &QTcpSocket::errorOccurred, this, &TextSocket::peerEnded);
    connect(socket_, &QTcpSocket::disconnected, this, &TextSocket::peerEnded);
}

void TextSocket::readFrames()
{
    if (!sliceAwaited_)
        handOnSlice();
}

void TextSocket::handOnSlice()
{
    const QPointer alive(this);
    const quint64 connection = connection_;
    for (int handed = 0; handed < kSliceSize;) {
        const auto frame = splitter_.next();
        if (frame) {
            emit received(*frame);
            if (!alive || connection_ != connection)
                return;
            ++handed;
        } else if (!splitter_.overflowed() && socket_->bytesAvailable() > 0) {
            splitter_.append(socket_->readAll());
        } else {
            if (splitter_.overflowed() || ended_)
                breakOff();
            else
                emit buffered();
            return;
        }
    }
    sliceAwaited_ = true;
    QMetaObject::invokeMethod(
        this,
        [this, connection] {
            if (connection_ != connection)
                return;
            sliceAwaited_ = false;
            handOnSlice();
        },
        Qt::QueuedConnection);
}

void TextSocket::peerEnded()
{
    if (!open_)
        return breakOff();
    // What arrived before the end is still handed on, in its slices.
    ended_ = true;
    if (!sliceAwaited_)
        handOnSlice();
}

void TextSocket::breakOff()
{
    const QString reason = splitter_.overflowed() ? QStringLiteral("frame too long")
                           : overrun_             ? QStringLiteral("output not read")
                                                  : socket_->errorString();
    qCDebug(logSocket) << "connection ended:" << reason;
    const bool wasOpen = open_;
    close();
    if (wasOpen)
        emit lost();
    else
        emit failed();
}

} // namespace holdem::smartfox
