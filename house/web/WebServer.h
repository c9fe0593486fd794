#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>

namespace holdem::house {

class WebFront;

/// A request to the web back end, with its query, form fields and files decoded.
struct WebRequest {
    QString method; ///< "GET" or "POST"
    QString path;
    QHash<QString, QString> variables;
    QHash<QString, QByteArray> files; ///< by the name of their part
    QByteArray session;               ///< the value of the session cookie

    /// A variable; empty when it was not sent.
    QString operator[](QStringView name) const { return variables.value(name.toString()); }
};

struct WebReply {
    int status = 200;
    QByteArray body = {};
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray session = {}; ///< when not empty, becomes the session cookie
    bool silent = false;     ///< the request is left waiting for ever

    static WebReply text(const QString& text) { return {.body = text.toUtf8()}; }
    static WebReply error(int status) { return {.status = status}; }
    static WebReply never() { return {.silent = true}; }
};

/// Speaks HTTP and hands each decoded request to one function.
class WebServer final : public QAbstractHttpServer {
public:
    using Handler = std::function<WebReply(const WebRequest&)>;

    explicit WebServer(Handler handler) : handler_(std::move(handler)) {}

    /// Listens on the loopback address, on a listener that bounds each connection. Returns the port; 0 when it could
    /// not be had.
    quint16 open(quint16 port);
    /// The visitors' connections open now.
    int connections() const;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    void answer(const QHttpServerRequest& request, QTcpSocket* socket);

    Handler handler_;
    WebFront* front_ = nullptr;
};

} // namespace holdem::house
