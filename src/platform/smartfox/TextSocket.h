#pragma once

#include "platform/smartfox/FrameSplitter.h"

#include <QObject>
#include <QString>

class QTcpSocket;

namespace holdem::smartfox {

/// A TCP connection that carries UTF-8 texts, each ended by a zero byte.
/// A receiver of any of its signals may close, reopen or destroy it.
class TextSocket : public QObject {
    Q_OBJECT

public:
    explicit TextSocket(QObject* parent = nullptr);
    /// The server's end: takes over a connection that was accepted.
    TextSocket(QTcpSocket& accepted, QObject* parent);
    ~TextSocket() override;

    /// Closes what is open and connects. `opened` or `failed` follows, never inside the call.
    void open(const QString& host, int port);
    /// Ends the connection or the attempt without a signal. What was sent still goes out; unread input is discarded.
    void close();
    bool isOpen() const { return open_; }

    /// Sends one text, leaving out any zero byte in it. Dropped when the socket is not open.
    void send(const QString& text);

signals:
    void opened();
    void failed();
    void received(const QString& text);
    /// The peer or the network ended the connection, or a frame was over the limit.
    void lost();

private:
    void adopt(QTcpSocket& socket);
    void readFrames();
    void breakOff();

    QTcpSocket* socket_ = nullptr; ///< A new one for each connection, so that nothing of the last can arrive late.
    FrameSplitter splitter_;
    bool open_ = false;
};

} // namespace holdem::smartfox
