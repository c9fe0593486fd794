#include "platform/net/Http.h"

#include "platform/core/Desktop.h"
#include "platform/core/Literals.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Timer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUuid>

namespace holdem {
namespace {

/// A request body that cannot be rewound. Qt silently repeats any request whose connection closes before the answer,
/// although the server may have acted on it; only a body like this one, even an empty one, makes it fail instead.
class OneWayBody : public QIODevice {
public:
    explicit OneWayBody(QByteArray bytes) : bytes_(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return bytes_.size(); }
    bool reset() override { return false; }

private:
    qint64 readData(char* data, qint64 most) override
    {
        const qint64 count = std::min(most, size() - pos());
        std::copy_n(bytes_.constData() + pos(), count, data);
        return count > 0 ? count : -1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray bytes_;
};

QByteArray partHeader(const QByteArray& boundary, const QString& name)
{
    return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + QUrl::toPercentEncoding(name) + '"';
}

} // namespace

struct Http::Body {
    QByteArray type;
    QByteArray bytes;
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
        if (reply_) {
            reply_->disconnect(this);
            reply_->abort();
            reply_->deleteLater();
        }
    }

    void refuse()
    {
        QMetaObject::invokeMethod(
            this, [this] { finish({}); }, Qt::QueuedConnection);
    }

    void follow(QNetworkReply* reply, qint64 mostBytes)
    {
        reply_ = reply;
        timeout_.startOnce(kTimeout, [this] { fail("timed out"); });
        connect(reply, &QNetworkReply::readyRead, this, [this, mostBytes] {
            if (reply_->bytesAvailable() > mostBytes)
                fail("is too long");
        });
        connect(reply, &QNetworkReply::finished, this, [this] { onFinished(); });
    }

    void report(Progress progress)
    {
        if (!reply_ || !progress)
            return;
        connect(reply_, &QNetworkReply::uploadProgress, this,
                [progress = std::move(progress)](qint64 sent, qint64 total) {
                    if (total > 0)
                        progress(sent, total);
                });
    }

private:
    void onFinished()
    {
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply_->error() == QNetworkReply::NoError && status / 100 == 2)
            finish({.ok = true, .body = reply_->readAll()});
        else
            fail("failed with error " + QByteArray::number(reply_->error()) + ", status " + QByteArray::number(status));
    }

    void fail(const QByteArray& reason)
    {
        qCInfo(logHttp).noquote() << reply_->url().toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo) << reason;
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
    QNetworkReply* reply_ = nullptr;
    Timer timeout_;
};

Http::Http() = default;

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
    return HttpCall(sendOnce(url, "GET", {}, owner, std::move(done)));
}

HttpCall Http::post(const QString& address, const Form& form, QObject* owner, Done done)
{
    const Body body{"application/x-www-form-urlencoded", encodeForm(form)};
    return HttpCall(sendOnce(resolve(address), "POST", body, owner, std::move(done)));
}

HttpCall Http::upload(const QString& address, const Form& form, const File& file, QObject* owner, Progress progress,
                      Done done)
{
    // Put together here because QHttpMultiPart can be rewound, and so would be sent again.
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    Body body{"multipart/form-data; boundary=" + boundary};
    for (const auto& [name, value] : form)
        body.bytes += partHeader(boundary, name) + "\r\n\r\n" + value.toUtf8() + "\r\n";
    body.bytes += partHeader(boundary, file.part) + "; filename=\"" + QUrl::toPercentEncoding(file.fileName, " ") +
                  "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + file.content + "\r\n--" + boundary +
                  "--\r\n";

    Transfer* transfer = sendOnce(resolve(address), "POST", body, owner, std::move(done));
    transfer->report(std::move(progress));
    return HttpCall(transfer);
}

HttpCall Http::download(const QString& address, qint64 mostBytes, QObject* owner, Done done)
{
    auto* transfer = new Transfer(*this, owner, std::move(done));
    if (const auto url = resolve(address))
        transfer->follow(network().get(QNetworkRequest(*url)), mostBytes);
    else
        transfer->refuse();
    return HttpCall(transfer);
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

Http::Transfer* Http::sendOnce(const std::optional<QUrl>& url, const QByteArray& verb, const Body& body, QObject* owner,
                               Done done)
{
    auto* transfer = new Transfer(*this, owner, std::move(done));
    if (!url) {
        transfer->refuse();
        return transfer;
    }

    QNetworkRequest request(*url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // With no second try, the next request must not find a connection that the server is just closing.
    request.setRawHeader("Connection", "close");
    request.setRawHeader("Cache-Control", "no-cache");
    if (!body.type.isEmpty())
        request.setRawHeader("Content-Type", body.type);

    auto* device = new OneWayBody(body.bytes);
    QNetworkReply* reply = network().sendCustomRequest(request, verb, device);
    device->setParent(reply);
    transfer->follow(reply, kMostFormReplyBytes);
    return transfer;
}

QNetworkAccessManager& Http::network()
{
    if (!network_)
        network_ = std::make_unique<QNetworkAccessManager>();
    return *network_;
}

} // namespace holdem
