#pragma once

// Reads an XML document as a stream of elements and texts, in time and memory in proportion to its bytes whatever its
// shape. It stops at the first limit that the document passes, before it reads the rest. The element tree, the reader
// of a frame's rooms and users, and the data object's reader are built on it.

#include <QByteArrayView>
#include <QString>

#include <span>
#include <string_view>

namespace holdem::smartfox {

// Limits that no document of the protocol, nor of the client's own configuration, comes near. A document past one is
// refused as if it were ill-formed.

/// The deepest nesting, the document's element at depth 1. A data object nests a few levels.
inline constexpr int kMaxXmlDepth = 32;
/// Attributes of one element. The widest of the protocol, a room of the room list, has eight.
inline constexpr int kMaxXmlAttributes = 64;
/// Elements of a document. A room list of 2,000 rooms with ten variables each has 26,000. A data object has one for
/// each value: the largest that a server sends, a lobby's list of thousands of tables or an account with hundreds of
/// friends, holds some tens of thousands, and one at the frame's limit about 150,000.
inline constexpr qsizetype kMaxXmlElements = 131'072;
/// Attributes of a document: two for each element, as each value of a data object has its name and its type.
inline constexpr qsizetype kMaxXmlAttributesInAll = 2 * kMaxXmlElements;
/// Different names of elements and attributes in a document. The protocol has a few dozen; the reader keeps each new
/// one in a table, which costs far more than reading an element of a name it knows.
inline constexpr qsizetype kMaxXmlNames = 1'024;
/// The longest start tag, comment or other piece of markup that is always read; one longer by `kXmlPieceBytes` never
/// is. The protocol's are of some dozens of bytes. Texts are read as they come, in pieces, and have no limit but the
/// frame's. An unfinished piece of markup is read again from its start each time more of the document is handed to
/// the parser, so this is also what keeps a long one from costing the square of its length.
inline constexpr qsizetype kMaxXmlMarkupBytes = 64 * 1024;
/// The parser is handed the document in pieces of this size, and the markup still unfinished is measured after each.
inline constexpr qsizetype kXmlPieceBytes = 16 * 1024;

/// A text that the reader hands over in UTF-8.
inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

struct XmlAttribute {
    const QString* name;
    std::string_view value; ///< in UTF-8
};

/// The attributes of one start tag, valid during the call that gives them.
class XmlAttributes {
public:
    explicit XmlAttributes(std::span<const XmlAttribute> attributes) : attributes_(attributes) {}

    /// The value of the attribute; empty, and null, when there is none.
    std::string_view value(QLatin1StringView name) const;

    auto begin() const { return attributes_.begin(); }
    auto end() const { return attributes_.end(); }

private:
    std::span<const XmlAttribute> attributes_;
};

/// What a reader makes of the document. Returning false from a call stops the reading there. The names of elements
/// and attributes are the reader's, one text for each name wherever it stands, so that they take no memory of their
/// own.
class XmlHandler {
public:
    virtual bool startElement(const QString& name, const XmlAttributes& attributes) = 0;
    virtual bool endElement() = 0;
    /// Escaped text and CDATA sections alike, in UTF-8, in as many pieces as the parser finds.
    virtual void characters(std::string_view text) = 0;

protected:
    ~XmlHandler() = default;
};

enum class XmlEnd {
    Whole,   ///< The document element was read to its end; what follows it is not read.
    Stopped, ///< The handler stopped the reading.
    Refused, ///< The document is ill-formed, has a DTD, or passes a limit.
};

/// Reads a UTF-8 document, whatever encoding it declares, and hands the handler its events up to the end of its
/// document element.
XmlEnd readXmlStream(QByteArrayView document, XmlHandler& handler);

} // namespace holdem::smartfox
