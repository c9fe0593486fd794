#pragma once

// The XML that the game server's frames are made of: bounded reading, and the two ways to write a text.

#include "platform/core/XmlEntities.h"
#include "platform/smartfox/XmlStream.h"

#include <QString>

#include <optional>
#include <vector>

namespace holdem::smartfox {

/// One element of a document. Asking for what is not there gives an empty answer.
struct XmlElement {
    /// A name shares its text with every other of that name in the document, so that it takes no room of its own.
    struct Attribute {
        QString name;
        QString value;
    };

    /// The attribute's value; null when there is none.
    QString attribute(QLatin1StringView key) const;
    QString attribute(const char* key) const { return attribute(QLatin1StringView(key)); }
    /// The attribute as a whole number; `fallback` when it is missing or no whole number.
    int intAttribute(const char* key, int fallback = -1) const;
    /// The first child of that name.
    const XmlElement& child(const char* childName) const;

    QString name;
    std::vector<Attribute> attributes;
    QString text; ///< Escaped text and CDATA sections alike, joined.
    std::vector<XmlElement> children;
};

/// Elements of a tree. A tree holds the small documents: a system message beside its rooms and users, which are read
/// straight into their records, and the client's configuration. Their largest, a room's variables or a list of
/// sounds, have some dozens. Each element of a tree takes a hundred bytes and more, and a text or an attribute more
/// again, so that a document of small elements takes many times its bytes.
inline constexpr qsizetype kMaxXmlTreeElements = 4'096;

/// Builds the tree of elements as the stream gives them; it stops the reading at an element past
/// `kMaxXmlTreeElements`.
class XmlTreeBuilder final : public XmlHandler {
public:
    /// The root element, once the stream has ended well.
    std::optional<XmlElement> take() { return std::move(root_); }

    bool startElement(const QString& name, const XmlAttributes& attributes) override;
    bool endElement() override;
    void characters(std::string_view text) override;

private:
    std::optional<XmlElement> root_;
    std::vector<XmlElement*> open_;
    qsizetype elements_ = 0;
};

/// The root element of a UTF-8 document; nothing for one that is ill-formed, has a DTD, passes a limit of
/// `readXmlStream` or has more than `kMaxXmlTreeElements`.
std::optional<XmlElement> readXml(QByteArrayView document);
/// The same for a document held as text.
std::optional<XmlElement> readXml(QStringView document);

// Both writers leave out the control characters that XML cannot carry, the zero byte among them.

/// The text with `& < > ' "` as entities.
QString escapeXml(QStringView text);
/// The text as CDATA; a `]]>` in it is split over two sections.
QString cdata(QStringView text);

/// Undoes `escapeXml`, once; anything else that looks like an entity stays.
QString unescapeXml(QStringView text);

} // namespace holdem::smartfox
