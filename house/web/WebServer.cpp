#include "house/web/WebServer.h"

#include "house/web/WebFront.h"
#include "platform/core/Literals.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QRegularExpression>
#include <QUrl>

namespace holdem::house {
namespace {

const QByteArray cookiePrefix = "session=";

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

WebRequest decode(const QHttpServerRequest& http)
{
    WebRequest request;
    request.method = http.method() == QHttpServerRequest::Method::Post ? u"POST"_s : u"GET"_s;
    request.path = http.url().path();
    request.session = sessionOf(http.value("Cookie"));
    readForm(http.url().query(QUrl::FullyEncoded).toLatin1(), request);

    const QByteArray contentType = http.value("Content-Type");
    if (contentType.startsWith("multipart/form-data"))
        readMultipart(contentType, http.body(), request);
    else
        readForm(http.body(), request);
    return request;
}

} // namespace

quint16 WebServer::open(quint16 port)
{
    auto* front = new WebFront(*this);
    if (!front->open(port)) {
        delete front;
        return 0;
    }
    front_ = front;
    return front->serverPort();
}

int WebServer::connections() const
{
    return front_ ? front_->connections() : 0;
}

bool WebServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    WebVisitor* visitor = front_->visitorOf(socket);
    if (visitor == nullptr || !visitor->admits(request))
        return true;
    answer(request, socket);
    visitor->answered(request);
    return true;
}

void WebServer::missingHandler(const QHttpServerRequest&, QTcpSocket*)
{
    // Never called: every request is answered, or refused, where it is handled.
}

void WebServer::answer(const QHttpServerRequest& request, QTcpSocket* socket)
{
    using Method = QHttpServerRequest::Method;
    if (request.method() != Method::Get && request.method() != Method::Post) {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::MethodNotAllowed);
        return;
    }
    const WebReply reply = handler_(decode(request));
    if (reply.silent)
        return;

    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(QHttpServerResponder::StatusCode(reply.status));
    responder.writeHeader("Content-Type", reply.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    if (!reply.session.isEmpty())
        responder.writeHeader("Set-Cookie", cookiePrefix + reply.session + "; Path=/; HttpOnly");
    responder.writeBody(reply.body);
}

} // namespace holdem::house
