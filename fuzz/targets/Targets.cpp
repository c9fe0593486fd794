#include "fuzz/targets/Targets.h"

#include "login/site/Configuration.h"
#include "login/site/HomeFeed.h"
#include "platform/core/Literals.h"
#include "platform/core/Overloaded.h"
#include "platform/core/UrlEscape.h"
#include "platform/scene/Markup.h"
#include "platform/scene/Text.h"
#include "platform/smartfox/Codec.h"
#include "platform/smartfox/DataObject.h"
#include "platform/smartfox/FrameSplitter.h"
#include "poker/core/LoadBalancer.h"
#include "poker/core/PokerGlobalData.h"
#include "poker/protocol/ReplyDecoder.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace holdem::fuzz {
namespace {

using namespace smartfox;

void require(bool kept, const char* promise)
{
    if (!kept)
        qFatal("Broken promise: %s", promise);
}

QByteArrayList split(const QByteArray& stream, qsizetype readSize)
{
    QByteArrayList found;
    FrameSplitter splitter;
    for (qsizetype start = 0; start < stream.size(); start += readSize) {
        splitter.append(stream.mid(start, readSize));
        while (const auto frame = splitter.next())
            found.append(*frame);
    }
    return found;
}

/// The rooms and users of a system message are read with the frame; the chat text is read from the tree.
void readEveryWay(const XmlElement& element)
{
    readChatText(element);
    std::ranges::for_each(element.children, readEveryWay);
}

/// Whatever a player types, the frame that carries it is still the frame that was meant.
void sendAsText(const QString& text)
{
    const Frame chat = readFrame(writeSystemMessage(u"pubMsg", 1, writeChatText(text)));
    const auto* message = std::get_if<SystemMessage>(&chat);
    require(message && message->action == u"pubMsg" && message->body.children.size() == 1, "chat stays in its element");

    const Frame call = readFrame(writeExtensionRequest({u"ext"_s, u"act"_s, Value::object({{u"text"_s, text}})}));
    const auto* request = std::get_if<ExtensionRequest>(&call);
    require(request && request->command == u"act" && request->params.fields().size() == 1, "a text stays one value");
}

/// A data object reads alike in whichever form of XML it comes: the one-pass reader of the usual form and the XML
/// reader, which a prolog hands it to, agree, and the first accepts nothing that the second refuses. So they do when
/// a bound stops them, here one of as many values as the command has characters.
void readAsDataObject(const QByteArray& document)
{
    const ResponseBound byCommand = [](QStringView command) { return std::optional<qsizetype>(command.size()); };
    for (const ResponseBound& bound : {ResponseBound(), byCommand}) {
        const auto usual = readDataObject(document, bound);
        if (!usual)
            continue;
        const auto general = readDataObject(QByteArray("<?xml version='1.0'?>") + document, bound);
        require(general && writeDataObject(*general) == writeDataObject(*usual),
                "a data object reads alike in every form");
    }
}

/// However the runs are boxed, they lay out into lines that can be painted, scrolled and read back.
void layOut(const QList<TextRun>& runs)
{
    static QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    const QRectF boxes[] = {{0, 0, 120, 40}, {0, 0, 1, 0}, {0, 0, 300, 0}};
    const qsizetype length = std::accumulate(runs.begin(), runs.end(), qsizetype(0),
                                             [](qsizetype sum, const TextRun& run) { return sum + run.text.size(); });
    const auto check = [length](Text& text) {
        require(text.lineCount() > 0 && std::isfinite(text.textSize().width()) &&
                    std::isfinite(text.textSize().height()),
                "a text has lines of a finite size");
        require(text.text().size() + length / 2 >= length, "a text keeps all it was given, short of its line ends");
        text.setScrollLine(text.maxScrollLine());
        text.shownTexts();
        QPainter painter(&canvas);
        text.paint(&painter, nullptr, nullptr);
    };
    Text loose;
    loose.setRuns(runs);
    check(loose);
    for (const QRectF& box : boxes) {
        for (const auto overflow : {Text::Overflow::Elide, Text::Overflow::Shrink, Text::Overflow::Wrap}) {
            Text boxed({}, theme::kBody, box, overflow);
            boxed.setRuns(runs);
            check(boxed);
        }
        Text unscrolled({}, theme::kBody, box, Text::Overflow::Wrap);
        unscrolled.setScrollable(false);
        unscrolled.setRuns(runs);
        check(unscrolled);
    }
}

} // namespace

void frames(const QByteArray& input)
{
    readAsDataObject(input);

    const QByteArrayList whole = split(input, input.size());
    require(whole == split(input, 7), "frames do not depend on how the stream is cut");

    const Overloaded read{[](const SystemMessage& message) { readEveryWay(message.body); },
                          [](const ExtensionResponse& response) { decodeReply(response.data); }, [](const auto&) {}};
    for (const QByteArray& frame : whole)
        std::visit(read, readFrame(frame));
    sendAsText(QString::fromUtf8(input.right(64)));
}

void answers(const QByteArray& input)
{
    for (const QByteArray& line : input.split('\n')) {
        // Only the XML form can carry a reply that has both elements and fields: there the key "0" is an index.
        const Value json = Value::parseJson(line);
        for (const Value& reply : {json, readDataObject(writeDataObject(json)).value_or(Value())})
            require(decodeReply(reply).size() <= 2, "a reply gives two records at most");
    }
}

void markup(const QByteArray& input)
{
    const QString text = QString::fromUtf8(input);
    const TextStyle base;
    for (const TextRun& run : parseMarkup(text, base))
        require(!run.text.isEmpty() && run.style.size > 0 && run.style.size < 1000, "a run can be laid out");
    layOut(parseMarkup(text, base));

    for (const TextRun& run : parseMarkup(escapeMarkup(text), base))
        require(run.style == base && run.link.isNull(), "escaped text is neither styled nor a link");
}

void web(const QByteArray& input)
{
    const QString reply = QString::fromUtf8(input);
    if (const auto read = login::Configuration::parse(reply))
        require(!read->servers.isEmpty() && read->offeredServers <= read->servers.size(), "an offered server exists");

    const login::HomeData home = login::HomeData::parse(reply);
    for (const login::Mention& payment : home.deposits)
        require(payment.picturePath.count(u'/') == 3, "a name cannot lead out of the pictures' folder");

    Value::parseJson(urlUnescape(reply).toUtf8()).toText();

    PokerGlobalData shared;
    LoadBalancer(shared).onServerStatus({.bSuccess = true, .data = reply});
}

} // namespace holdem::fuzz
