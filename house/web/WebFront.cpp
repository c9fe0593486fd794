#include "house/web/WebFront.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QTcpSocket>

#include <limits>

#include <sys/socket.h>
#include <unistd.h>

namespace holdem::house {
namespace {

/// What is first looked at of a request's head; doubled until its end is found.
constexpr qint64 kFirstLook = 1024;

constexpr int kMalformed = 400;
constexpr int kBodyTooLarge = 413;
constexpr int kHeadTooLarge = 431;

QByteArray reasonOf(int status)
{
    switch (status) {
    case kBodyTooLarge:
        return "Content Too Large";
    case kHeadTooLarge:
        return "Request Header Fields Too Large";
    default:
        return "Bad Request";
    }
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v';
}

/// Whether every byte is a decimal digit, as in a body length written plainly.
bool isDigits(QByteArrayView text)
{
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// Whether a list of tokens, such as a Connection field, holds this one in any letter case.
bool holdsToken(const QByteArray& list, QByteArrayView token)
{
    for (const QByteArray& item : list.split(','))
        if (item.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

/// How many fields of a request bear this name, in any letter case.
qsizetype fieldsNamed(const QHttpServerRequest& request, QByteArrayView name)
{
    return std::ranges::count_if(
        request.headers(), [&](const auto& field) { return field.first.compare(name, Qt::CaseInsensitive) == 0; });
}

} // namespace

WebFront::WebFront(QAbstractHttpServer& server) : QTcpServer(&server), server_(server) {}

bool WebFront::open(quint16 port)
{
    if (!listen(QHostAddress::LocalHost, port))
        return false;
    server_.bind(this);
    // Connected after the server's own, so that it runs once the server has taken the new sockets.
    connect(this, &QTcpServer::newConnection, this, &WebFront::followServer);
    return true;
}

WebFront::~WebFront()
{
    // Each visitor forgets itself here as its socket ends, so the sockets end while this is whole.
    qDeleteAll(findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly));
}

void WebFront::weigh(WebVisitor& visitor, qint64 held)
{
    held_.weigh(visitor, held, [](WebVisitor& heaviest) { heaviest.end(); });
}

void WebFront::ended(WebVisitor& visitor)
{
    held_.forget(visitor);
    visitors_.remove(&visitor.socket_);
    fresh_.removeOne(&visitor);
}

void WebFront::incomingConnection(qintptr descriptor)
{
    if (visitors_.size() >= kMaxConnections) {
        // A newcomer is let in: whoever has held a place longest without a request answered makes room. Bytes that
        // trickle in do not count, or a head sent a line at a time would outlast a visitor whose request is on its way.
        WebVisitor* longest = *std::ranges::min_element(visitors_, {}, &WebVisitor::waitingSince);
        longest->end();
    }
    // Owned as the listener owns the sockets it makes itself, and so gone with it even while still open.
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        ::close(int(descriptor));
        delete socket;
        return;
    }
    // Past a request's worth the socket stops reading, and what the network holds waits there.
    socket->setReadBufferSize(kMaxRequest);
    auto* visitor = new WebVisitor(*socket, *this, server_);
    visitors_.insert(socket, visitor);
    fresh_.append(visitor);
    addPendingConnection(socket);
}

void WebFront::followServer()
{
    for (WebVisitor* visitor : std::exchange(fresh_, {}))
        connect(&visitor->socket_, &QTcpSocket::readyRead, visitor, &WebVisitor::afterServer);
}

WebVisitor::WebVisitor(QTcpSocket& socket, WebFront& front, QObject& server)
    : QObject(&socket), socket_(socket), front_(front), server_(server)
{
    // Connected before the server reads the socket, so that this sees each byte before the server takes it.
    connect(&socket_, &QTcpSocket::readyRead, this, &WebVisitor::beforeServer);
    connect(&socket_, &QTcpSocket::bytesWritten, this, &WebVisitor::sent);
    connect(&socket_, &QTcpSocket::disconnected, this, &WebVisitor::end);
    moved();
}

WebVisitor::~WebVisitor()
{
    front_.ended(*this);
}

void WebVisitor::moved()
{
    quiet_.startOnce(WebFront::kQuietTime, [this] { end(); });
}

void WebVisitor::beforeServer()
{
    if (closing_)
        return discard();
    const qint64 available = socket_.bytesAvailable();
    if (available > unread_)
        moved();
    held_ += available - unread_;
    // Without a transaction the server starts a request afresh, at the first byte unread; in one, it goes on with
    // the bytes just come, having read all the others.
    if (!socket_.isTransactionStarted()) {
        head_ = {};
        headTimer_.stop();
        kept_ = 0;
    }
    if (!head_.ended())
        readHead();
    if (head_.size() > WebFront::kMaxHead)
        return refuse(kHeadTooLarge);
    if (head_.ended() && head_.length() > WebFront::kMaxBody)
        return refuse(kBodyTooLarge);
    weigh();
}

void WebVisitor::afterServer()
{
    if (closing_)
        return;
    if (!socket_.isTransactionStarted()) {
        held_ = socket_.bytesAvailable(); // a request ended, and what was read of it has gone
        head_ = {};
        headTimer_.stop();
    } else if (held_ >= WebFront::kMaxRequest) {
        return refuse(head_.ended() ? kBodyTooLarge : kHeadTooLarge);
    }
    unread_ = socket_.bytesAvailable();
    weigh();
}

void WebVisitor::readHead()
{
    const bool begun = head_.begun();
    const qint64 available = socket_.bytesAvailable();
    qint64 from = 0;
    for (qint64 look = kFirstLook; from < available && !head_.ended() && head_.size() <= WebFront::kMaxHead;
         look *= 2) {
        const QByteArray bytes = socket_.peek(std::min(look, available));
        head_.read(QByteArrayView(bytes).sliced(from));
        from = bytes.size();
    }
    if (head_.ended())
        headTimer_.stop();
    else if (!begun && head_.begun())
        headTimer_.startOnce(WebFront::kHeadTime, [this] { end(); });
}

void WebVisitor::weigh()
{
    // The server keeps the last request it read until the next one begins. It also copies the body of the request it
    // is reading, but that copy stays below what the socket holds of the request, and weighing it too would make the
    // visitor that is sending its request the heaviest for a while, however much others keep.
    front_.weigh(*this, held_ + kept_ + socket_.bytesToWrite());
}

bool WebVisitor::admits(const QHttpServerRequest& request)
{
    // The server's reader drops every field of a head it cannot read whole, so a request without any is one whose
    // length it could not know: what follows its head may be its body.
    // Nor is a length that it might read otherwise than as one number, or beside chunks, known.
    const qsizetype lengths = fieldsNamed(request, "Content-Length");
    if (request.headers().isEmpty() || lengths > 1 || !isDigits(request.value("Content-Length")) ||
        (lengths > 0 && fieldsNamed(request, "Transfer-Encoding") > 0)) {
        refuse(kMalformed);
        return false;
    }
    return true;
}

void WebVisitor::answered(const QHttpServerRequest& request)
{
    // The server has let go of the bytes it read the request from, and keeps the request itself instead.
    waitingSince_ = Clock::current().now();
    held_ = socket_.bytesAvailable();
    kept_ = request.body().size();
    if (socket_.bytesToWrite() > WebFront::kMaxUnsent)
        return end();
    // The server does not read a chunked body's trailer: it takes the two bytes after the last chunk for the end of
    // an empty one, so what follows may be a trailer or a request and cannot be told apart.
    const bool chunked = fieldsNamed(request, "Transfer-Encoding") > 0;
    if (!head_.persistent() || chunked || holdsToken(request.value("Connection"), "close"))
        return finish();
    weigh();
}

void WebVisitor::refuse(int status)
{
    socket_.write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonOf(status) +
                  "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    finish();
}

void WebVisitor::finish()
{
    if (std::exchange(closing_, true))
        return;
    // The server reads no more of this connection: what follows the last request is no request.
    QObject::disconnect(&socket_, &QTcpSocket::readyRead, &server_, nullptr);
    if (socket_.isTransactionStarted())
        socket_.commitTransaction();
    headTimer_.stop();
    held_ = 0;
    discard();
    sent();
}

void WebVisitor::sent()
{
    if (closing_) {
        quiet_.startOnce(WebFront::kClosingGrace, [this] { end(); });
        // Once the last answer has gone out, says that nothing else follows and leaves the visitor a while to close.
        // A connection closed with input unread is reset, and a reset would take the answer with it before it is read.
        if (socket_.bytesToWrite() == 0)
            ::shutdown(int(socket_.socketDescriptor()), SHUT_WR);
    } else {
        moved();
    }
    weigh();
}

void WebVisitor::discard()
{
    discarded_ += socket_.skip(socket_.bytesAvailable());
    if (discarded_ > WebFront::kMaxRequest)
        end();
}

void WebVisitor::end()
{
    quiet_.stop();
    headTimer_.stop();
    front_.ended(*this);
    socket_.disconnect(this);
    socket_.abort();
    socket_.deleteLater();
}

void WebVisitor::Head::read(QByteArrayView bytes)
{
    static constexpr QByteArrayView kLength = "content-length:";
    // A field this long holds no length that keeps within the bound.
    static constexpr qsizetype kLongestLength = kLength.size() + 32;
    // Read as the server's reader parts a head: blank bytes before the request line are skipped, a line ends at its
    // line feed, and the head at the first line after the request line that is empty but for a carriage return.
    for (const char c : bytes) {
        if (ended_)
            return;
        if (size_ == 0 && isBlank(c))
            continue;
        ++size_;
        if (c != '\n') {
            if (requestLine_)
                text_ = (text_ + c).right(10);
            else if (text_.size() < kLongestLength)
                text_ += c;
            continue;
        }
        if (requestLine_) {
            requestLine_ = false;
            persistent_ = (text_.endsWith('\r') ? text_.chopped(1) : text_).endsWith(" HTTP/1.1");
        } else if (text_.isEmpty() || text_ == "\r") {
            ended_ = true;
        } else if (text_.startsWith(kLength) || text_.toLower().startsWith(kLength)) {
            const QByteArray value = text_.mid(kLength.size()).trimmed();
            bool number = false;
            const qint64 length = value.toLongLong(&number);
            // The server reads a length too long for a number as none, and would answer the body as requests: it
            // declares more than any body may hold.
            const bool digits = !value.isEmpty() && isDigits(value);
            length_ = std::max(length_, number ? length : digits ? std::numeric_limits<qint64>::max() : 0);
        }
        text_.clear();
    }
}

} // namespace holdem::house
