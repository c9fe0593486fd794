#pragma once

#include <QTcpServer>

namespace holdem::house {

/// The web port's listener, which reads every request before Qt's HTTP server does and passes on only what keeps within
/// bounds: that server keeps whatever a request brings, an endless head or body included.
///
/// Each connection is read and counted here, with the parser that Qt's server is built on, so that both part the bytes
/// into the same requests, and relayed over a socket pair of its own; the server is handed the pair's other end in
/// place of the connection. A request
/// whose head or body runs past its bound is answered with a refusal, and its connection ends. The server has no port
/// of its own, so nothing reaches it another way.
class WebFront final : public QTcpServer {
public:
    static constexpr qint64 kMaxHead = 64 * 1024;
    static constexpr qint64 kMaxBody = 1024 * 1024;

    explicit WebFront(QObject* parent = nullptr);

protected:
    void incomingConnection(qintptr descriptor) override;
};

} // namespace holdem::house
