#include "platform/smartfox/Codec.h"

#include "platform/core/Json.h"
#include "platform/core/Literals.h"
#include "platform/smartfox/DataObject.h"
#include "platform/smartfox/MessageReader.h"

#include <QJsonArray>
#include <QJsonObject>

namespace holdem::smartfox {
namespace {

QString writeMessage(QStringView type, QStringView action, int room, const QString& content)
{
    return u"<msg t='%1'><body action='%2' r='%3'>%4</body></msg>"_s.arg(type, action, QString::number(room), content);
}

Frame readExtensionBody(const XmlElement& body, const ResponseBound& bound)
{
    const QString action = body.attribute("action");
    const bool isResponse = action == u"xtRes";
    auto data = isResponse || action == u"xtReq" ? readDataObject(body.text, isResponse ? bound : ResponseBound())
                                                 : std::nullopt;
    if (!data)
        return UnknownFrame{};
    if (isResponse)
        return ExtensionResponse{std::move(*data), ResponseForm::Xml};
    const Value& request = *data;
    return ExtensionRequest{request["name"].toText(), request["cmd"].toText(), request["param"],
                            body.intAttribute("r")};
}

/// The data object of a response in the form that the server and this client write, its body one CDATA section;
/// nothing for any other form, which the XML reader reads. The reader would copy a body of megabytes once more on the
/// way.
std::optional<QByteArrayView> writtenResponseBody(QByteArrayView frame)
{
    constexpr QByteArrayView opening = "<msg t='xt'><body action='xtRes' r='";
    constexpr QByteArrayView bodyOpening = "'><![CDATA[";
    constexpr QByteArrayView closing = "]]></body></msg>";
    if (!frame.startsWith(opening) || !frame.endsWith(closing))
        return std::nullopt;
    frame = frame.sliced(opening.size()).chopped(closing.size());
    const qsizetype roomEnd = frame.indexOf(bodyOpening);
    if (roomEnd < 0 || !toExactInteger(QString::fromUtf8(frame.first(roomEnd))))
        return std::nullopt;
    const QByteArrayView body = frame.sliced(roomEnd + bodyOpening.size());
    // Looked for by its first character, which a data object seldom holds and which the search finds fastest.
    for (qsizetype bracket = body.indexOf(']'); bracket >= 0; bracket = body.indexOf(']', bracket + 1)) {
        if (body.sliced(bracket).startsWith("]]>"))
            return std::nullopt;
    }
    return body;
}

Frame readXmlFrame(QByteArrayView frame, const ResponseBound& bound)
{
    if (const auto body = writtenResponseBody(frame)) {
        auto data = readDataObject(*body, bound);
        return data ? Frame(ExtensionResponse{std::move(*data), ResponseForm::Xml}) : UnknownFrame{};
    }
    auto message = readXmlMessage(frame);
    if (!message || message->root.name != u"msg")
        return UnknownFrame{};
    const XmlElement& body = message->root.child("body");
    const QString type = message->root.attribute("t");
    if (type == u"sys")
        return SystemMessage{body.attribute("action"), body.intAttribute("r"), body, std::move(message->rooms),
                             std::move(message->users)};
    return type == u"xt" ? readExtensionBody(body, bound) : UnknownFrame{};
}

Frame readStringFrame(QByteArrayView frame, const ResponseBound& bound)
{
    constexpr QByteArrayView opening = "%xt%";
    if (!frame.startsWith(opening))
        return UnknownFrame{};
    frame = frame.sliced(opening.size());
    if (frame.endsWith('%'))
        frame.chop(1);

    ValueBudget budget(bound);
    const qsizetype commandEnd = frame.indexOf('%');
    budget.setCommand(QString::fromUtf8(commandEnd < 0 ? frame : frame.first(commandEnd)));
    // A frame may hold hundreds of thousands of values, so their room is taken once.
    std::vector<Value> values;
    values.reserve(budget.room(frame.count('%') + 1));
    // Each value becomes text on its own: a separator is one byte, never within a character of UTF-8.
    for (qsizetype start = 0;;) {
        if (!budget.take())
            break;
        const qsizetype end = frame.indexOf('%', start);
        values.emplace_back(QString::fromUtf8(frame.sliced(start, (end < 0 ? frame.size() : end) - start)));
        if (end < 0)
            break;
        start = end + 1;
    }
    if (budget.overflowed())
        return UnknownFrame{};
    return ExtensionResponse{Value::list(std::move(values)), ResponseForm::String};
}

/// JSON has no list with named keys, so such a reply comes as an object with its elements under "0", "1" and so on.
Value withElements(const Value& object)
{
    const qsizetype indexLimit = 2 * std::ssize(object.fields()) + 1;
    Value reply = object;
    for (const auto& [key, value] : object.fields()) {
        if (const auto index = listIndex(key); index && *index < indexLimit)
            reply.setElement(*index, value);
    }
    return reply;
}

/// The document is parsed whole before the bound can apply, once it is known to be within the reader's limits, but
/// only what the bound leaves becomes values.
Frame readJsonFrame(QByteArrayView frame, const ResponseBound& bound)
{
    // The frame outlives the parse, so its bytes are not copied.
    const auto message = readJson(QByteArray::fromRawData(frame.data(), frame.size()));
    if (!message)
        return UnknownFrame{};
    const QJsonValue data = (*message)[u"b"][u"o"];
    if ((*message)[u"t"].toString() != u"xt" || !(data.isArray() || data.isObject()))
        return UnknownFrame{};
    ValueBudget budget(bound);
    if (const QJsonValue command = data.isArray() ? data[0] : data[u"0"]; !command.isUndefined())
        budget.setCommand(command.toString());
    const qsizetype room = budget.room();
    qsizetype left = room;
    Value reply = Value::fromJson(data, left);
    if (!budget.take(room - left) && budget.overflowed())
        return UnknownFrame{};
    return ExtensionResponse{withElements(reply), ResponseForm::Json};
}

} // namespace

Frame readFrame(QByteArrayView frame, const ResponseBound& bound)
{
    // Every reader below takes the bytes as UTF-8. A frame that is not is read, once it is checked here, with each bad
    // sequence replaced, as a text would show it: one stray byte in a player's name must not lose a whole room list.
    if (!frame.isValidUtf8())
        return readFrame(QByteArrayView(QString::fromUtf8(frame).toUtf8()), bound);
    if (frame.startsWith('<'))
        return readXmlFrame(frame, bound);
    if (frame.startsWith('{'))
        return readJsonFrame(frame, bound);
    return readStringFrame(frame, bound);
}

Frame readFrame(QStringView text, const ResponseBound& bound)
{
    return readFrame(text.toUtf8(), bound);
}

QString writeSystemMessage(QStringView action, int room, const QString& content)
{
    return writeMessage(u"sys", action, room, content);
}

QString writeExtensionRequest(const ExtensionRequest& request)
{
    const Value data = Value::object({
        {u"name"_s, request.extension},
        {u"cmd"_s, request.command},
        {u"param"_s, request.params.isCollection() ? request.params : Value::object()},
    });
    return writeMessage(u"xt", u"xtReq", request.room, cdata(writeDataObject(data)));
}

QString writeExtensionResponse(const Value& data, int room)
{
    return writeMessage(u"xt", u"xtRes", room, cdata(writeDataObject(data)));
}

QString writeChatText(const QString& text)
{
    return u"<txt>%1</txt>"_s.arg(cdata(escapeXml(text)));
}

QString readChatText(const XmlElement& body)
{
    return unescapeXml(body.child("txt").text);
}

QString writeRoom(const Room& room)
{
    return u"<rm id='%1' priv='0' temp='0' game='0' ucnt='0' lmb='0' maxu='50' maxs='0'><n>%2</n>%3</rm>"_s.arg(
        QString::number(room.id), cdata(room.name), writeVariables(room.variables));
}

QString writeUser(const RoomUser& user)
{
    return u"<u i='%1' m='0' s='0' p='1'><n>%2</n>%3</u>"_s.arg(QString::number(user.id), cdata(user.name),
                                                                writeVariables(user.variables));
}

} // namespace holdem::smartfox
