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

/// The root element; nothing for a document that is ill-formed, has a DTD or passes a limit of `readXmlStream`. Each
/// element of the tree takes a hundred bytes and some more for each attribute and text: a room list at the frame's
/// limit, of some ten thousand rooms with their variables, takes tens of megabytes while it is read.
std::optional<XmlElement> readXml(const QString& document);

// Both writers leave out the control characters that XML cannot carry, the zero byte among them.

/// The text with `& < > ' "` as entities.
QString escapeXml(QStringView text);
/// The text as CDATA; a `]]>` in it is split over two sections.
QString cdata(QStringView text);

/// Undoes `escapeXml`, once; anything else that looks like an entity stays.
QString unescapeXml(QStringView text);

} // namespace holdem::smartfox
