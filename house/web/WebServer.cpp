#include "house/web/WebServer.h"

#include "platform/core/Literals.h"
#include "platform/core/Timer.h"

#include <QRegularExpression>
#include <QSocketNotifier>
#include <QUrl>

#include <algorithm>
#include <climits>

#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace holdem::house {
namespace {

const QByteArray cookiePrefix = "session=";

constexpr int kMalformed = 400;
constexpr int kWrongMethod = 405;
constexpr int kBodyTooLarge = 413;
constexpr int kHeadTooLarge = 431;

/// Each connection's memory in the library: its read buffer, which holds a whole head, the fields it parts from it
/// and the head of its answer. A head past it is refused by the library itself.
constexpr size_t kConnectionMemory = WebServer::kMaxHead + 16 * 1024;
/// Connections that have been closed at their socket may wait for the library's next turn to go: room for them past
/// the cap, so that a newcomer is never turned away meanwhile.
constexpr unsigned kClosingRoom = 16;

/// How strictly the library reads a request: both releases refuse a request without a Host, and read a bare line
/// feed, a folded field and a chunk's extensions as they are meant.
#if MHD_VERSION >= 0x00097701
constexpr std::pair kDiscipline{MHD_OPTION_CLIENT_DISCIPLINE_LVL, 0};
#else
constexpr std::pair kDiscipline{MHD_OPTION_STRICT_FOR_CLIENT, 1};
#endif

void readForm(const QByteArray& encoded, WebRequest& request)
{
    const auto decode = [](QByteArray text) { return QUrl::fromPercentEncoding(text.replace('+', ' ')); };
    for (const QByteArray& pair : encoded.split('&')) {
        const auto equals = pair.indexOf('=');
        if (equals > 0)
            request.variables.insert(decode(pair.left(equals)), decode(pair.mid(equals + 1)));
    }
}

void readPart(const QByteArray& part, WebRequest& request)
{
    static const QRegularExpression name(uR"re(\bname="([^"]*)")re"_s);
    const QByteArray blankLine = "\r\n\r\n";
    const auto headEnd = part.indexOf(blankLine);
    if (headEnd < 0)
        return;
    const QString head = QString::fromUtf8(part.left(headEnd));
    const QByteArray content = part.mid(headEnd + blankLine.size());
    if (head.contains(u"filename="))
        request.files.insert(name.match(head).captured(1), content);
    else
        request.variables.insert(name.match(head).captured(1), QString::fromUtf8(content));
}

void readMultipart(const QByteArray& contentType, const QByteArray& body, WebRequest& request)
{
    static const QRegularExpression boundary(uR"re(boundary="?([^";]+))re"_s);
    const QByteArray fence = "\r\n--" + boundary.match(QString::fromLatin1(contentType)).captured(1).toLatin1();
    const QByteArray parts = "\r\n" + body;
    for (auto start = parts.indexOf(fence); start >= 0;) {
        start += fence.size();
        const auto end = parts.indexOf(fence, start);
        if (end >= 0)
            readPart(parts.mid(start, end - start), request);
        start = end;
    }
}

QByteArray sessionOf(const QByteArray& cookies)
{
    for (const QByteArray& cookie : cookies.split(';')) {
        if (cookie.trimmed().startsWith(cookiePrefix))
            return cookie.trimmed().mid(cookiePrefix.size());
    }
    return {};
}

/// The fields of a head bearing one name, in any letter case, in the order sent.
QList<QByteArray> fieldsNamed(MHD_Connection* connection, const char* name)
{
    struct Search {
        const char* name;
        QList<QByteArray> values;
    } search{name, {}};
    MHD_get_connection_values(
        connection, MHD_HEADER_KIND,
        [](void* context, MHD_ValueKind, const char* key, const char* value) {
            auto& found = *static_cast<Search*>(context);
            if (qstricmp(key, found.name) == 0)
                found.values.append(value ? QByteArray(value) : QByteArray());
            return MHD_YES;
        },
        &search);
    return search.values;
}

/// Whether every byte is a decimal digit, as in a body length written plainly.
bool isDigits(QByteArrayView text)
{
    return !text.isEmpty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// What a head that has been read whole is refused with; 0 when it may be answered.
int judgeHead(MHD_Connection* connection)
{
    const MHD_ConnectionInfo* head = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
    if (head == nullptr || head->header_size > size_t(WebServer::kMaxHead))
        return kHeadTooLarge;
    // A name the library did not take for one it knows, such as a length with a space before its colon, would be
    // read as that name by another reader.
    bool oddName = false;
    MHD_get_connection_values(
        connection, MHD_HEADER_KIND,
        [](void* odd, MHD_ValueKind, const char* key, const char*) {
            const QByteArrayView name(key);
            if (name.isEmpty() || name.contains(' ') || name.contains('\t'))
                *static_cast<bool*>(odd) = true;
            return MHD_YES;
        },
        &oddName);
    if (oddName)
        return kMalformed;
    // The connection is never handed over to another protocol.
    if (!fieldsNamed(connection, "Upgrade").isEmpty() || !fieldsNamed(connection, "HTTP2-Settings").isEmpty())
        return kMalformed;
    const QList<QByteArray> lengths = fieldsNamed(connection, "Content-Length");
    const QList<QByteArray> codings = fieldsNamed(connection, "Transfer-Encoding");
    if (lengths.size() > 1 || (!lengths.isEmpty() && !codings.isEmpty()))
        return kMalformed;
    // Chunks are the one coding a body is sent in.
    if (codings.size() > 1 || (!codings.isEmpty() && codings.front().trimmed().compare("chunked", Qt::CaseInsensitive)))
        return kMalformed;
    if (lengths.isEmpty())
        return 0;
    const QByteArray length = lengths.front().trimmed();
    if (!isDigits(length))
        return kMalformed;
    bool small = false;
    return length.size() > 18 || length.toLongLong(&small) > WebServer::kMaxBody || !small ? kBodyTooLarge : 0;
}

/// The body length a head declares, which `judgeHead` has found within its bound; 0 when it declares none.
qsizetype declaredLength(MHD_Connection* connection)
{
    return qsizetype(fieldsNamed(connection, "Content-Length").value(0).trimmed().toLongLong());
}

WebRequest decode(MHD_Connection* connection, const char* method, const QByteArray& uri, const QByteArray& body)
{
    const QUrl url = QUrl::fromEncoded(uri);
    WebRequest request;
    request.method = qstrcmp(method, "POST") == 0 ? u"POST"_s : u"GET"_s;
    request.path = url.path();
    request.session = sessionOf(fieldsNamed(connection, "Cookie").join(';'));
    readForm(url.query(QUrl::FullyEncoded).toLatin1(), request);

    const QByteArray contentType = fieldsNamed(connection, "Content-Type").value(0);
    if (contentType.startsWith("multipart/form-data"))
        readMultipart(contentType, body, request);
    else
        readForm(body, request);
    return request;
}

} // namespace

/// One visitor's connection, from its start to its end.
struct WebServer::Visitor {
    MHD_Connection* connection = nullptr;
    MHD_socket socket = MHD_INVALID_SOCKET;
    /// Since when the connection has held its place without a request answered: since it opened, or since its last
    /// answer.
    Milliseconds waitingSince = Clock::current().now();
    std::unique_ptr<Request> request; ///< the one being read or answered
    Timer headTime;
    Timer silence; ///< ends a request left unanswered once the connection has been quiet for its time
    bool suspended = false;
    bool kept = false;   ///< kept open after an answer, until the next request line
    bool ending = false; ///< closed at its socket, and not yet gone from the library

    qint64 held() const;
};

/// One request, from its request line to its answer's last byte.
struct WebServer::Request {
    Visitor& visitor;
    QByteArray uri; ///< as sent
    QByteArray body;
    qsizetype declared = 0; ///< the body's length, when its head gives one
    qint64 unsent = 0;      ///< the answer the library is sending
    bool headRead = false;  ///< its head has been read whole
    bool dropped = false;   ///< ends without an answer
};

qint64 WebServer::Visitor::held() const
{
    return request ? request->body.size() + request->unsent : 0;
}

/// The library's callbacks, which lead to the server they were given.
struct WebCallbacks {
    static MHD_Result answer(void* server, MHD_Connection* connection, const char*, const char* method, const char*,
                             const char* upload, size_t* uploadSize, void** request)
    {
        auto* taken = static_cast<WebServer::Request*>(*request);
        if (taken == nullptr)
            return MHD_NO;
        return static_cast<WebServer*>(server)->take(*taken, connection, method, upload, uploadSize) ? MHD_YES : MHD_NO;
    }

    /// The visitor of a connection; none once the connection has gone.
    static WebServer::Visitor* visitorOf(MHD_Connection* connection)
    {
        const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        return info ? static_cast<WebServer::Visitor*>(info->socket_context) : nullptr;
    }

    static void* begin(void* server, const char* uri, MHD_Connection* connection)
    {
        WebServer::Visitor* visitor = visitorOf(connection);
        return visitor ? static_cast<WebServer*>(server)->begin(*visitor, uri) : nullptr;
    }

    static void completed(void* server, MHD_Connection* connection, void** request, MHD_RequestTerminationCode how)
    {
        // The request is the visitor's, and goes with it: it is reached through the visitor, which is sure to be whole.
        WebServer::Visitor* visitor = visitorOf(connection);
        if (visitor != nullptr && std::exchange(*request, nullptr) != nullptr)
            static_cast<WebServer*>(server)->complete(*visitor, how == MHD_REQUEST_TERMINATED_COMPLETED_OK);
    }

    static void noteConnection(void* server, MHD_Connection* connection, void** visitor,
                               MHD_ConnectionNotificationCode what)
    {
        auto& self = *static_cast<WebServer*>(server);
        if (what == MHD_CONNECTION_NOTIFY_STARTED)
            *visitor = self.arrive(connection);
        else if (*visitor != nullptr)
            self.leave(*static_cast<WebServer::Visitor*>(std::exchange(*visitor, nullptr)));
    }

    static void freeBody(void* body) { delete static_cast<QByteArray*>(body); }
};

WebServer::WebServer(Handler handler, Milliseconds quietTime) : handler_(std::move(handler)), quietTime_(quietTime)
{
    alarm_.setSingleShot(true);
    connect(&alarm_, &QTimer::timeout, this, &WebServer::run);
}

WebServer::~WebServer()
{
    if (daemon_ == nullptr)
        return;
    // The library ends every connection it keeps, and a suspended one has to be let go first.
    for (auto& [key, visitor] : visitors_) {
        if (std::exchange(visitor->suspended, false)) {
            visitor->request->dropped = true;
            MHD_resume_connection(visitor->connection);
        }
    }
    delete events_;
    MHD_stop_daemon(daemon_);
}

quint16 WebServer::open(quint16 port)
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const auto quietSeconds =
        unsigned(std::max<qint64>(1, std::chrono::ceil<std::chrono::seconds>(quietTime_).count()));
    daemon_ = MHD_start_daemon(
        MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME, port, nullptr, nullptr, &WebCallbacks::answer, this,
        MHD_OPTION_SOCK_ADDR, &address, MHD_OPTION_CONNECTION_LIMIT, unsigned(kMaxConnections) + kClosingRoom,
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory, MHD_OPTION_CONNECTION_TIMEOUT, quietSeconds,
        MHD_OPTION_NOTIFY_COMPLETED, &WebCallbacks::completed, this, MHD_OPTION_NOTIFY_CONNECTION,
        &WebCallbacks::noteConnection, this, MHD_OPTION_URI_LOG_CALLBACK, &WebCallbacks::begin, this, kDiscipline.first,
        kDiscipline.second, MHD_OPTION_END);
    if (daemon_ == nullptr)
        return 0;
    const MHD_DaemonInfo* events = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_EPOLL_FD);
    const MHD_DaemonInfo* bound = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT);
    if (events == nullptr || bound == nullptr) {
        MHD_stop_daemon(std::exchange(daemon_, nullptr));
        return 0;
    }
    events_ = new QSocketNotifier(events->epoll_fd, QSocketNotifier::Read, this);
    connect(events_, &QSocketNotifier::activated, this, &WebServer::run);
    run();
    return bound->port;
}

int WebServer::connections() const
{
    return int(std::ranges::count(visitors_, false, [](const auto& entry) { return entry.second->ending; }));
}

WebServer::Request* WebServer::begin(Visitor& visitor, const char* uri)
{
    // A new connection's head is due from its start; a kept connection's next head from its request line.
    if (!visitor.headTime.isRunning() || std::exchange(visitor.kept, false))
        visitor.headTime.startOnce(kHeadTime, [this, &visitor] { end(visitor); });
    visitor.request = std::make_unique<Request>(Request{.visitor = visitor, .uri = uri});
    return visitor.request.get();
}

bool WebServer::take(Request& request, MHD_Connection* connection, const char* method, const char* upload,
                     size_t* uploadSize)
{
    Visitor& visitor = request.visitor;
    if (request.dropped)
        return false;
    if (!request.headRead) {
        request.headRead = true;
        visitor.headTime.stop();
        if (const int status = judgeHead(connection))
            return refuse(request, status);
        request.declared = declaredLength(connection);
        return true;
    }
    if (*uploadSize > 0) {
        // No answer can be queued while a body is read, so a body past its bound ends the connection without one.
        if (request.body.size() + qint64(*uploadSize) > kMaxBody)
            return false;
        // Grown by a quarter at a time, and never past the length declared, so that what a body holds in memory
        // stays near what the budget counts of it.
        const qsizetype needed = request.body.size() + qsizetype(*uploadSize);
        if (needed > request.body.capacity()) {
            const qsizetype most = request.declared > 0 ? request.declared : qsizetype(kMaxBody);
            request.body.reserve(std::min(most, std::max(needed, needed + needed / 4)));
        }
        request.body.append(upload, qsizetype(*uploadSize));
        *uploadSize = 0;
        weigh(visitor);
        return true;
    }

    if (qstrcmp(method, "GET") != 0 && qstrcmp(method, "POST") != 0)
        return reply(request, WebReply::error(kWrongMethod));
    const WebReply answer = handler_(decode(connection, method, request.uri, request.body));
    if (!answer.silent)
        return reply(request, answer);
    MHD_suspend_connection(visitor.connection);
    visitor.suspended = true;
    visitor.silence.startOnce(quietTime_, [this, &visitor] { end(visitor); });
    return true;
}

bool WebServer::reply(Request& request, const WebReply& reply, bool last)
{
    auto* body = new QByteArray(reply.body);
    MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(size_t(body->size()), body->data(),
                                                                                    &WebCallbacks::freeBody, body);
    if (response == nullptr) {
        delete body;
        return false;
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.constData());
    if (!reply.session.isEmpty()) {
        const QByteArray cookie = cookiePrefix + reply.session + "; Path=/; HttpOnly";
        MHD_add_response_header(response, MHD_HTTP_HEADER_SET_COOKIE, cookie.constData());
    }
    if (last)
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const bool queued = MHD_queue_response(request.visitor.connection, unsigned(reply.status), response) == MHD_YES;
    MHD_destroy_response(response);
    if (!queued)
        return false;
    request.unsent = reply.body.size();
    weigh(request.visitor);
    return true;
}

bool WebServer::refuse(Request& request, int status)
{
    return reply(request, WebReply::error(status), true);
}

void WebServer::complete(Visitor& visitor, bool answered)
{
    if (answered)
        visitor.waitingSince = Clock::current().now();
    // The library's quiet time starts again at every byte, so a next request line sent a byte at a time would keep
    // the connection for ever: it is due within the quiet time of the last answer.
    if (!visitor.ending) {
        visitor.kept = true;
        visitor.headTime.startOnce(quietTime_, [this, &visitor] { end(visitor); });
    }
    visitor.silence.stop();
    visitor.request.reset();
    weigh(visitor);
}

WebServer::Visitor* WebServer::arrive(MHD_Connection* connection)
{
    if (connections() >= kMaxConnections) {
        // A newcomer is let in: whoever has held a place longest without a request answered makes room. Bytes that
        // trickle in do not count, or a head sent a line at a time would outlast a visitor whose request is on its way.
        Visitor* longest = nullptr;
        for (auto& [key, visitor] : visitors_) {
            if (!visitor->ending && (longest == nullptr || visitor->waitingSince < longest->waitingSince))
                longest = visitor.get();
        }
        end(*longest);
    }
    auto visitor = std::make_unique<Visitor>();
    Visitor& arrived = *visitor;
    arrived.connection = connection;
    if (const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD))
        arrived.socket = info->connect_fd;
    arrived.headTime.startOnce(kHeadTime, [this, &arrived] { end(arrived); });
    visitors_.emplace(&arrived, std::move(visitor));
    return &arrived;
}

void WebServer::leave(Visitor& visitor)
{
    held_.forget(visitor);
    visitors_.erase(&visitor);
}

void WebServer::weigh(Visitor& visitor)
{
    if (!visitor.ending)
        held_.weigh(visitor, visitor.held(), [this](Visitor& heaviest) { end(heaviest); });
}

void WebServer::end(Visitor& visitor)
{
    if (std::exchange(visitor.ending, true))
        return;
    held_.forget(visitor);
    visitor.headTime.stop();
    visitor.silence.stop();
    // The library finds the socket ended at its next turn, and closes the connection itself.
    if (visitor.socket != MHD_INVALID_SOCKET)
        ::shutdown(visitor.socket, SHUT_RDWR);
    if (std::exchange(visitor.suspended, false)) {
        visitor.request->dropped = true;
        MHD_resume_connection(visitor.connection);
    }
    wake();
}

void WebServer::run()
{
    MHD_run(daemon_);
#if MHD_VERSION >= 0x00097701
    uint64_t wait = 0;
    const bool due = MHD_get_timeout64(daemon_, &wait) == MHD_YES;
#else
    MHD_UNSIGNED_LONG_LONG wait = 0;
    const bool due = MHD_get_timeout(daemon_, &wait) == MHD_YES;
#endif
    if (due)
        alarm_.start(int(std::min<decltype(wait)>(wait, INT_MAX)));
    else
        alarm_.stop();
}

} // namespace holdem::house
