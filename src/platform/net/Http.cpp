#include "platform/net/Http.h"

#include "platform/core/Desktop.h"
#include "platform/core/Literals.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Timer.h"

#include <QNetworkProxyFactory>
#include <QSocketNotifier>
#include <QUuid>

#include <curl/curl.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>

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

} // namespace

/// libcurl's multi handle, one for the program, so that requests share its connections and its cookies, and the event
/// loop's socket notifiers and one timer on the program's clock that drive it.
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
        // A connection carries one answer at a time, so that every byte it takes from the wire is that answer's own:
        // a large answer never fails a small one beside it, and filler is never spread over several.
        curl_multi_setopt(multi_, CURLMOPT_PIPELINING, CURLPIPE_NOTHING);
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

    /// The transfer's bytes on the wire are not counted any more.
    void forget(Transfer* transfer)
    {
        for (Watcher* watcher : watchers_)
            std::erase(watcher->users, transfer);
    }

private:
    /// The notifiers of one socket that curl watches, and the transfers that it carries.
    struct Watcher : QObject {
        Watcher(curl_socket_t socket, Engine& engine)
            : QObject(&engine), socket(socket), received(receivedBytes(socket)),
              reading(socket, QSocketNotifier::Read, this), writing(socket, QSocketNotifier::Write, this)
        {
            connect(&reading, &QSocketNotifier::activated, &engine,
                    [&engine, socket] { engine.act(socket, CURL_CSELECT_IN); });
            connect(&writing, &QSocketNotifier::activated, &engine,
                    [&engine, socket] { engine.act(socket, CURL_CSELECT_OUT); });
        }

        curl_socket_t socket;
        qint64 received; ///< Counted so far.
        /// The transfer that the connection carries now, and any that it carried before and that has not ended yet:
        /// each takes every byte as its own.
        std::vector<Transfer*> users;
        QSocketNotifier reading;
        QSocketNotifier writing;
    };

    static int watch(CURL* easy, curl_socket_t socket, int what, void* engine, void* watcher)
    {
        auto& self = *static_cast<Engine*>(engine);
        auto* watching = static_cast<Watcher*>(watcher);
        if (what == CURL_POLL_REMOVE) {
            // Curl may say so from inside a notifier's own signal.
            if (watching) {
                watching->reading.setEnabled(false);
                watching->writing.setEnabled(false);
                std::erase(self.watchers_, watching);
                watching->deleteLater();
            }
            return 0;
        }
        if (!watching) {
            watching = new Watcher(socket, self);
            self.watchers_.push_back(watching);
            curl_multi_assign(self.multi_, socket, watching);
        }
        // Curl names each transfer here when it first takes the socket.
        Transfer* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        if (transfer && std::ranges::find(watching->users, transfer) == watching->users.end())
            watching->users.push_back(transfer);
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
    /// Adds what each socket has taken from the wire since the last count to its transfers, and ends those that it
    /// takes past their cap.
    void countWireBytes();

    CURLM* multi_ = nullptr;
    CURLSH* share_ = nullptr;
    std::vector<Watcher*> watchers_;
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
        if (outgoing_.form)
            set(CURLOPT_FRESH_CONNECT, 1L);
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
        fail("takes too much from the wire");
    }

    /// Counts bytes that the transfer's connection has taken from the wire. False once they are past its cap.
    bool takeFromWire(qint64 bytes)
    {
        wireBytes_ += bytes;
        return wireBytes_ <= mostWireBytes(mostBytes_);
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

    static size_t takeBody(char* bytes, size_t, size_t count, void* transfer)
    {
        auto& self = *static_cast<Transfer*>(transfer);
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
        const QByteArrayView line(bytes, static_cast<qsizetype>(count));
        // Once the answer's head has passed, only its trailer can follow.
        if (!self.answered_ && line.startsWith("HTTP/")) {
            self.inHead_ = true;
            self.headBytes_ = 0;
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
            // What follows is a body, or a trailer with a bound of its own.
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
    qint64 wireBytes_ = 0;
    bool framedByClose_ = false; ///< Unless its head says otherwise.
    QByteArray body_;
    qint64 sent_ = 0; ///< Of the request's body, on the wire.
    qint64 reported_ = 0;
    bool progressDue_ = false;
    Timer deadline_;
};

void Http::Engine::countWireBytes()
{
    std::vector<QPointer<Transfer>> over;
    for (Watcher* watcher : watchers_) {
        const qint64 received = std::max(watcher->received, receivedBytes(watcher->socket));
        const qint64 bytes = received - std::exchange(watcher->received, received);
        if (bytes == 0)
            continue;
        for (Transfer* transfer : watcher->users)
            if (!transfer->takeFromWire(bytes))
                over.emplace_back(transfer);
    }
    for (const QPointer<Transfer>& transfer : over)
        if (transfer)
            transfer->failOnTheWire();
}

void Http::Engine::act(curl_socket_t socket, int events)
{
    // Before curl reads, so that what it holds past the cap is never read.
    countWireBytes();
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
