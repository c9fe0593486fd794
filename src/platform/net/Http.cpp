#include "platform/net/Http.h"

#include "platform/core/Desktop.h"
#include "platform/core/Literals.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Timer.h"

#include <QNetworkProxyFactory>
#include <QSocketNotifier>
#include <QUuid>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

// The exchange itself is libcurl's, driven from the window's event loop through its socket interface: curl says which
// sockets to watch and when to wake it, and reads and writes only when told that it can.

namespace holdem {
namespace {

/// What the back end has always been shown of the client; some servers refuse a request that names no agent.
constexpr char kUserAgent[] = "Mozilla/5.0";

QByteArray partHeader(const QByteArray& boundary, const QString& name)
{
    return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + QUrl::toPercentEncoding(name) + '"';
}

/// A proxy that is handed a plain web address whole, and asks for it itself.
bool isWebProxy(const QNetworkProxy& proxy)
{
    return proxy.type() == QNetworkProxy::HttpProxy || proxy.type() == QNetworkProxy::HttpCachingProxy;
}

/// The first way to the address that the program's or the system's proxy settings offer and that a connection can
/// take: straight, through a proxy's tunnel, or, for a plain address only, through a web proxy.
QNetworkProxy proxyFor(const QUrl& url)
{
    const bool secure = url.scheme() == u"https";
    for (const QNetworkProxy& proxy : QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url))) {
        const bool tunnel = proxy.capabilities().testFlag(QNetworkProxy::TunnelingCapability);
        if (proxy.type() == QNetworkProxy::NoProxy || tunnel || (!secure && isWebProxy(proxy)))
            return proxy;
    }
    return QNetworkProxy::NoProxy;
}

/// The proxy's address as curl takes it; empty for a connection straight to the server.
QByteArray curlAddress(const QNetworkProxy& proxy)
{
    if (!isWebProxy(proxy) && proxy.type() != QNetworkProxy::Socks5Proxy)
        return {};
    QUrl address;
    address.setScheme(isWebProxy(proxy) ? u"http"_s : u"socks5h"_s);
    address.setHost(proxy.hostName());
    address.setPort(proxy.port());
    return address.toEncoded();
}

/// The bytes that a connection has taken from the wire since it opened, whatever they are: TLS records, heads,
/// framing, bodies, and what the kernel holds that curl has not read yet. Nothing for a socket that cannot tell.
qint64 receivedBytes(curl_socket_t socket)
{
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
        size < static_cast<socklen_t>(offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received))
        return 0;
    return static_cast<qint64>(info.tcpi_bytes_received);
}

/// The text of an address and port of an internet socket's own end, or of its peer's.
std::pair<QByteArray, long> endOf(curl_socket_t socket, bool peer)
{
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    auto* given = reinterpret_cast<sockaddr*>(&address);
    if ((peer ? getpeername(socket, given, &size) : getsockname(socket, given, &size)) != 0)
        return {};
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &inet.sin_addr, text, sizeof text);
        return {text, ntohs(inet.sin_port)};
    }
    if (address.ss_family == AF_INET6) {
        const auto& inet = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &inet.sin6_addr, text, sizeof text);
        return {text, ntohs(inet.sin6_port)};
    }
    return {};
}

/// "HTTP/" and a version, a space and a status of three digits, then a reason after a space, or the line's end. Curl
/// takes some other shapes, differently from one version to another.
bool isStatusLine(QByteArrayView line)
{
    const auto digit = [&line](qsizetype at) { return at < line.size() && line[at] >= '0' && line[at] <= '9'; };
    if (!line.startsWith("HTTP/") || !digit(5))
        return false;
    qsizetype at = 6;
    if (at < line.size() && line[at] == '.') {
        if (!digit(at + 1))
            return false;
        at += 2;
    }
    if (at >= line.size() || line[at] != ' ' || !digit(at + 1) || !digit(at + 2) || !digit(at + 3))
        return false;
    at += 4;
    return at == line.size() || line[at] == ' ' || line[at] == '\r' || line[at] == '\n';
}

constexpr char kPastTheWireCap[] = "takes too much from the wire";

} // namespace

/// libcurl's multi handle, one for the program, so that requests share its connections and its cookies, and the event
/// loop's socket notifiers and one timer on the program's clock that drive it.
///
/// Every connection keeps a ledger of what it takes from the wire, from the moment curl opens its socket to the moment
/// curl closes it: over HTTP/2 it carries several answers at once, and between answers it may take bytes that no
/// answer asked for. A transfer that takes a connection brings its own allowance to the ledger, and the connection may
/// take as much as the allowances of the transfers that it has carried since it was last idle; the bytes it took while
/// idle, and those of its handshake, count against them as well. So a fat answer beside a small one takes the small
/// one's room at most, and what a busy connection takes is never more than its transfers would take alone. Once it
/// passes its allowance, every transfer on it fails and the connection is shut down at once.
class Http::Engine : public QObject {
public:
    Engine()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &Engine::watch);
        curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &Engine::wakeIn);
        curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
        // Answers share a connection only where HTTP/2 frames each of them; over HTTP/1 a connection carries one
        // answer at a time.
        curl_multi_setopt(multi_, CURLMOPT_PIPELINING, CURLPIPE_MULTIPLEX);
        share_ = curl_share_init();
        // Cookies live here, in memory, and end with the program.
        for (const curl_lock_data data : {CURL_LOCK_DATA_COOKIE, CURL_LOCK_DATA_DNS, CURL_LOCK_DATA_SSL_SESSION})
            curl_share_setopt(share_, CURLSHOPT_SHARE, data);
    }

    ~Engine() override
    {
        curl_multi_cleanup(multi_);
        curl_share_cleanup(share_);
        curl_global_cleanup();
    }

    Q_DISABLE_COPY_MOVE(Engine)

    CURLM* multi() const { return multi_; }
    CURLSH* share() const { return share_; }

    /// Makes the sockets of a transfer's connections, so that each connection's ledger opens and closes with it.
    void ownSockets(CURL* easy)
    {
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &Engine::openSocket);
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, this);
        curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, &Engine::closeSocket);
        curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, this);
    }

    /// The transfer has taken the connection whose socket has these ends, and brings `allowance` to its ledger. False
    /// when the connection is past its allowance already, with what it took while idle.
    bool join(Transfer* transfer, qint64 allowance, const QByteArray& localAddress, long localPort,
              const QByteArray& peerAddress, long peerPort);
    /// Counts what the transfer's connection has taken so far. False once it is past its allowance: the connection is
    /// condemned, and `judge` ends it with its transfers.
    bool withinAllowance(Transfer* transfer);
    /// Counts what every connection has taken, and ends those past their allowance with all their transfers.
    void judge();
    /// The transfer's bytes on the wire are not counted any more.
    void forget(Transfer* transfer);

private:
    struct Connection {
        explicit Connection(curl_socket_t socket) : socket(socket) {}

        curl_socket_t socket;
        qint64 counted = 0;   ///< What the socket had taken from the wire at the last count.
        qint64 taken = 0;     ///< Since the ledger opened: since the connection opened or was last left idle.
        qint64 allowance = 0; ///< Of the transfers that it has carried since then.
        std::vector<Transfer*> users;
        bool condemned = false;
        bool shut = false;

        /// Adds what the socket has taken since the last count; false when that is past the allowance.
        bool count()
        {
            const qint64 received = receivedBytes(socket);
            taken += std::max<qint64>(0, received - counted);
            counted = std::max(counted, received);
            return taken <= allowance;
        }
    };

    /// The notifiers of one socket that curl watches.
    struct Watcher : QObject {
        Watcher(curl_socket_t socket, Engine& engine)
            : QObject(&engine), reading(socket, QSocketNotifier::Read, this),
              writing(socket, QSocketNotifier::Write, this)
        {
            connect(&reading, &QSocketNotifier::activated, &engine,
                    [&engine, socket] { engine.act(socket, CURL_CSELECT_IN); });
            connect(&writing, &QSocketNotifier::activated, &engine,
                    [&engine, socket] { engine.act(socket, CURL_CSELECT_OUT); });
        }

        QSocketNotifier reading;
        QSocketNotifier writing;
    };

    static curl_socket_t openSocket(void* engine, curlsocktype, curl_sockaddr* address)
    {
        auto& self = *static_cast<Engine*>(engine);
        const curl_socket_t socket = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
        if (socket != CURL_SOCKET_BAD)
            self.connections_.push_back(std::make_unique<Connection>(socket));
        return socket;
    }

    static int closeSocket(void* engine, curl_socket_t socket)
    {
        auto& self = *static_cast<Engine*>(engine);
        std::erase_if(self.connections_, [socket](const auto& connection) { return connection->socket == socket; });
        return ::close(socket);
    }

    Connection* connectionOf(const Transfer* transfer) const
    {
        const auto found = std::ranges::find_if(connections_, [transfer](const auto& connection) {
            return std::ranges::count(connection->users, transfer);
        });
        return found == connections_.end() ? nullptr : found->get();
    }

    /// The transfer leaves the connection; once none is left on it, its ledger closes, and the next opens from here.
    static void leave(Connection& connection, const Transfer* transfer)
    {
        std::erase(connection.users, transfer);
        if (connection.users.empty()) {
            connection.count();
            connection.taken = 0;
            connection.allowance = 0;
        }
    }

    static int watch(CURL*, curl_socket_t socket, int what, void* engine, void* watcher)
    {
        auto& self = *static_cast<Engine*>(engine);
        auto* watching = static_cast<Watcher*>(watcher);
        if (what == CURL_POLL_REMOVE) {
            // Curl may say so from inside a notifier's own signal.
            if (watching) {
                watching->reading.setEnabled(false);
                watching->writing.setEnabled(false);
                watching->deleteLater();
            }
            return 0;
        }
        if (!watching) {
            watching = new Watcher(socket, self);
            curl_multi_assign(self.multi_, socket, watching);
        }
        watching->reading.setEnabled((what & CURL_POLL_IN) != 0);
        watching->writing.setEnabled((what & CURL_POLL_OUT) != 0);
        return 0;
    }

    /// Curl's one timer: each call replaces the one before.
    static int wakeIn(CURLM*, long milliseconds, void* engine)
    {
        auto& self = *static_cast<Engine*>(engine);
        self.alarm_.stop();
        self.wakeDue_ = milliseconds == 0;
        // At once, but not from inside curl; and a frozen clock would never get there. Curl asks so again after each
        // share of a busy connection, so one call waits in the queue at a time, or a connection that never runs dry
        // would add one more to every turn of the event loop.
        if (self.wakeDue_ && !std::exchange(self.wakeQueued_, true)) {
            QMetaObject::invokeMethod(
                &self,
                [&self] {
                    self.wakeQueued_ = false;
                    if (std::exchange(self.wakeDue_, false))
                        self.act(CURL_SOCKET_TIMEOUT, 0);
                },
                Qt::QueuedConnection);
        } else if (milliseconds > 0) {
            self.alarm_.startOnce(Milliseconds(milliseconds), [&self] { self.act(CURL_SOCKET_TIMEOUT, 0); });
        }
        return 0;
    }

    void act(curl_socket_t socket, int events);

    CURLM* multi_ = nullptr;
    CURLSH* share_ = nullptr;
    std::vector<std::unique_ptr<Connection>> connections_; ///< One for each socket that curl has open.
    Timer alarm_;
    bool wakeDue_ = false;    ///< Curl's timer has run out.
    bool wakeQueued_ = false; ///< A call to tell it so waits in the event loop's queue.
};

/// What a request puts on the wire.
struct Http::Outgoing {
    QUrl url;
    QByteArray verb;
    QByteArray type;
    QByteArray body;
    Progress progress;
    bool form = false; ///< It carries variables, in its address or its body.
};

/// One request from its start to its end, redirections included. It is a child of the request's owner.
class Http::Transfer : public QObject {
public:
    Transfer(Http& http, QObject* owner, Done done) : QObject(owner), http_(http), done_(std::move(done))
    {
        http_.transfers_.push_back(this);
    }

    ~Transfer() override
    {
        std::erase(http_.transfers_, this);
        http_.engine_->forget(this);
        if (easy_) {
            curl_multi_remove_handle(http_.engine_->multi(), easy_);
            curl_easy_cleanup(easy_);
        }
        curl_slist_free_all(fields_);
    }

    Q_DISABLE_COPY_MOVE(Transfer)

    void refuse()
    {
        QMetaObject::invokeMethod(
            this, [this] { finish({}); }, Qt::QueuedConnection);
    }

    void start(Outgoing outgoing, qint64 mostBytes)
    {
        outgoing_ = std::move(outgoing);
        verb_ = outgoing_.verb;
        mostBytes_ = mostBytes;
        easy_ = curl_easy_init();
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_ERRORBUFFER, error_);
        set(CURLOPT_SHARE, http_.engine_->share());
        set(CURLOPT_COOKIEFILE, "");
        // Curl looks names up on a thread of its own; a transfer ended during a lookup leaves it to finish there, so
        // that the window never waits for a slow name server.
        set(CURLOPT_QUICK_EXIT, 1L);
        // Else curl would change the process's handling of SIGPIPE around each of its calls, under the feet of the
        // program's other threads; its sends ask for no signal by themselves.
        set(CURLOPT_NOSIGNAL, 1L);
        // The address as the program resolved it, without the parts that are not sent.
        set(CURLOPT_URL, outgoing_.url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment).toEncoded().constData());
        set(CURLOPT_PATH_AS_IS, 1L);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, static_cast<long>(kMostRedirects));
        set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_2TLS));
        set(CURLOPT_USERAGENT, kUserAgent);
        // A length past the cap is refused as soon as it is announced.
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(mostBytes_));
        set(CURLOPT_WRITEFUNCTION, &Transfer::takeBody);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_HEADERFUNCTION, &Transfer::takeHeadLine);
        set(CURLOPT_HEADERDATA, this);
        // A proxy's answer to the tunnel is no answer to the request.
        set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        http_.engine_->ownSockets(easy_);
        set(CURLOPT_PREREQFUNCTION, &Transfer::takeConnection);
        set(CURLOPT_PREREQDATA, this);
        if (!http_.authorities_.isEmpty()) {
            curl_blob authorities{.data = http_.authorities_.data(),
                                  .len = static_cast<size_t>(http_.authorities_.size()),
                                  .flags = CURL_BLOB_COPY};
            set(CURLOPT_CAINFO_BLOB, &authorities);
        }
        // Chosen here, for the address, from the settings of the program or else of the system; an empty one keeps
        // curl from choosing one by itself.
        const QNetworkProxy proxy = proxyFor(outgoing_.url);
        set(CURLOPT_PROXY, curlAddress(proxy).constData());
        if (!proxy.user().isEmpty()) {
            set(CURLOPT_PROXYUSERNAME, proxy.user().toUtf8().constData());
            set(CURLOPT_PROXYPASSWORD, proxy.password().toUtf8().constData());
        }

        // Curl would wait a second for a go-ahead that few servers send.
        addField("Expect:");
        addField("Cache-Control: no-cache");
        if (!outgoing_.type.isEmpty())
            addField("Content-Type: " + outgoing_.type);
        set(CURLOPT_HTTPHEADER, fields_);
        if (outgoing_.verb == "POST") {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(outgoing_.body.size()));
            set(CURLOPT_POSTFIELDS, outgoing_.body.constData());
        }
        // Curl sends a request again on a new connection when a kept one proves closed before any answer, which it
        // takes for closed before the request came; a form goes on a connection of its own, which is never so.
        // Anything else over https waits for a connection being opened to say whether HTTP/2 lets it share, which
        // its handshake settles, rather than open one more beside it.
        if (outgoing_.form)
            set(CURLOPT_FRESH_CONNECT, 1L);
        else if (outgoing_.url.scheme() == u"https")
            set(CURLOPT_PIPEWAIT, 1L);
        if (outgoing_.progress) {
            set(CURLOPT_NOPROGRESS, 0L);
            set(CURLOPT_XFERINFOFUNCTION, &Transfer::noteProgress);
            set(CURLOPT_XFERINFODATA, this);
        }

        deadline_.startOnce(kTimeout, [this] { fail("timed out"); });
        if (curl_multi_add_handle(http_.engine_->multi(), easy_) != CURLM_OK)
            refuse();
    }

    /// Ends a transfer whose connection has taken too much from the wire, and the connection with it: an HTTP/2
    /// connection would otherwise stay open once the stream is reset, its unread filler waiting for the next answer.
    void failOnTheWire()
    {
        set(CURLOPT_FORBID_REUSE, 1L);
        fail(kPastTheWireCap);
    }

    /// Curl is done with the transfer.
    void ended(CURLcode result)
    {
        if (result != CURLE_OK)
            return fail(!failure_.isEmpty() ? failure_ : QByteArray(*error_ ? error_ : curl_easy_strerror(result)));
        if (const long status = this->status(); status / 100 != 2)
            return fail("failed with status " + QByteArray::number(status));
        finish({.ok = true, .body = std::move(body_)});
    }

private:
    template <class Value>
    void set(CURLoption option, Value value)
    {
        curl_easy_setopt(easy_, option, value);
    }

    void addField(const QByteArray& field) { fields_ = curl_slist_append(fields_, field.constData()); }

    long status() const
    {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    /// The values of a field of the answer being read, in the order they came.
    QList<QByteArray> fields(const char* name) const
    {
        QList<QByteArray> values;
        curl_header* header = nullptr;
        for (size_t index = 0;
             curl_easy_header(easy_, name, index, CURLH_HEADER, -1, &header) == CURLHE_OK && index < header->amount;
             ++index)
            values.append(header->value);
        return values;
    }

    /// Stops the transfer from inside one of curl's calls, by what it returns.
    size_t stop(const QByteArray& reason)
    {
        failure_ = reason;
        return 0;
    }

    /// Curl has given the transfer a connection, new or kept, and is about to send the request on it.
    static int takeConnection(void* transfer, char* peerAddress, char* localAddress, int peerPort, int localPort)
    {
        auto& self = *static_cast<Transfer*>(transfer);
        if (!self.http_.engine_->join(&self, mostWireBytes(self.mostBytes_), localAddress, localPort, peerAddress,
                                      peerPort)) {
            self.failure_ = kPastTheWireCap;
            return CURL_PREREQFUNC_ABORT;
        }
        return CURL_PREREQFUNC_OK;
    }

    static size_t takeBody(char* bytes, size_t, size_t count, void* transfer)
    {
        auto& self = *static_cast<Transfer*>(transfer);
        if (!self.http_.engine_->withinAllowance(&self))
            return self.stop(kPastTheWireCap);
        const qint64 size = self.body_.size() + static_cast<qint64>(count);
        if (size > self.mostBytes_)
            return self.stop("is too long");
        // Room doubles as the body grows, but never past the cap, so that a body near it takes no twice its size.
        if (size > self.body_.capacity())
            self.body_.reserve(std::min(std::max(size, 2 * self.body_.capacity()), self.mostBytes_));
        self.body_.append(bytes, static_cast<qsizetype>(count));
        return count;
    }

    static size_t takeHeadLine(char* bytes, size_t, size_t count, void* transfer)
    {
        auto& self = *static_cast<Transfer*>(transfer);
        if (!self.http_.engine_->withinAllowance(&self))
            return self.stop(kPastTheWireCap);
        const QByteArrayView line(bytes, static_cast<qsizetype>(count));
        // Each head opens with its status line; once the answer's head has passed, only its trailer can follow.
        if (!self.answered_ && !self.inHead_) {
            if (!isStatusLine(line))
                return self.stop("has a broken status line");
            self.inHead_ = true;
            self.framedByClose_ = line.startsWith("HTTP/1.");
        }
        self.headBytes_ += line.size();
        if (self.headBytes_ > kMostHeadBytes)
            return self.stop("has too long a head");
        // A line that goes on the one before it is obsolete, and may be refused. A stray line end or zero byte inside
        // a value could end a line of a later request that carries it back, as a cookie does.
        const QByteArrayView text = line.chopped(line.endsWith("\r\n") ? 2 : line.endsWith('\n') ? 1 : 0);
        if (text.startsWith(' ') || text.startsWith('\t') || text.contains('\r') || text.contains('\0'))
            return self.stop("has a broken field");
        if (line.trimmed().isEmpty() && std::exchange(self.inHead_, false)) {
            // An interim answer's head is part of the head of the answer that follows. What follows any other is a
            // body, or a trailer with a bound of its own.
            if (self.status() >= 200)
                self.headBytes_ = 0;
            if (const QByteArray failure = self.checkHead(); !failure.isEmpty())
                return self.stop(failure);
        }
        return count;
    }

    /// Why the answer whose head has just ended is of no use; empty when it is read on.
    QByteArray checkHead()
    {
        const long status = this->status();
        if (status < 200)
            return {}; // an interim answer, and the real one follows
        char* address = nullptr;
        curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &address);
        const QUrl current = QUrl::fromEncoded(address);
        const bool secure = current.scheme() == u"https";
        if (status / 100 == 3) {
            const QList<QByteArray> location = fields("Location");
            if (location.isEmpty())
                return "failed with status " + QByteArray::number(status);
            // Its cookies would be sent in the clear.
            if (secure && current.resolved(QUrl::fromEncoded(location.first())).scheme() != u"https")
                return "is redirected to no safe address";
            // These would have the form sent again, which may move money once more; the others make it a GET.
            if (status == 307 || status == 308) {
                if (verb_ != "GET")
                    return "is redirected with its form";
            } else {
                verb_ = "GET";
            }
            return {};
        }
        if (status / 100 != 2)
            return "failed with status " + QByteArray::number(status);
        // Nothing but chunks was asked for, and lengths that disagree leave the end to be guessed.
        const QList<QByteArray> codings = fields("Transfer-Encoding");
        const QList<QByteArray> lengths = fields("Content-Length");
        if (!codings.isEmpty() && (codings.size() != 1 || codings.first().toLower() != "chunked"))
            return "has an unknown coding";
        if (!lengths.isEmpty() && lengths.count(lengths.first()) != lengths.size())
            return "has a broken length";
        // Only the close ends such a body, and over https whoever is on the way can close it early.
        if (secure && framedByClose_ && status != 204 && codings.isEmpty() && lengths.isEmpty())
            return "has no proven end";
        answered_ = true;
        return {};
    }

    static int noteProgress(void* transfer, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent)
    {
        auto& self = *static_cast<Transfer*>(transfer);
        if (sent > self.sent_ && !std::exchange(self.progressDue_, true)) {
            // Told from the event loop, since the caller may end the transfer.
            QMetaObject::invokeMethod(
                &self, [&self] { self.reportProgress(); }, Qt::QueuedConnection);
        }
        self.sent_ = std::max<qint64>(self.sent_, sent);
        return 0;
    }

    void reportProgress()
    {
        progressDue_ = false;
        if (sent_ > reported_) {
            reported_ = sent_;
            outgoing_.progress(std::min<qint64>(sent_, outgoing_.body.size()), outgoing_.body.size());
        }
    }

    void fail(const QByteArray& reason)
    {
        qCInfo(logHttp).noquote() << outgoing_.url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo) << reason;
        finish({});
    }

    void finish(const HttpReply& reply)
    {
        if (outgoing_.progress) {
            const QPointer<Transfer> alive = this;
            reportProgress();
            if (!alive)
                return;
        }
        // Gone before the call, which may well end the owner.
        const Done done = std::move(done_);
        delete this;
        if (done)
            done(reply);
    }

    Http& http_;
    Done done_;
    Outgoing outgoing_;
    QByteArray verb_; ///< Of the redirection being followed.
    qint64 mostBytes_ = 0;
    CURL* easy_ = nullptr;
    curl_slist* fields_ = nullptr;
    char error_[CURL_ERROR_SIZE] = {};
    QByteArray failure_; ///< Why a callback stopped the transfer.
    bool inHead_ = false;
    bool answered_ = false; ///< The head of the answer that counts has been read.
    qint64 headBytes_ = 0;
    bool framedByClose_ = false; ///< Unless its head says otherwise.
    QByteArray body_;
    qint64 sent_ = 0; ///< Of the request's body, on the wire.
    qint64 reported_ = 0;
    bool progressDue_ = false;
    Timer deadline_;
};

bool Http::Engine::join(Transfer* transfer, qint64 allowance, const QByteArray& localAddress, long localPort,
                        const QByteArray& peerAddress, long peerPort)
{
    Connection* taken = nullptr;
    for (const auto& connection : connections_) {
        const auto [ownAddress, ownPort] = endOf(connection->socket, false);
        const auto [otherAddress, otherPort] = endOf(connection->socket, true);
        if (ownPort == localPort && otherPort == peerPort && (!taken || ownAddress == localAddress))
            taken = connection.get();
        if (taken == connection.get() && ownAddress == localAddress && otherAddress == peerAddress)
            break;
    }
    // Curl opens every socket through `openSocket`, so this would be a connection that no ledger counts.
    if (!taken || taken->condemned)
        return false;
    Connection* before = connectionOf(transfer);
    if (before == taken)
        return taken->count();
    if (before)
        leave(*before, transfer);
    // What it took while idle counts, since the new ledger takes over from where the last one closed.
    taken->users.push_back(transfer);
    taken->allowance += allowance;
    if (taken->count())
        return true;
    taken->condemned = true;
    return false;
}

bool Http::Engine::withinAllowance(Transfer* transfer)
{
    Connection* connection = connectionOf(transfer);
    if (!connection)
        return true; // before it has a connection, such as a proxy's answer to the tunnel
    if (connection->condemned || !connection->count()) {
        connection->condemned = true;
        return false;
    }
    return true;
}

void Http::Engine::forget(Transfer* transfer)
{
    if (Connection* connection = connectionOf(transfer))
        leave(*connection, transfer);
}

void Http::Engine::judge()
{
    std::vector<QPointer<Transfer>> over;
    for (const auto& connection : connections_) {
        if (!connection->count() && !connection->users.empty())
            connection->condemned = true;
        if (!connection->condemned)
            continue;
        // Curl finds the connection closed, whatever it carries, and closes its socket.
        if (!std::exchange(connection->shut, true))
            shutdown(connection->socket, SHUT_RDWR);
        for (Transfer* transfer : std::exchange(connection->users, {}))
            over.emplace_back(transfer);
        connection->taken = 0;
        connection->allowance = 0;
    }
    for (const QPointer<Transfer>& transfer : over)
        if (transfer)
            transfer->failOnTheWire();
}

void Http::Engine::act(curl_socket_t socket, int events)
{
    // Before curl reads, so that what the kernel holds past the allowance is never read; and after, for what came
    // while curl read, as the callbacks judge it while it reads.
    judge();
    int running = 0;
    if (const CURLMcode result = curl_multi_socket_action(multi_, socket, events, &running); result != CURLM_OK)
        qCWarning(logHttp) << "The web exchange failed to go on:" << curl_multi_strerror(result);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->ended(message->data.result);
    }
    judge();
}

Http::Http() : engine_(std::make_unique<Engine>()) {}

Http::~Http()
{
    while (!transfers_.empty())
        delete transfers_.back();
}

HttpCall Http::get(const QString& address, const Form& form, QObject* owner, Done done)
{
    auto url = resolve(address);
    if (url && !form.empty()) {
        const QString own = url->query(QUrl::FullyEncoded);
        url->setQuery((own.isEmpty() ? own : own + u'&') + QString::fromLatin1(encodeForm(form)));
    }
    return HttpCall(send(url, {.verb = "GET", .form = !form.empty()}, kMostFormReplyBytes, owner, std::move(done)));
}

HttpCall Http::post(const QString& address, const Form& form, QObject* owner, Done done)
{
    Outgoing outgoing{
        .verb = "POST", .type = "application/x-www-form-urlencoded", .body = encodeForm(form), .form = true};
    return HttpCall(send(resolve(address), std::move(outgoing), kMostFormReplyBytes, owner, std::move(done)));
}

HttpCall Http::upload(const QString& address, const Form& form, const File& file, QObject* owner, Progress progress,
                      Done done)
{
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    Outgoing outgoing{.verb = "POST", .type = "multipart/form-data; boundary=" + boundary, .form = true};
    for (const auto& [name, value] : form)
        outgoing.body += partHeader(boundary, name) + "\r\n\r\n" + value.toUtf8() + "\r\n";
    outgoing.body += partHeader(boundary, file.part) + "; filename=\"" + QUrl::toPercentEncoding(file.fileName, " ") +
                     "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + file.content + "\r\n--" + boundary +
                     "--\r\n";
    outgoing.progress = std::move(progress);
    return HttpCall(send(resolve(address), std::move(outgoing), kMostFormReplyBytes, owner, std::move(done)));
}

HttpCall Http::download(const QString& address, qint64 mostBytes, QObject* owner, Done done)
{
    return HttpCall(send(resolve(address), {.verb = "GET"}, mostBytes, owner, std::move(done)));
}

bool Http::open(const QString& address) const
{
    const auto url = resolve(address);
    if (url)
        Desktop::current().openInBrowser(*url);
    return url.has_value();
}

std::optional<QUrl> Http::resolve(const QString& address) const
{
    const QUrl given(address);
    const QUrl base((serviceBase_.isEmpty() ? Settings::current().serviceHost : serviceBase_) + u'/');
    QUrl url = base.resolved(given);
    if (!given.isValid() || url.host().isEmpty() || (url.scheme() != u"http" && url.scheme() != u"https"))
        return std::nullopt;
    return url;
}

Http::Transfer* Http::send(const std::optional<QUrl>& url, Outgoing outgoing, qint64 mostBytes, QObject* owner,
                           Done done)
{
    auto* transfer = new Transfer(*this, owner, std::move(done));
    if (url) {
        outgoing.url = *url;
        transfer->start(std::move(outgoing), mostBytes);
    } else {
        transfer->refuse();
    }
    return transfer;
}

} // namespace holdem
