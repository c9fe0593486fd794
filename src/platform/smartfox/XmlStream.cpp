/*
 * Drives Expat over a document and passes its elements and texts to an XmlHandler, while counting
 * depth, elements, attributes and names against the limits. readXmlStream owns the parser; a
 * Stream registers itself as the user data of the callbacks and feeds the document piece by piece.
 * The outcome is recorded in finish, which also stops the parser. Once end_ is set, later element
 * and text events are dropped, and read returns that outcome.
 */
#include "platform/smartfox/XmlStream.h"

#include <expat.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace holdem::smartfox {
namespace {

/// Finds a name by its view, without a copy.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

class Stream {
public:
    Stream(XML_Parser parser, XmlHandler& handler) : parser_(parser), handler_(handler)
    {
        // Expat keeps this address for its callbacks, so a Stream must stay where it is until read
        // returns.
        XML_SetUserData(parser_, this);
        XML_SetElementHandler(parser_, &Stream::onStart, &Stream::onEnd);
        XML_SetCharacterDataHandler(parser_, &Stream::onCharacters);
        XML_SetStartDoctypeDeclHandler(parser_, &Stream::onDoctype);
    }

    XmlEnd read(QByteArrayView document)
    {
        // The test for 0 gives an empty document its one pass, in which Expat reports the missing
        // element. A document of 40,000 bytes goes in as 16,384, 16,384 and 7,232 bytes, the last
        // marked as final.
        for (qsizetype at = 0; at < document.size() || at == 0; at += kXmlPieceBytes) {
            const QByteArrayView piece = document.sliced(at).first(std::min(kXmlPieceBytes, document.size() - at));
            const bool last = at + piece.size() == document.size();
            // A stop made by finish comes back as an error too, so a document read whole can leave
            // here with end_ set to Whole. With end_ still empty, the document is ill-formed.
            if (XML_Parse(parser_, piece.data(), int(piece.size()), last) != XML_STATUS_OK)
                return end_.value_or(XmlEnd::Refused);
            // An unfinished tag that began at byte 100 leaves 65,436 bytes over after four pieces,
            // which is allowed, and 81,820 after the fifth, which is not.
            if (at + piece.size() - parsedBytes() > kMaxXmlMarkupBytes)
                return XmlEnd::Refused;
        }
        // A document that ends without its document element's end is ill-formed, which the last piece reports.
        return end_.value_or(XmlEnd::Refused);
    }

private:
    /// How far into the document the reader has gone: up to the end of the last piece of markup it has read whole.
    qint64 parsedBytes() const
    {
#if XML_MAJOR_VERSION > 2 || (XML_MAJOR_VERSION == 2 && XML_MINOR_VERSION >= 9)
        return XML_GetCurrentByteIndex64(parser_);
#else
        return XML_GetCurrentByteIndex(parser_);
#endif
    }

    static Stream& of(void* data)
    {
        return *static_cast<Stream*>(data);
    }

    static void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes)
    {
        Stream& stream = of(data);
        if (!stream.end_)
            stream.start(name, attributes);
    }

    static void XMLCALL onEnd(void* data, const XML_Char*)
    {
        Stream& stream = of(data);
        // Expat may still report the end of an empty element whose start has stopped it. Without
        // this check a refused root would then bring the depth to 0 and count as Whole.
        if (!stream.end_)
            stream.end();
    }

    static void XMLCALL onCharacters(void* data, const XML_Char* text, int length)
    {
        Stream& stream = of(data);
        if (!stream.end_)
            stream.handler_.characters(std::string_view(text, size_t(length)));
    }

    static void XMLCALL onDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int)
    {
        of(data).finish(XmlEnd::Refused);
    }

    void start(const char* name, const char* const* pairs)
    {
        qsizetype count = 0;
        while (pairs[2 * count])
            ++count;
        attributesInAll_ += count;
        if (++depth_ > kMaxXmlDepth || ++elements_ > kMaxXmlElements || count > kMaxXmlAttributes ||
            attributesInAll_ > kMaxXmlAttributesInAll)
            return finish(XmlEnd::Refused);
        // The pointers that know returns survive later insertions, since an unordered_map does not
        // move its entries when it grows.
        const QString* known = know(name);
        if (!known)
            return finish(XmlEnd::Refused);
        attributes_.clear();
        for (const char* const* pair = pairs; *pair; pair += 2) {
            const QString* attribute = know(pair[0]);
            if (!attribute)
                return finish(XmlEnd::Refused);
            attributes_.push_back({attribute, pair[1]});
        }
        if (!handler_.startElement(*known, XmlAttributes(attributes_)))
            finish(XmlEnd::Stopped);
    }

    void end()
    {
        // The handler hears the root's end before the outcome becomes Whole, so it can still turn
        // it into Stopped.
        if (!handler_.endElement())
            return finish(XmlEnd::Stopped);
        if (--depth_ == 0)
            finish(XmlEnd::Whole);
    }

    /// The text of the name; null when it is new and there is no room for another.
    const QString* know(std::string_view name)
    {
        // A name already in the table is found even when the table is full; only a new one is
        // turned away.
        if (const auto known = names_.find(name); known != names_.end())
            return &known->second;
        if (std::ssize(names_) >= kMaxXmlNames)
            return nullptr;
        return &names_.emplace(name, fromUtf8(name)).first->second;
    }

    void finish(XmlEnd end)
    {
        end_ = end;
        XML_StopParser(parser_, XML_FALSE);
    }

    XML_Parser parser_;
    XmlHandler& handler_;
    std::optional<XmlEnd> end_;
    int depth_ = 0;
    qsizetype elements_ = 0;
    qsizetype attributesInAll_ = 0;
    std::unordered_map<std::string, QString, NameHash, std::equal_to<>> names_;
    std::vector<XmlAttribute> attributes_; ///< those of the element being started, kept for the room they take
};

} // namespace

std::string_view XmlAttributes::value(QLatin1StringView name) const
{
    const auto found =
        std::ranges::find_if(attributes_, [name](const XmlAttribute& attribute) { return *attribute.name == name; });
    return found != attributes_.end() ? found->value : std::string_view();
}

XmlEnd readXmlStream(QByteArrayView document, XmlHandler& handler)
{
    // The encoding given here overrides any that the document declares.
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                              &XML_ParserFree);
    if (!parser)
        return XmlEnd::Refused;
    return Stream(parser.get(), handler).read(document);
}

} // namespace holdem::smartfox
