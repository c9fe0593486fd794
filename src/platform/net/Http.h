#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Service.h"
#include "platform/net/Form.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace holdem {

/// How a request ended. An error status, a time-out and a refused address are all failures, with an empty body.
struct HttpReply {
    bool ok = false;
    QByteArray body;

    /// The body as UTF-8, untrimmed.
    QString text() const { return QString::fromUtf8(body); }
};

/// A request under way. Keep it only to cancel the request before its owner ends.
class HttpCall {
public:
    HttpCall() = default;
    explicit HttpCall(QObject* transfer) : transfer_(transfer) {}

    bool isRunning() const { return !transfer_.isNull(); }
    /// The request's functions are not called any more.
    void cancel() { delete transfer_.data(); }

private:
    QPointer<QObject> transfer_;
};

/// The program's way to the web: http and https only, one cookie store for the run and never on disk, no cache.
///
/// Requests share connections, kept open between them, and speak HTTP/2 where a server offers it over https, several
/// answers at once on one connection; over HTTP/1 a connection carries one answer at a time. An answer is read as it
/// arrives and kept only up to its cap; once it passes its cap, or the whole exchange passes `kTimeout`, it fails.
/// Every byte that a connection takes from the wire, from its opening to its close and idle or not, counts against the
/// `mostWireBytes` of the answers that it has carried since it was last idle; once past them, it is dropped at once
/// with every answer on it, and nothing more of it is read. An answer counts only when its end is proven: over https
/// one that neither a length, a last chunk nor HTTP/2's framing ends is a failure, since a close of the connection is
/// all that ends it, and anyone on the way can close it early.
///
/// At most `kMostRedirects` redirections are followed, never from https to http. A request takes the way that the
/// proxy settings give for its address, and its redirections go the same way.
///
/// Every request ends in exactly one call of `done`, never from inside the call that made it, unless its `owner` ends
/// first, which cancels it. A request without an owner runs to its end; `done` may be empty.
/// A form or an upload may move money, so it is put on the wire once, on a connection of its own, and never repeated
/// behind the caller's back.
class Http : public Service<Http> {
public:
    using Done = std::function<void(const HttpReply&)>;
    using Progress = std::function<void(qint64 sent, qint64 total)>;

    struct File {
        QString part; ///< The name of the form field.
        QString fileName;
        QByteArray content;
    };

    /// From the call to the answer's last byte, redirections included.
    static constexpr Milliseconds kTimeout = 30s;
    static constexpr qint64 kMostFormReplyBytes = 4 * 1024 * 1024;
    /// The status lines and headers of an answer, with those of the interim answers before it, and so too its trailer.
    static constexpr qint64 kMostHeadBytes = 64 * 1024;
    static constexpr int kMostRedirects = 10;
    /// What a request lets its connection take from the wire for an answer of at most `mostBytes`: every byte counts,
    /// TLS records, interim answers, heads, chunk framing and its extensions, trailers and redirections alike.
    static constexpr qint64 mostWireBytes(qint64 mostBytes) { return 2 * (mostBytes + kMostHeadBytes); }

    Http();
    ~Http();

    /// The variables are added to the address's own query.
    HttpCall get(const QString& address, const Form& form, QObject* owner, Done done);
    HttpCall post(const QString& address, const Form& form, QObject* owner, Done done);
    HttpCall upload(const QString& address, const Form& form, const File& file, QObject* owner, Progress progress,
                    Done done);
    /// Fetches a file; fails as soon as it proves longer than `mostBytes`.
    HttpCall download(const QString& address, qint64 mostBytes, QObject* owner, Done done);

    /// Shows a web address in the system's browser. False, and nothing happens, for any other address.
    bool open(const QString& address) const;

    /// Names the back end that relative addresses belong to; until then it is the settings' service host.
    void setServiceBase(const QString& address) { serviceBase_ = address; }
    /// The absolute form of an address; nothing when it is empty or no web address.
    std::optional<QUrl> resolve(const QString& address) const;

    /// Trusts the certificate authorities of `pem` for https besides the system's: for a back end whose certificate a
    /// private authority signs.
    void addAuthorities(const QByteArray& pem) { authorities_ += pem; }

    int requestsInFlight() const { return static_cast<int>(transfers_.size()); }

private:
    class Engine;
    class Transfer;
    struct Outgoing;

    Transfer* send(const std::optional<QUrl>& url, Outgoing outgoing, qint64 mostBytes, QObject* owner, Done done);

    QString serviceBase_;
    QByteArray authorities_;
    std::unique_ptr<Engine> engine_;
    std::vector<Transfer*> transfers_;
};

} // namespace holdem
