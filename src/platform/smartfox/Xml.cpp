/*
 * Builds a small element tree on top of the streaming reader, and turns text into its escaped XML
 * forms and back. readXml hands an XmlTreeBuilder to readXmlStream and gives out the tree only
 * when the document element was read to its end. The builder keeps a stack of pointers to the
 * elements still open, the innermost last, which receives texts and children. Lookups in the
 * finished tree are linear and answer a missing name with an empty value or the fallback.
 */
#include "platform/smartfox/Xml.h"

#include "platform/core/Literals.h"

#include <algorithm>

namespace holdem::smartfox {
namespace {

bool isForbidden(QChar character)
{
    // Judges single UTF-16 units: tab, line feed and carriage return stay, while U+FFFE and U+FFFF
    // go.
    const char16_t code = character.unicode();
    return code < 0x20 ? code != u'\t' && code != u'\n' && code != u'\r' : code >= 0xFFFE;
}

} // namespace

QString XmlElement::attribute(QLatin1StringView key) const
{
    const auto found =
        std::ranges::find_if(attributes, [key](const Attribute& attribute) { return attribute.name == key; });
    return found != attributes.end() ? found->value : QString();
}

int XmlElement::intAttribute(const char* key, int fallback) const
{
    bool ok = false;
    const int number = attribute(key).toInt(&ok);
    return ok ? number : fallback;
}

const XmlElement& XmlElement::child(const char* childName) const
{
    // One shared empty element stands for any missing child, so lookups can be chained without a
    // check between them.
    static const XmlElement none;
    const auto found = std::ranges::find_if(
        children, [childName](const XmlElement& element) { return element.name == QLatin1String(childName); });
    return found != children.end() ? *found : none;
}

bool XmlTreeBuilder::startElement(const QString& name, const XmlAttributes& attributes)
{
    if (++elements_ > kMaxXmlTreeElements)
        return false;
    // Only the innermost open element has children added, so the others stay where they are.
    XmlElement& element = open_.empty() ? root_.emplace() : open_.back()->children.emplace_back();
    element.name = name;
    element.attributes.reserve(std::distance(attributes.begin(), attributes.end()));
    for (const auto& [key, value] : attributes)
        element.attributes.push_back({*key, fromUtf8(value)});
    open_.push_back(&element);
    return true;
}

bool XmlTreeBuilder::endElement()
{
    // A list of children grows by doubling, and would keep up to half its room unused.
    open_.back()->children.shrink_to_fit();
    open_.pop_back();
    return true;
}

void XmlTreeBuilder::characters(std::string_view text)
{
    open_.back()->text += fromUtf8(text);
}

std::optional<XmlElement> readXml(QByteArrayView document)
{
    XmlTreeBuilder builder;
    if (readXmlStream(document, builder) != XmlEnd::Whole)
        return std::nullopt;
    return builder.take();
}

std::optional<XmlElement> readXml(QStringView document)
{
    return readXml(document.toUtf8());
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
    // Forbidden characters go first: one standing between ]] and > would hide a terminator from
    // the split, and its removal would then form one. For a]]>b the first section carries a]] and
    // the second >b.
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
        // What was decoded is passed over and not scanned again, so &amp;lt; becomes &lt; and
        // stays that way.
        text = text.sliced(entity ? entity->text.size() : 1);
    }
    plain += text;
    return plain;
}

} // namespace holdem::smartfox
