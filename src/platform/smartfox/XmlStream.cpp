#include "platform/smartfox/XmlStream.h"

#include <expat.h>

#include <memory>
#include <string>
#include <unordered_set>

namespace holdem::smartfox {
namespace {

/// The parser is handed the document in pieces of this size, so that a piece of markup that grows past its limit is
/// noticed while it is read.
constexpr qsizetype kPieceBytes = 64 * 1024;

/// Finds a name by its view, without a copy.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

class Stream {
public:
    Stream(XML_Parser parser, XmlHandler& handler) : parser_(parser), handler_(handler)
    {
        XML_SetUserData(parser_, this);
        XML_SetElementHandler(parser_, &Stream::onStart, &Stream::onEnd);
        XML_SetCharacterDataHandler(parser_, &Stream::onCharacters);
        XML_SetStartDoctypeDeclHandler(parser_, &Stream::onDoctype);
    }

    XmlEnd read(QByteArrayView document)
    {
        for (qsizetype at = 0; at < document.size() || at == 0; at += kPieceBytes) {
            const QByteArrayView piece = document.sliced(at).first(std::min(kPieceBytes, document.size() - at));
            const bool last = at + piece.size() == document.size();
            if (XML_Parse(parser_, piece.data(), int(piece.size()), last) != XML_STATUS_OK)
                return end_.value_or(XmlEnd::Refused);
            if (at + piece.size() - XML_GetCurrentByteIndex(parser_) > kMaxXmlMarkupBytes)
                return XmlEnd::Refused;
        }
        // A document that ends without its document element's end is ill-formed, which the last piece reports.
        return end_.value_or(XmlEnd::Refused);
    }

private:
    static Stream& of(void* data) { return *static_cast<Stream*>(data); }

    static void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes)
    {
        Stream& stream = of(data);
        if (!stream.end_)
            stream.start(name, attributes);
    }

    static void XMLCALL onEnd(void* data, const XML_Char*)
    {
        Stream& stream = of(data);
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

    void start(const char* name, const char* const* attributes)
    {
        int count = 0;
        while (attributes[2 * count])
            ++count;
        attributesInAll_ += count;
        if (++depth_ > kMaxXmlDepth || ++elements_ > kMaxXmlElements || count > kMaxXmlAttributes ||
            attributesInAll_ > kMaxXmlAttributesInAll || !know(name))
            return finish(XmlEnd::Refused);
        for (int attribute = 0; attribute < count; ++attribute) {
            if (!know(attributes[2 * attribute]))
                return finish(XmlEnd::Refused);
        }
        if (!handler_.startElement(name, XmlAttributes(attributes)))
            finish(XmlEnd::Stopped);
    }

    void end()
    {
        if (!handler_.endElement())
            return finish(XmlEnd::Stopped);
        if (--depth_ == 0)
            finish(XmlEnd::Whole);
    }

    /// Whether the name is one of those the document may use, which it becomes if there is room.
    bool know(std::string_view name)
    {
        if (names_.find(name) != names_.end())
            return true;
        if (std::ssize(names_) >= kMaxXmlNames)
            return false;
        names_.emplace(name);
        return true;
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
    std::unordered_set<std::string, NameHash, std::equal_to<>> names_;
};

} // namespace

std::string_view XmlAttributes::value(std::string_view name) const
{
    for (const char* const* pair = pairs_; *pair; pair += 2) {
        if (name == pair[0])
            return pair[1];
    }
    return {};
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
