#include "platform/smartfox/Xml.h"

#include "platform/core/Literals.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace holdem::smartfox {
namespace {

bool isForbidden(QChar character)
{
    const char16_t code = character.unicode();
    return code < 0x20 ? code != u'\t' && code != u'\n' && code != u'\r' : code >= 0xFFFE;
}

/// Reads the element whose start tag the reader is at.
bool readElement(QXmlStreamReader& reader, XmlElement& element, int depth)
{
    if (depth > kMaxXmlDepth)
        return false;
    element.name = reader.qualifiedName().toString();
    element.attributes = reader.attributes();
    while (true) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!readElement(reader, element.children.emplace_back(), depth + 1))
                return false;
            break;
        case QXmlStreamReader::Characters:
            element.text += reader.text();
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            break;
        default:
            return reader.isEndElement();
        }
    }
}

} // namespace

QString XmlElement::attribute(const char* key) const
{
    return attributes.value(QLatin1String(key)).toString();
}

int XmlElement::intAttribute(const char* key, int fallback) const
{
    bool ok = false;
    const int number = attributes.value(QLatin1String(key)).toInt(&ok);
    return ok ? number : fallback;
}

const XmlElement& XmlElement::child(const char* childName) const
{
    static const XmlElement none;
    const auto found = std::ranges::find_if(
        children, [childName](const XmlElement& element) { return element.name == QLatin1String(childName); });
    return found != children.end() ? *found : none;
}

std::optional<XmlElement> readXml(const QString& document)
{
    QXmlStreamReader reader(document);
    reader.setNamespaceProcessing(false);
    while (reader.readNext() != QXmlStreamReader::StartElement) {
        if (reader.atEnd() || reader.isDTD())
            return std::nullopt;
    }
    XmlElement root;
    if (!readElement(reader, root, 1))
        return std::nullopt;
    return root;
}

QString escapeXml(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar character : text) {
        if (const auto* entity = std::ranges::find(kXmlEntities, character, &XmlEntity::character);
            entity != std::end(kXmlEntities))
            escaped += entity->text;
        else if (!isForbidden(character))
            escaped += character;
    }
    return escaped;
}

QString cdata(QStringView text)
{
    return u"<![CDATA[%1]]>"_s.arg(text.toString().removeIf(isForbidden).replace(u"]]>"_s, u"]]]]><![CDATA[>"_s));
}

QString unescapeXml(QStringView text)
{
    // Only an ampersand can open an entity, so the stretches between them are copied whole.
    QString plain;
    plain.reserve(text.size());
    for (qsizetype ampersand = text.indexOf(u'&'); ampersand >= 0; ampersand = text.indexOf(u'&')) {
        plain += text.first(ampersand);
        text = text.sliced(ampersand);
        const XmlEntity* entity = xmlEntityAt(text);
        plain += entity ? entity->character : text.front();
        text = text.sliced(entity ? entity->text.size() : 1);
    }
    plain += text;
    return plain;
}

} // namespace holdem::smartfox
