#pragma once

#include "platform/core/Clock.h"

#include "house/HeldBudget.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <unordered_map>

class QSocketNotifier;
struct MHD_Daemon;
struct MHD_Connection;

namespace holdem::house {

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

/// Speaks HTTP on the loopback address and hands each decoded request to one function.
///
/// The requests are read by libmicrohttpd, run from the event loop through its epoll descriptor, and bounded by its
/// own options: the connections it keeps, the memory of each (which holds a request's head), and the time a
/// connection may stay quiet. It reads one request of a connection at a time and answers it before it parts the
/// next, so a connection holds one answer unsent at most. What it has no option for is bounded here, on what it
/// tells of each connection: a request's body, what all of them hold, a head's deadline, and who makes room at the
/// cap.
class WebServer final : public QObject {
public:
    using Handler = std::function<WebReply(const WebRequest&)>;

    static constexpr qint64 kMaxHead = 64 * 1024;
    static constexpr qint64 kMaxBody = 1024 * 1024;
    /// What the bodies being read and the answers not yet sent hold together: past it, the connection holding the
    /// most is closed.
    static constexpr qint64 kHeldBudget = 32 * 1024 * 1024;
    /// A browser opens a few connections to a host, and a client fewer. Past this many, the connection that has held
    /// its place longest without a request answered is closed to let a newcomer in, however its bytes trickle.
    static constexpr int kMaxConnections = 200;
    /// A connection on which nothing moves this long is closed, whether or not an answer is owed.
    static constexpr Milliseconds kQuietTime = 30s;
    /// What a head has to be whole from the connection's start, or from its request line: a visitor sends it at once.
    /// A kept connection's next request line is due within the quiet time of its last answer.
    static constexpr Milliseconds kHeadTime = 5s;

    /// `quietTime` is counted in real time, in whole seconds, as the library counts it.
    explicit WebServer(Handler handler, Milliseconds quietTime = kQuietTime);
    ~WebServer() override;
    Q_DISABLE_COPY_MOVE(WebServer)

    /// Listens on the loopback address. Returns the port; 0 when it could not be had.
    quint16 open(quint16 port);
    /// The visitors' connections open now.
    int connections() const;

private:
    struct Visitor;
    struct Request;

    friend struct WebCallbacks;

    /// Starts a request whose request line has come.
    Request* begin(Visitor& visitor, const char* uri);
    /// Takes the next of a request: its head, a piece of its body, or its end. False ends the connection at once.
    bool take(Request& request, MHD_Connection* connection, const char* method, const char* upload, size_t* uploadSize);
    /// Answers, and ends the connection after the answer when it is the last.
    bool reply(Request& request, const WebReply& reply, bool last = false);
    bool refuse(Request& request, int status);
    /// Notes that the visitor's request has ended, answered or not.
    void complete(Visitor& visitor, bool answered);
    Visitor* arrive(MHD_Connection* connection);
    void leave(Visitor& visitor);
    /// Notes what a visitor holds, and closes the heaviest while all of them hold too much.
    void weigh(Visitor& visitor);
    /// Closes a visitor's connection at the socket; the library finds it closed at its next turn.
    void end(Visitor& visitor);
    /// Lets the library run, and sets its timer anew.
    void run();
    void wake() { alarm_.start(0); }

    Handler handler_;
    Milliseconds quietTime_;
    MHD_Daemon* daemon_ = nullptr;
    QSocketNotifier* events_ = nullptr;
    /// The library's timer, which counts real time.
    QTimer alarm_;
    std::unordered_map<Visitor*, std::unique_ptr<Visitor>> visitors_;
    HeldBudget<Visitor> held_{kHeldBudget};
};

} // namespace holdem::house
