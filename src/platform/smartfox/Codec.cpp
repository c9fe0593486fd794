#include "platform/smartfox/Codec.h"

#include "platform/core/Json.h"
#include "platform/core/Literals.h"
#include "platform/smartfox/DataObject.h"
#include "platform/smartfox/MessageReader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringTokenizer>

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
std::optional<QStringView> writtenResponseBody(QStringView text)
{
    constexpr QStringView opening = u"<msg t='xt'><body action='xtRes' r='";
    constexpr QStringView bodyOpening = u"'><![CDATA[";
    constexpr QStringView closing = u"]]></body></msg>";
    if (!text.startsWith(opening) || !text.endsWith(closing))
        return std::nullopt;
    text = text.sliced(opening.size()).chopped(closing.size());
    const qsizetype roomEnd = text.indexOf(bodyOpening);
    if (roomEnd < 0 || !toExactInteger(text.first(roomEnd)))
        return std::nullopt;
    const QStringView body = text.sliced(roomEnd + bodyOpening.size());
    // Looked for by its first character, which a data object seldom holds: a search for the three is several times
    // as slow over a body of megabytes.
    for (qsizetype bracket = body.indexOf(u']'); bracket >= 0; bracket = body.indexOf(u']', bracket + 1)) {
        if (body.sliced(bracket).startsWith(u"]]>"))
            return std::nullopt;
    }
    return body;
}

Frame readXmlFrame(const QString& text, const ResponseBound& bound)
{
    if (const auto body = writtenResponseBody(text)) {
        auto data = readDataObject(*body, bound);
        return data ? Frame(ExtensionResponse{std::move(*data), ResponseForm::Xml}) : UnknownFrame{};
    }
    auto message = readXmlMessage(text);
    if (!message || message->root.name != u"msg")
        return UnknownFrame{};
    const XmlElement& body = message->root.child("body");
    const QString type = message->root.attribute("t");
    if (type == u"sys")
        return SystemMessage{body.attribute("action"), body.intAttribute("r"), body, std::move(message->rooms),
                             std::move(message->users)};
    return type == u"xt" ? readExtensionBody(body, bound) : UnknownFrame{};
}

Frame readStringFrame(QStringView text, const ResponseBound& bound)
{
    constexpr QStringView opening = u"%xt%";
    if (!text.startsWith(opening))
        return UnknownFrame{};
    text = text.sliced(opening.size());
    if (text.endsWith(u'%'))
        text.chop(1);

    ValueBudget budget(bound);
    budget.setCommand(text.left(text.indexOf(u'%')));
    // A frame may hold hundreds of thousands of values, so their room is taken once.
    std::vector<Value> values;
    values.reserve(budget.room(text.count(u'%') + 1));
    for (const QStringView value : text.tokenize(u'%')) {
        if (!budget.take())
            break;
        values.emplace_back(value.toString());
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
        if (const auto index = toExactInteger(key); index && *index >= 0 && *index < indexLimit)
            reply.setElement(*index, value);
    }
    return reply;
}

/// The document is parsed whole before the bound can apply, once it is known to be within the reader's limits, but
/// only what the bound leaves becomes values.
Frame readJsonFrame(const QString& text, const ResponseBound& bound)
{
    const auto message = readJson(text.toUtf8());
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

Frame readFrame(const QString& text, const ResponseBound& bound)
{
    if (text.startsWith(u'<'))
        return readXmlFrame(text, bound);
    if (text.startsWith(u'{'))
        return readJsonFrame(text, bound);
    return readStringFrame(text, bound);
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
