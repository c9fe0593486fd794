#include "platform/smartfox/DataObject.h"

#include "platform/core/Literals.h"

namespace holdem::smartfox {
namespace {

/// Setting a field takes time in proportion to their number, so a peer must not be free to choose it.
constexpr size_t kMaxFields = 1024;

/// How many elements a list may leave out beyond those it gives. A larger index counts as a name, so that a short
/// frame cannot ask for a huge list.
constexpr qsizetype kMaxGaps = 32;

using TextWriter = QString (*)(QStringView);

/// A reader would turn a bare carriage return into a line feed.
QString escapeValue(QStringView text)
{
    return escapeXml(text).replace(u'\r', u"&#13;"_s);
}

QString writeVar(const QString& key, const Value& value, TextWriter writeText)
{
    const auto var = [&key](QStringView type, const QString& content) {
        return u"<var n='%1' t='%2'>%3</var>"_s.arg(escapeXml(key), type, content);
    };
    switch (value.kind()) {
    case Value::Kind::Absent:
        return {};
    case Value::Kind::Null:
        return u"<var n='%1' t='x' />"_s.arg(escapeXml(key));
    case Value::Kind::Flag:
        return var(u"b", value.toFlag() ? u"1"_s : u"0"_s);
    case Value::Kind::Number:
        return var(u"n", value.toText());
    default:
        return var(u"s", writeText(value.toText()));
    }
}

void writeMembers(QString& out, const Value& collection);

void writeMember(QString& out, const QString& key, const Value& value)
{
    if (!value.isCollection()) {
        out += writeVar(key, value, escapeValue);
        return;
    }
    out += u"<obj t='%1' o='%2'>"_s.arg(value.size() > 0 ? u"a"_s : u"o"_s, escapeXml(key));
    writeMembers(out, value);
    out += u"</obj>";
}

void writeMembers(QString& out, const Value& collection)
{
    for (qsizetype index = 0; index < collection.size(); ++index)
        writeMember(out, QString::number(index), collection[index]);
    for (const auto& [key, value] : collection.fields())
        writeMember(out, key, value);
}

Value readVar(const XmlElement& var)
{
    const QStringView type = var.attributes.value("t"_L1);
    if (type == u"x")
        return nullptr;
    if (type == u"b")
        return var.text == u"1";
    if (type != u"n")
        return var.text;
    if (const auto whole = toExactInteger(var.text))
        return *whole;
    return toNumber(var.text);
}

std::optional<qsizetype> listIndex(const QString& key, qsizetype limit)
{
    const auto index = toExactInteger(key);
    if (!index || *index < 0 || *index >= limit || (key.size() > 1 && key.startsWith(u'0')))
        return std::nullopt;
    return index;
}

std::optional<Value> readMembers(const XmlElement& parent)
{
    Value collection = Value::object();
    const qsizetype indexLimit = 2 * std::ssize(parent.children) + kMaxGaps;
    for (const XmlElement& member : parent.children) {
        const bool nested = member.name == u"obj";
        if (!nested && member.name != u"var")
            continue;
        auto value = nested ? readMembers(member) : readVar(member);
        if (!value || collection.fields().size() >= kMaxFields)
            return std::nullopt;

        const QString key = member.attribute(nested ? "o" : "n");
        if (const auto index = listIndex(key, indexLimit))
            collection.setElement(*index, std::move(*value));
        else
            collection.set(key, std::move(*value));
    }
    return collection;
}

} // namespace

QString writeDataObject(const Value& collection)
{
    QString out = u"<dataObj>"_s;
    writeMembers(out, collection);
    return out += u"</dataObj>";
}

std::optional<Value> readDataObject(const QString& document)
{
    const auto root = readXml(document);
    if (!root || root->name != u"dataObj")
        return std::nullopt;
    return readMembers(*root);
}

QString writeVariables(const Variables& variables)
{
    QString out = u"<vars>"_s;
    for (const auto& [name, value] : variables.asKeyValueRange())
        out += writeVar(name, value, cdata);
    return out += u"</vars>";
}

void updateVariables(Variables& variables, const XmlElement& vars)
{
    for (const XmlElement& var : vars.children) {
        if (const Value value = readVar(var); value.isPresent())
            variables.insert(var.attribute("n"), value);
        else
            variables.remove(var.attribute("n"));
    }
}

} // namespace holdem::smartfox
