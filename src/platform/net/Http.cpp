#include "platform/net/Http.h"

#include "platform/core/Desktop.h"
#include "platform/core/Literals.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Timer.h"

#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxyFactory>
#include <QSslSocket>
#include <QUuid>

#include <charconv>

// Qt's own HTTP client reads a server's headers in a thread of its own, a byte at a time, until the server pauses, and
// limits them only once they have ended; a server that never ends them keeps that thread reading, deaf to an abort,
// and its memory growing. So the program speaks HTTP/1.1 itself, on a socket of its own thread, and reads no faster
// than it checks.

namespace holdem {
namespace {

/// What the socket may hold unread; the kernel holds the rest, and the server waits.
constexpr qint64 kReadSlice = 64 * 1024;
constexpr int kMostRedirects = 10;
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

/// A whole number written in the given base with nothing around it; nothing when it is none or too long for 60 bits.
std::optional<qint64> parseCount(QByteArrayView digits, int base)
{
    constexpr qsizetype kMostDigits = 15;
    qint64 count = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), count, base);
    if (digits.isEmpty() || digits.size() > kMostDigits || error != std::errc() || end != digits.end() ||
        digits.front() == '-' || digits.front() == '+')
        return std::nullopt;
    return count;
}

/// One HTTP/1.1 answer, read as its bytes arrive. It keeps the head's fields and at most `mostBody` bytes of the body,
/// and fails as soon as the answer proves broken or longer than that.
class Answer {
public:
    explicit Answer(qint64 mostBody) : mostBody_(mostBody) {}

    void take(QByteArrayView bytes)
    {
        while (!bytes.isEmpty() && failure_.isEmpty() && stage_ != Stage::Complete) {
            if (stage_ == Stage::Data)
                takeData(bytes);
            else if (const auto line = takeLine(bytes))
                readLine(*line);
        }
    }

    /// The server has closed the connection. Only an answer that runs to the close ends well here.
    void close()
    {
        if (stage_ == Stage::Data && left_ < 0)
            stage_ = Stage::Complete;
        else if (stage_ != Stage::Complete && failure_.isEmpty())
            failure_ = "ended early";
    }

    bool isComplete() const { return stage_ == Stage::Complete; }
    /// Why the answer is of no use; empty while it is not known to be so.
    const QByteArray& failure() const { return failure_; }
    int status() const { return status_; }
    QByteArray takeBody() { return std::move(body_); }

    /// The values of the field, a lower-case name, in the order they came.
    QList<QByteArray> fields(QByteArrayView name) const
    {
        QList<QByteArray> values;
        for (const auto& [key, value] : fields_) {
            if (key == name)
                values.append(value);
        }
        return values;
    }

private:
    enum class Stage { Status, Fields, Data, ChunkSize, ChunkEnd, Trailer, Complete };

    /// The next whole line without its line end; nothing while it is still coming.
    std::optional<QByteArray> takeLine(QByteArrayView& bytes)
    {
        const qsizetype end = bytes.indexOf('\n');
        const QByteArrayView part = bytes.first(end < 0 ? bytes.size() : end + 1);
        bytes = bytes.sliced(part.size());
        framing_ += part.size();
        // The head, each chunk's size line and the trailer may each be as long as a head may be.
        if (framing_ > Http::kMostHeadBytes) {
            failure_ = "has too long a head";
            return std::nullopt;
        }
        line_ += part;
        if (end < 0)
            return std::nullopt;
        QByteArray line = std::exchange(line_, {});
        line.chop(line.endsWith("\r\n") ? 2 : 1);
        return line;
    }

    void readLine(const QByteArray& line)
    {
        switch (stage_) {
        case Stage::Status:
            readStatus(line);
            break;
        case Stage::Fields:
            if (line.isEmpty())
                startBody();
            else
                readField(line);
            break;
        case Stage::ChunkSize:
            readChunkSize(line);
            break;
        case Stage::ChunkEnd:
            if (!line.isEmpty())
                failure_ = "has a broken chunk";
            stage_ = Stage::ChunkSize;
            framing_ = 0;
            break;
        case Stage::Trailer:
            if (line.isEmpty())
                stage_ = Stage::Complete;
            break;
        case Stage::Data:
        case Stage::Complete:
            break;
        }
    }

    void readStatus(const QByteArray& line)
    {
        const QByteArrayList words = line.split(' ');
        const auto status = parseCount(words.value(1), 10);
        if (!line.startsWith("HTTP/1.") || !status || *status < 100 || *status > 599) {
            failure_ = "has no status";
            return;
        }
        status_ = static_cast<int>(*status);
        stage_ = Stage::Fields;
    }

    void readField(const QByteArray& line)
    {
        const qsizetype colon = line.indexOf(':');
        // A line that goes on the one before it is obsolete, and may be refused. A stray line end or zero byte inside a
        // value could end a line of a later request that carries it back, as a cookie does.
        if (colon <= 0 || line.front() == ' ' || line.front() == '\t' || line.contains('\r') || line.contains('\0')) {
            failure_ = "has a broken field";
            return;
        }
        fields_.emplace_back(line.first(colon).trimmed().toLower(), line.sliced(colon + 1).trimmed());
    }

    void startBody()
    {
        // An interim answer is followed by the real one.
        if (status_ < 200) {
            fields_.clear();
            framing_ = 0;
            stage_ = Stage::Status;
            return;
        }
        if (status_ == 204 || status_ == 304) {
            stage_ = Stage::Complete;
            return;
        }
        const QList<QByteArray> codings = fields("transfer-encoding");
        if (!codings.isEmpty()) {
            // Nothing but chunks was asked for; a body in any further coding would be taken for the answer itself.
            if (codings.size() != 1 || codings.front().toLower() != "chunked")
                failure_ = "has an unknown coding";
            chunked_ = true;
            stage_ = Stage::ChunkSize;
            framing_ = 0;
            return;
        }
        const QList<QByteArray> lengths = fields("content-length");
        stage_ = Stage::Data;
        if (lengths.isEmpty())
            return;
        const auto length = parseCount(lengths.first(), 10);
        if (!length || lengths.count(lengths.first()) != lengths.size())
            failure_ = "has a broken length";
        else
            expect(*length);
        if (failure_.isEmpty() && left_ == 0)
            stage_ = Stage::Complete;
    }

    void readChunkSize(const QByteArray& line)
    {
        const qsizetype extension = line.indexOf(';');
        const auto size = parseCount(QByteArrayView(line).first(extension < 0 ? line.size() : extension).trimmed(), 16);
        if (!size) {
            failure_ = "has a broken chunk";
        } else if (*size == 0) {
            stage_ = Stage::Trailer;
        } else {
            expect(*size);
            stage_ = Stage::Data;
        }
    }

    /// The next `count` bytes are body.
    void expect(qint64 count)
    {
        if (count > mostBody_ - body_.size())
            failure_ = "is too long";
        left_ = count;
    }

    void takeData(QByteArrayView& bytes)
    {
        const qint64 count = left_ < 0 ? bytes.size() : std::min<qint64>(left_, bytes.size());
        if (count > mostBody_ - body_.size()) {
            failure_ = "is too long";
            return;
        }
        body_ += bytes.first(count);
        bytes = bytes.sliced(count);
        if (left_ < 0)
            return;
        left_ -= count;
        if (left_ > 0)
            return;
        if (!chunked_) {
            stage_ = Stage::Complete;
        } else {
            stage_ = Stage::ChunkEnd;
            framing_ = 0;
        }
    }

    qint64 mostBody_;
    Stage stage_ = Stage::Status;
    QByteArray failure_;
    QByteArray line_;
    qint64 framing_ = 0;
    int status_ = 0;
    bool chunked_ = false;
    std::vector<std::pair<QByteArray, QByteArray>> fields_;
    qint64 left_ = -1; ///< Of the length or the chunk; -1 while the body runs to the close.
    QByteArray body_;
};

} // namespace

/// What a request puts on the wire.
struct Http::Outgoing {
    QUrl url;
    QByteArray verb;
    QByteArray type;
    QByteArray body;
    Progress progress;
};

/// One request from its start to its end. It is a child of the request's owner.
class Http::Transfer : public QObject {
public:
    Transfer(Http& http, QObject* owner, Done done) : QObject(owner), http_(http), done_(std::move(done))
    {
        http_.transfers_.push_back(this);
    }

    ~Transfer() override
    {
        std::erase(http_.transfers_, this);
        closeConnection();
    }

    void refuse()
    {
        QMetaObject::invokeMethod(
            this, [this] { finish({}); }, Qt::QueuedConnection);
    }

    void start(Outgoing outgoing, qint64 mostBytes)
    {
        outgoing_ = std::move(outgoing);
        mostBytes_ = mostBytes;
        deadline_.startOnce(kTimeout, [this] { fail("timed out"); });
        // Started from the event loop, because a socket reports some failures inside the call that opens it.
        QMetaObject::invokeMethod(
            this, [this] { open(); }, Qt::QueuedConnection);
    }

private:
    void open()
    {
        closeConnection();
        answer_.emplace(mostBytes_);
        const QUrl& url = outgoing_.url;
        const bool secure = url.scheme() == u"https";
        auto* socket = secure ? new QSslSocket : new QTcpSocket;
        socket_ = socket;
        socket->setReadBufferSize(kReadSlice);
        connect(socket, &QTcpSocket::readyRead, this, [this] { read(); });
        connect(socket, &QTcpSocket::bytesWritten, this, &Transfer::sent);
        connect(socket, &QTcpSocket::disconnected, this, &Transfer::closed);
        connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            if (error == QAbstractSocket::RemoteHostClosedError)
                closed();
            else
                fail("failed: " + socket_->errorString().toUtf8());
        });
        const quint16 port = static_cast<quint16>(url.port(secure ? 443 : 80));
        // Chosen here, for the address, because a socket left to choose would not tell the proxy settings which kind of
        // address it is for, and would tunnel a plain address through a web proxy, which many refuse.
        const QNetworkProxy proxy = proxyFor(url);
        webProxy_ = !secure && isWebProxy(proxy) ? std::optional(proxy) : std::nullopt;
        socket->setProxy(webProxy_ ? QNetworkProxy(QNetworkProxy::NoProxy) : proxy);
        if (auto* tls = qobject_cast<QSslSocket*>(socket)) {
            connect(tls, &QSslSocket::encrypted, this, &Transfer::ask);
            tls->connectToHostEncrypted(url.host(), port);
        } else {
            connect(socket, &QTcpSocket::connected, this, &Transfer::ask);
            if (webProxy_)
                socket->connectToHost(webProxy_->hostName(), webProxy_->port());
            else
                socket->connectToHost(url.host(), port);
        }
    }

    void ask()
    {
        const QUrl& url = outgoing_.url;
        QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
        if (!target.startsWith('/'))
            target.prepend('/');
        const QByteArray authority = url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toUtf8();
        // A web proxy is given the whole address.
        if (webProxy_)
            target.prepend(url.scheme().toLatin1() + "://" + authority);
        QByteArray head = outgoing_.verb + ' ' + target + " HTTP/1.1\r\nHost: " + authority +
                          "\r\nConnection: close\r\nCache-Control: no-cache\r\nUser-Agent: " + kUserAgent + "\r\n";
        if (webProxy_ && !webProxy_->user().isEmpty()) {
            head += "Proxy-Authorization: Basic " +
                    (webProxy_->user() + u':' + webProxy_->password()).toUtf8().toBase64() + "\r\n";
        }
        if (!outgoing_.type.isEmpty())
            head += "Content-Type: " + outgoing_.type + "\r\n";
        if (outgoing_.verb != "GET")
            head += "Content-Length: " + QByteArray::number(outgoing_.body.size()) + "\r\n";
        QByteArrayList cookies;
        for (const QNetworkCookie& cookie : http_.cookies_->cookiesForUrl(url))
            cookies.append(cookie.toRawForm(QNetworkCookie::NameAndValueOnly));
        if (!cookies.isEmpty())
            head += "Cookie: " + cookies.join("; ") + "\r\n";
        head += "\r\n";
        headBytes_ = head.size();
        written_ = 0;
        socket_->write(head + outgoing_.body);
    }

    void sent(qint64 bytes)
    {
        written_ += bytes;
        const qint64 total = outgoing_.body.size();
        const qint64 body = std::clamp<qint64>(written_ - headBytes_, 0, total);
        if (outgoing_.progress && body > 0)
            outgoing_.progress(body, total);
    }

    /// False when the answer has ended, and with it this connection or the whole transfer.
    bool read()
    {
        // No more than the socket holds, so that the server waits while the answer is checked.
        while (socket_->bytesAvailable() > 0) {
            answer_->take(socket_->read(kReadSlice));
            if (!answer_->failure().isEmpty()) {
                fail(answer_->failure());
                return false;
            }
            if (answer_->isComplete()) {
                answered();
                return false;
            }
        }
        return true;
    }

    void closed()
    {
        if (!read())
            return;
        answer_->close();
        if (answer_->isComplete())
            answered();
        else
            fail(answer_->failure());
    }

    void answered()
    {
        closeConnection();
        const QUrl& url = outgoing_.url;
        for (const QByteArray& field : answer_->fields("set-cookie"))
            http_.cookies_->setCookiesFromUrl(QNetworkCookie::parseCookies(field), url);

        const int status = answer_->status();
        const QList<QByteArray> location = answer_->fields("location");
        if (status / 100 == 3 && !location.isEmpty())
            return redirect(status, url.resolved(QUrl::fromEncoded(location.first())));
        if (status / 100 == 2)
            finish({.ok = true, .body = answer_->takeBody()});
        else
            fail("failed with status " + QByteArray::number(status));
    }

    void redirect(int status, const QUrl& target)
    {
        if (++redirects_ > kMostRedirects)
            return fail("is redirected too often");
        const bool web = target.scheme() == u"http" || target.scheme() == u"https";
        if (!target.isValid() || !web || target.host().isEmpty() ||
            (outgoing_.url.scheme() == u"https" && target.scheme() == u"http"))
            return fail("is redirected to no safe address");
        if (status == 307 || status == 308) {
            // These would have the form sent again, which may move money once more.
            if (outgoing_.verb != "GET")
                return fail("is redirected with its form");
        } else {
            outgoing_ = {.verb = "GET", .progress = std::move(outgoing_.progress)};
        }
        outgoing_.url = target;
        open();
    }

    void closeConnection()
    {
        if (!socket_)
            return;
        QTcpSocket* socket = std::exchange(socket_, nullptr);
        socket->disconnect(this);
        socket->abort();
        // The socket may be in the middle of the signal that led here.
        socket->deleteLater();
    }

    void fail(const QByteArray& reason)
    {
        qCInfo(logHttp).noquote() << outgoing_.url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo) << reason;
        finish({});
    }

    void finish(const HttpReply& reply)
    {
        // Gone before the call, which may well end the owner.
        const Done done = std::move(done_);
        delete this;
        if (done)
            done(reply);
    }

    Http& http_;
    Done done_;
    Outgoing outgoing_;
    qint64 mostBytes_ = 0;
    int redirects_ = 0;
    QTcpSocket* socket_ = nullptr;
    std::optional<QNetworkProxy> webProxy_; ///< The web proxy that this connection hands the address to, if any.
    std::optional<Answer> answer_;
    qint64 headBytes_ = 0;
    qint64 written_ = 0;
    Timer deadline_;
};

Http::Http() : cookies_(std::make_unique<QNetworkCookieJar>()) {}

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
    return HttpCall(send(url, {.verb = "GET"}, kMostFormReplyBytes, owner, std::move(done)));
}

HttpCall Http::post(const QString& address, const Form& form, QObject* owner, Done done)
{
    Outgoing outgoing{.verb = "POST", .type = "application/x-www-form-urlencoded", .body = encodeForm(form)};
    return HttpCall(send(resolve(address), std::move(outgoing), kMostFormReplyBytes, owner, std::move(done)));
}

HttpCall Http::upload(const QString& address, const Form& form, const File& file, QObject* owner, Progress progress,
                      Done done)
{
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    Outgoing outgoing{.verb = "POST", .type = "multipart/form-data; boundary=" + boundary};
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
