#include "platform/scene/Markup.h"

#include "platform/core/Convert.h"
#include "platform/core/Literals.h"
#include "platform/core/XmlEntities.h"
#include "platform/scene/Theme.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace holdem {
namespace {

constexpr qsizetype kLongestEntity = 10;
constexpr qsizetype kDeepestNesting = 64;
constexpr double kLargestSize = 127;
/// Past this many characters of text, tags no longer change the style: no text shows that far on, and a markup of
/// a mebibyte with a tag at every other character would otherwise take the best part of a second to read.
constexpr qsizetype kStyledReach = 65'536;
/// Nor past this many tags, each of which costs a microsecond or two to read: a mebibyte of tags with no text between
/// them would take a tenth of a second. The table's log, the most richly styled text of ours, has some thousand.
constexpr qsizetype kMostStyledTags = 4'096;
/// The attributes of a tag are read from its first characters; ours need a few dozen.
constexpr qsizetype kLongestAttributes = 1'024;

/// What "nbsp" or a character reference, "#" and a number, stands for; empty when it is neither.
QString characterReference(QStringView name)
{
    if (name == u"nbsp")
        return QString(QChar(u'\u00A0'));
    if (!name.startsWith(u'#'))
        return {};
    const bool hex = name.startsWith(u"#x", Qt::CaseInsensitive);
    const char32_t code = name.sliced(hex ? 2 : 1).toUInt(nullptr, hex ? 16 : 10);
    return code > 0 && code <= QChar::LastValidCodePoint && !QChar::isSurrogate(code) ? QString::fromUcs4(&code, 1)
                                                                                      : QString();
}

/// Appends `text` to `decoded` with its entities replaced: those of XML, "&nbsp;" and numbered references.
void decodeEntities(QStringView text, QString& decoded)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != u'&') {
            decoded += text[at];
        } else if (const XmlEntity* entity = xmlEntityAt(text.sliced(at))) {
            decoded += entity->character;
            at += entity->text.size() - 1;
        } else {
            const qsizetype length = text.mid(at + 1, kLongestEntity).indexOf(u';');
            const QString meaning = length > 0 ? characterReference(text.sliced(at + 1, length)) : QString();
            if (meaning.isEmpty()) {
                decoded += text[at];
            } else {
                decoded += meaning;
                at += length + 1;
            }
        }
    }
}

QString decodeEntities(QStringView text)
{
    QString decoded;
    decodeEntities(text, decoded);
    return decoded;
}

QHash<QString, QString> attributesOf(QStringView tag)
{
    static const QRegularExpression kAttribute(uR"re(\b(\w+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"']+)))re"_s);
    QHash<QString, QString> attributes;
    const QString subject = tag.toString();
    for (const auto& match : kAttribute.globalMatch(subject))
        attributes.insert(match.captured(1).toLower(), decodeEntities(match.capturedView(match.lastCapturedIndex())));
    return attributes;
}

void applyFont(const QHash<QString, QString>& attributes, TextStyle& style)
{
    if (attributes.contains(u"face"_s))
        style.weight = weightOfFace(attributes[u"face"_s]);
    if (const double size = toNumber(attributes[u"size"_s]); size > 0)
        style.size = std::min(size, kLargestSize);
    // The digits are one number, however few there are: "#80" is navy.
    bool isColor = false;
    const unsigned color = attributes[u"color"_s].mid(1).toUInt(&isColor, 16);
    if (isColor && attributes[u"color"_s].startsWith(u'#'))
        style.color = rgb(color);
}

class Parser {
public:
    explicit Parser(const TextStyle& base) : open_{{.format = {.style = base}}} {}

    QList<TextRun> parse(QStringView markup)
    {
        while (!markup.isEmpty()) {
            const qsizetype start = markup.indexOf(u'<');
            const qsizetype end = start < 0 ? -1 : markup.indexOf(u'>', start);
            if (end < 0) {
                append(markup);
                break;
            }
            append(markup.first(start));
            readTag(markup.sliced(start + 1, end - start - 1).trimmed());
            markup = markup.sliced(end + 1);
        }
        return runs_;
    }

private:
    struct Element {
        QString name;
        TextRun format;
    };

    void readTag(QStringView tag)
    {
        const bool closing = tag.startsWith(u'/');
        tag = tag.sliced(closing ? 1 : 0);
        const auto nameEnd = std::ranges::find_if_not(tag, [](QChar letter) { return letter.isLetterOrNumber(); });
        const QStringView name = tag.first(nameEnd - tag.begin());
        const auto is = [name](QStringView known) { return name.compare(known, Qt::CaseInsensitive) == 0; };

        if (is(u"p"))
            paragraphEnded_ = !runs_.isEmpty() && (closing || paragraphEnded_ || !runs_.last().text.endsWith(u'\n'));
        if (is(u"br"))
            append(u"\n");
        else if (length_ > kStyledReach || ++styledTags_ > kMostStyledTags)
            return;
        else if (closing)
            close(name.toString().toLower());
        else if (!tag.endsWith(u'/') && open_.size() < kDeepestNesting)
            open(name.toString().toLower(), attributesOf(tag.first(std::min(tag.size(), kLongestAttributes))));
    }

    void open(const QString& name, const QHash<QString, QString>& attributes)
    {
        TextRun format = open_.last().format;
        if (name == u"font") {
            applyFont(attributes, format.style);
        } else if (name == u"b") {
            format.style.weight = QFont::Bold;
        } else if (name == u"i") {
            format.style.italic = true;
        } else if (name == u"u") {
            format.style.underline = true;
        } else if (name == u"p") {
            static const QHash<QString, Align> kAligns{
                {u"left"_s, Align::Left}, {u"center"_s, Align::Center}, {u"right"_s, Align::Right}};
            format.style.align = kAligns.value(attributes[u"align"_s].toLower(), format.style.align);
        } else if (const QString target = attributes[u"href"_s]; name == u"a" && target.startsWith(u"event:")) {
            format.link = target.sliced(6);
        }
        open_.append({name, format});
    }

    void close(const QString& name)
    {
        for (qsizetype depth = open_.size() - 1; depth > 0; --depth) {
            if (open_[depth].name == name) {
                open_.resize(depth);
                return;
            }
        }
    }

    /// Appends the text of `markup`, which holds no tag.
    void append(QStringView markup)
    {
        if (markup.isEmpty())
            return;
        if (std::exchange(paragraphEnded_, false))
            runs_.last().text += u'\n';
        const TextRun& format = open_.last().format;
        if (runs_.isEmpty() || runs_.last().style != format.style || runs_.last().link != format.link)
            runs_.append(format);
        QString& text = runs_.last().text;
        const qsizetype before = text.size();
        decodeEntities(markup, text);
        length_ += text.size() - before;
    }

    QList<Element> open_;
    QList<TextRun> runs_;
    bool paragraphEnded_ = false; ///< its line break is written only if more text follows
    qsizetype length_ = 0;        ///< of the text so far
    qsizetype styledTags_ = 0;    ///< tags read so far, but for line breaks
};

} // namespace

QList<TextRun> parseMarkup(QStringView markup, const TextStyle& base)
{
    return Parser(base).parse(markup);
}

QString escapeMarkup(const QString& text)
{
    return text.toHtmlEscaped().replace(u'\'', u"&apos;"_s);
}

} // namespace holdem
