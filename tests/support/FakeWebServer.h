#pragma once

#include <QHash>
#include <QTcpServer>

#include <vector>

namespace holdem {

/// A web server on the loopback interface that answers each path as the test scripted it, and notes what it was asked.
/// A path without a script answers 404.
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
        enum class Manner { Reply, Hang, HangUp };

        QByteArray body;
        int status = 200;
        QByteArray header; ///< One further header line, such as "Set-Cookie: a=1".
        Manner manner = Manner::Reply;
    };

    FakeWebServer();

    /// "http://127.0.0.1:PORT", followed by `path`.
    QString address(const QString& path = {}) const;

    void answer(const QByteArray& path, const QByteArray& body) { script(path, {.body = body}); }
    void script(const QByteArray& path, const Answer& answer) { answers_.insert(path, answer); }

    const std::vector<Request>& requests() const { return requests_; }
    std::vector<Request> requestsTo(const QByteArray& path) const;

private:
    void serve(QTcpSocket* socket);

    QHash<QByteArray, Answer> answers_;
    std::vector<Request> requests_;
    QTcpServer server_;
};

} // namespace holdem
