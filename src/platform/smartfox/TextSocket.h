#pragma once

#include "platform/smartfox/FrameSplitter.h"

#include <QObject>
#include <QString>

class QTcpSocket;

namespace holdem::smartfox {

/// A TCP connection that carries UTF-8 texts, each ended by a zero byte. What arrives is handed on as the bytes of each
/// frame, which the readers take as they are: a frame of megabytes is never turned into text whole on the way.
/// A receiver of any of its signals may close, reopen or destroy it.
///
/// A read that brings many texts is handed on in slices, one slice for each turn of the event loop, so that a burst
/// from the peer leaves the window painting and taking input. Within a slice each text goes out directly, in order;
/// a loss that the peer or the network causes is reported after the last text that arrived before it.
class TextSocket : public QObject {
    Q_OBJECT

public:
    explicit TextSocket(QObject* parent = nullptr);
    /// The server's end: takes over a connection that was accepted.
    TextSocket(QTcpSocket& accepted, QObject* parent);
    ~TextSocket() override;

    /// Closes what is open and connects. `opened` or `failed` follows, never inside the call.
    void open(const QString& host, int port);
    /// The most texts that one turn of the event loop hands on.
    static constexpr int kSliceSize = 64;
    static constexpr qint64 kReadBufferSize = 256 * 1024;

    /// Ends the connection or the attempt without a signal. What was sent still goes out; unread input is discarded.
    void close();
    bool isOpen() const { return open_; }

    /// Sends one text, leaving out any zero byte in it. Dropped when the socket is not open.
    void send(const QString& text);
    /// Bounds what may wait unsent for a peer that does not read: once more waits, nothing more is sent and the
    /// connection is lost, on the next turn of the event loop. A server sets it; by default nothing is bounded.
    void setUnsentBound(qint64 bytes) { unsentBound_ = bytes; }

    /// The bytes of input that wait for the end of their frame.
    qint64 held() const { return splitter_.held(); }
    /// What has been sent and not yet taken by the network.
    qint64 unsent() const;

signals:
    void opened();
    void failed();
    /// One frame, without its zero byte, as it came: meant to be UTF-8, and not checked here.
    void received(const QByteArray& frame);
    /// All input that had arrived is read, and what of it does not end a frame is `held`.
    void buffered();
    /// Some of what was `unsent` has gone out to the network.
    void written();
    /// The peer or the network ended the connection, or a frame was over the limit.
    void lost();

private:
    void adopt(QTcpSocket& socket);
    void readFrames();
    void handOnSlice();
    void peerEnded();
    void breakOff();

    QTcpSocket* socket_ = nullptr; ///< A new one for each connection, so that nothing of the last can arrive late.
    FrameSplitter splitter_;
    bool open_ = false;
    bool sliceAwaited_ = false; ///< The rest of a burst waits for the next turn of the event loop.
    bool ended_ = false;        ///< The peer has gone; the loss is reported once what it sent before is handed on.
    bool overrun_ = false;      ///< More than the bound waits unsent; the loss is reported on the next turn.
    qint64 unsentBound_ = 0;
    quint64 connection_ = 0; ///< Counts the connections, so that a slice awaited for one is never run for the next.
};

} // namespace holdem::smartfox
