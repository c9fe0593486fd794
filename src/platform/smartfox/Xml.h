#pragma once

// The XML that the game server's frames are made of: bounded reading, and the two ways to write a text.

#include "platform/core/XmlEntities.h"
#include "platform/smartfox/XmlStream.h"

#include <QString>
#include <QXmlStreamAttributes>

#include <optional>
#include <vector>

namespace holdem::smartfox {

/// One element of a document. Asking for what is not there gives an empty answer.
struct XmlElement {
    QString attribute(const char* key) const;
    /// The attribute as a whole number; `fallback` when it is missing or no whole number.
    int intAttribute(const char* key, int fallback = -1) const;
    /// The first child of that name.
    const XmlElement& child(const char* childName) const;

    QString name;
    QXmlStreamAttributes attributes;
    QString text; ///< Escaped text and CDATA sections alike, joined.
    std::vector<XmlElement> children;
};

/// Elements of a document read into a tree, where each takes a hundred bytes and more. A room list of hundreds of rooms
/// with their variables has some thousands.
inline constexpr qsizetype kMaxXmlTreeElements = 32'768;

/// The root element; nothing for a document that is ill-formed, has a DTD, has more than `kMaxXmlTreeElements` or
/// passes a limit of `readXmlStream`.
std::optional<XmlElement> readXml(const QString& document);

// Both writers leave out the control characters that XML cannot carry, the zero byte among them.

/// The text with `& < > ' "` as entities.
QString escapeXml(QStringView text);
/// The text as CDATA; a `]]>` in it is split over two sections.
QString cdata(QStringView text);

/// Undoes `escapeXml`, once; anything else that looks like an entity stays.
QString unescapeXml(QStringView text);

} // namespace holdem::smartfox
