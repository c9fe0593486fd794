#include "platform/smartfox/DataObject.h"

#include "platform/core/Literals.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <span>

namespace holdem::smartfox {
namespace {

/// Fields of one collection. Looking one up takes time in proportion to their number, so a peer must not be free to
/// choose it.
constexpr size_t kMaxFields = 1024;

/// Keys of a document that share their texts, a few more than a collection may have.
constexpr qsizetype kMaxSharedKeys = 2 * kMaxFields;

/// How many elements a list may leave out beyond those it gives. A larger index counts as a name, so that a short
/// frame cannot ask for a huge list.
constexpr qsizetype kMaxGaps = 32;

using TextWriter = QString (*)(QStringView);

constexpr QStringView kReturnEntity = u"&#13;";

/// The key of a response's element 0, which names its command.
constexpr QStringView kCommandKey = u"0";

/// A reader would turn a bare carriage return into a line feed.
QString escapeValue(QStringView text)
{
    return escapeXml(text).replace(QChar(u'\r'), kReturnEntity.toString());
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

Value readNumber(QStringView text)
{
    if (const auto whole = toExactInteger(text))
        return *whole;
    return toNumber(text);
}

Value readVar(QStringView type, const QString& text)
{
    if (type == u"x")
        return nullptr;
    if (type == u"b")
        return text == u"1";
    return type == u"n" ? readNumber(text) : Value(text);
}

struct Member {
    QString key;
    Value value;
    std::optional<qsizetype> index; ///< the key's `listIndex`
};

/// The collection of those members, out of `childCount` child elements in all. A key that reads as an index within
/// reach of that count puts an element in the list; any other names a field. A repeated key keeps the place of its
/// first member and the value of its last. Each member is placed in constant time.
std::optional<Value> collect(std::span<Member> members, qsizetype childCount)
{
    const qsizetype indexLimit = 2 * childCount + kMaxGaps;
    const auto isElement = [indexLimit](const Member& member) { return member.index && *member.index < indexLimit; };
    const auto named = std::min(members.size() - size_t(std::ranges::count_if(members, isElement)), kMaxFields);
    std::vector<Value> elements;
    std::vector<Value::Field> fields;
    fields.reserve(named);
    // Each field's place, counted from 1. The keys' texts stay where they are as the fields that hold them move.
    QHash<QStringView, size_t> places;
    places.reserve(qsizetype(named));
    for (Member& member : members) {
        if (isElement(member)) {
            if (*member.index >= std::ssize(elements))
                elements.resize(*member.index + 1);
            elements[*member.index] = std::move(member.value);
        } else if (size_t& place = places[member.key]; place > 0) {
            fields[place - 1].second = std::move(member.value);
        } else {
            if (fields.size() >= kMaxFields)
                return std::nullopt;
            fields.emplace_back(std::move(member.key), std::move(member.value));
            place = fields.size();
        }
    }
    return Value::collection(std::move(elements), std::move(fields));
}

/// The value of a member at `depth`, as `read` reads it. Element 0 of a response names its command, which the budget
/// learns from it; an object there names none, and what it holds is counted as for a command named by an empty text.
template <typename Read>
std::optional<Value> readMember(ValueBudget& budget, int depth, QStringView key, bool nested, Read read)
{
    const bool namesCommand = depth == 1 && key == kCommandKey;
    if (namesCommand && nested)
        budget.setCommand({});
    auto value = read();
    if (value && namesCommand)
        budget.setCommand(value->toText());
    return value;
}

/// Reads a data object from the XML reader's stream straight into values. No element tree is built: one of many small
/// elements takes many times its bytes, and returns them to the heap in pieces too small to give back.
class StreamReader final : public XmlHandler {
public:
    explicit StreamReader(const ResponseBound& bound) : budget_(bound) {}

    std::optional<Value> read(QByteArrayView document)
    {
        const XmlEnd end = readXmlStream(document, *this);
        if (refused_ || budget_.overflowed() || end == XmlEnd::Refused)
            return std::nullopt;
        // Where the bound stopped the reading, the elements still open end as they stand.
        while (!open_.empty()) {
            if (!close())
                return std::nullopt;
        }
        return std::move(read_);
    }

    bool startElement(const QString& name, const XmlAttributes& attributes) override
    {
        if (open_.empty()) {
            refused_ = name != u"dataObj";
            open_.push_back({.kind = Kind::Collection});
            return !refused_;
        }
        // Every element takes its room, a value or not, so that no part of a document is read past the bound.
        if (!budget_.take())
            return false;
        Open& parent = open_.back();
        const bool nested = name == u"obj";
        if (parent.kind != Kind::Collection || !(nested || name == u"var")) {
            // Counted among the children, as any element is, and its text is not read.
            parent.children += parent.kind == Kind::Collection;
            open_.push_back({.kind = Kind::Other});
            return true;
        }
        ++parent.children;
        Open member{.kind = nested ? Kind::Collection : Kind::Var,
                    .key = fromUtf8(attributes.value(nested ? "o"_L1 : "n"_L1)),
                    .type = fromUtf8(attributes.value("t"_L1))};
        member.index = listIndex(member.key);
        if (!member.index && ++parent.names > kMaxFields)
            return refuse();
        if (nested && namesCommand(member))
            budget_.setCommand({});
        open_.push_back(std::move(member));
        return true;
    }

    bool endElement() override { return close() || refuse(); }

    void characters(std::string_view piece) override
    {
        if (open_.back().kind == Kind::Var)
            open_.back().text += fromUtf8(piece);
    }

private:
    enum class Kind { Collection, Var, Other };

    /// An element that is being read.
    struct Open {
        Kind kind;
        QString key;
        std::optional<qsizetype> index; ///< the key's `listIndex`
        QString type;
        QString text;
        std::vector<Member> members;
        qsizetype children = 0;
        size_t names = 0; ///< members whose key can only name a field
    };

    /// Whether the member, in the collection that is open, is element 0 of the response, which names its command.
    bool namesCommand(const Open& member) const { return open_.size() == 1 && member.key == kCommandKey; }

    /// Ends the innermost open element, and puts its value in the collection around it; false when the collection
    /// cannot be read.
    bool close()
    {
        Open element = std::move(open_.back());
        open_.pop_back();
        if (element.kind == Kind::Other)
            return true;
        std::optional<Value> value = element.kind == Kind::Var ? readVar(element.type, element.text)
                                                               : collect(element.members, element.children);
        if (!value)
            return false;
        if (open_.empty()) {
            read_ = std::move(value);
            return true;
        }
        if (namesCommand(element))
            budget_.setCommand(value->toText());
        open_.back().members.push_back({std::move(element.key), std::move(*value), element.index});
        return true;
    }

    bool refuse()
    {
        refused_ = true;
        return false;
    }

    ValueBudget budget_;
    std::vector<Open> open_;
    std::optional<Value> read_;
    bool refused_ = false; ///< The document can be read no further, or holds more than a collection may.
};

/// Reads a data object in the form that the server and this client write, in one pass over its UTF-8 bytes:
/// `<var n='…' t='…'>text</var>` and `<obj t='…' o='…'>…</obj>`, attributes in either quotes, and the entities that
/// escaping writes. It gives up on anything else (a comment, CDATA, a character that XML would normalise or refuse,
/// nesting near the limit), and the XML reader reads that document instead. An account refresh is one such object of
/// hundreds of members, and the XML reader takes several times as long over it.
class QuickReader {
public:
    QuickReader(QByteArrayView document, const ResponseBound& bound) : rest_(document), budget_(bound) {}

    /// Whether the document, as far as it was read, is in this reader's form but holds more than a response may.
    /// The XML reader would find the same.
    bool refused() const { return refused_; }

    std::optional<Value> read()
    {
        if (!take("<dataObj>"))
            return std::nullopt;
        auto collection = readMembers(1);
        if (!collection || (!stopped_ && (!take("</dataObj>") || !rest_.isEmpty())))
            return std::nullopt;
        return collection;
    }

private:
    /// The attributes of a member's start tag.
    struct Attributes {
        QString n, o;
        /// `typeCharacter_` where the type is one plain character, as it nearly always is, else `type_`.
        QStringView t;
        bool typed = false;
    };

    /// The longest number that is read without a text of its own: a double's shortest exact form is 24 characters.
    static constexpr qsizetype kShortNumber = 64;

    std::optional<Value> readMembers(int depth)
    {
        if (depth >= kMaxXmlDepth)
            return std::nullopt;
        // The members of every open collection are kept one after another, so that no collection takes room of its own
        // for them.
        const size_t first = members_.size();
        size_t names = 0;
        while (!opensWith("</")) {
            const bool nested = take("<obj");
            if (!nested && !take("<var"))
                return std::nullopt;
            auto attributes = readAttributes();
            if (!attributes || !(opensWith(">") || opensWith("/>")))
                return std::nullopt;
            // Counted once its start tag is whole, where the XML reader counts it.
            stopped_ = !budget_.take();
            if (budget_.overflowed())
                return refuse();
            if (stopped_)
                break;
            QString key = std::move(nested ? attributes->o : attributes->n);
            const auto index = listIndex(key);
            if (!index && ++names > kMaxFields)
                return refuse();
            auto value = readMember(budget_, depth, key, nested,
                                    [&] { return nested ? readObject(depth) : readVar(attributes->t); });
            if (!value)
                return std::nullopt;
            members_.emplace_back(std::move(key), std::move(*value), index);
            if (stopped_)
                break;
        }
        const std::span members = std::span(members_).subspan(first);
        auto collection = collect(members, std::ssize(members));
        members_.resize(first);
        return collection ? collection : refuse();
    }

    std::nullopt_t refuse()
    {
        refused_ = true;
        return std::nullopt;
    }

    std::optional<Value> readObject(int depth)
    {
        if (take("/>"))
            return Value::object();
        if (!take(">"))
            return std::nullopt;
        auto collection = readMembers(depth + 1);
        return collection && (stopped_ || take("</obj>")) ? collection : std::nullopt;
    }

    std::optional<Value> readVar(QStringView type)
    {
        if (take("/>"))
            return smartfox::readVar(type, {});
        if (!take(">"))
            return std::nullopt;
        const qsizetype end = std::max<qsizetype>(rest_.indexOf('<'), 0);
        const QByteArrayView raw = rest_.first(end);
        rest_ = rest_.sliced(end);
        if (!take("</var>"))
            return std::nullopt;
        // Most values are numbers, which need neither an entity nor a text of their own.
        if (type == u"n" && raw.size() <= kShortNumber && std::ranges::all_of(raw, isPlainAscii)) {
            std::array<char16_t, kShortNumber> wide{};
            std::ranges::copy(raw, wide.begin());
            return readNumber(QStringView(wide.data(), raw.size()));
        }
        const auto text = resolve(raw, false);
        return text ? std::optional(smartfox::readVar(type, *text)) : std::nullopt;
    }

    /// `name='value'` pairs, each after a space, up to the end of the tag.
    std::optional<Attributes> readAttributes()
    {
        Attributes attributes;
        while (take(" ")) {
            while (take(" ")) {
            }
            if (opensWith(">") || opensWith("/"))
                break;
            const bool type = take("t=");
            QString* value = type ? &type_ : take("n=") ? &attributes.n : take("o=") ? &attributes.o : nullptr;
            const char quote = rest_.isEmpty() ? '\0' : rest_.front();
            // A value is short, and looked for here rather than by a call for each.
            const auto* end =
                quote == '\'' || quote == '"' ? std::find(rest_.begin() + 1, rest_.end(), quote) : rest_.end();
            // A repeated attribute is an error that the XML reader reports.
            if (!value || end == rest_.end() || (type ? std::exchange(attributes.typed, true) : !value->isNull()))
                return std::nullopt;
            const QByteArrayView raw(rest_.begin() + 1, end);
            rest_ = rest_.sliced(raw.size() + 2);
            if (type && raw.size() == 1 && isPlainAscii(raw.front())) {
                typeCharacter_ = char16_t(raw.front());
                attributes.t = QStringView(&typeCharacter_, 1);
                continue;
            }
            const auto text = type ? resolve(raw, true) : keyText(raw);
            if (!text)
                return std::nullopt;
            *value = text->isNull() ? u""_s : *text;
            if (type)
                attributes.t = type_;
        }
        return attributes;
    }

    /// The key's text. Every key of the same markup shares one text while there is room to remember them: a lobby's
    /// list repeats the same few names in each of its thousands of entries.
    std::optional<QString> keyText(QByteArrayView raw)
    {
        if (const auto known = keys_.constFind(raw); known != keys_.cend())
            return *known;
        auto text = resolve(raw, true);
        if (text && keys_.size() < kMaxSharedKeys)
            keys_.insert(raw, *text);
        return text;
    }

    /// A character that stands for itself in a text.
    static bool isPlainAscii(char character)
    {
        const auto code = static_cast<unsigned char>(character);
        return code >= 0x20 && code < 0x7F && code != '&' && code != '<' && code != '>';
    }

    /// The entity that the raw text starts with, which is all ASCII.
    static const XmlEntity* entityAt(QByteArrayView raw, qsizetype& length)
    {
        constexpr auto textSize = [](const XmlEntity& entity) { return entity.text.size(); };
        constexpr qsizetype longest =
            std::max(kReturnEntity.size(), textSize(std::ranges::max(kXmlEntities, {}, textSize)));
        std::array<char16_t, longest> wide{};
        const qsizetype size = std::min(raw.size(), longest);
        std::ranges::copy(raw.first(size), wide.begin());
        const QStringView tail(wide.data(), size);
        if (tail.startsWith(kReturnEntity)) {
            length = kReturnEntity.size();
            return nullptr;
        }
        const XmlEntity* entity = xmlEntityAt(tail);
        length = entity ? entity->text.size() : 0;
        return entity;
    }

    /// The raw text with its entities resolved; nothing for what only the XML reader may judge. The stretches between
    /// entities are copied whole.
    static std::optional<QString> resolve(QByteArrayView raw, bool inAttribute)
    {
        QString plain;
        qsizetype copied = 0;
        bool wide = false; ///< Whether there are bytes of characters beyond ASCII, which must be well-formed UTF-8.
        for (qsizetype at = 0; at < raw.size(); ++at) {
            const auto code = static_cast<unsigned char>(raw[at]);
            if (code == '&') {
                qsizetype length = 0;
                const XmlEntity* entity = entityAt(raw.sliced(at), length);
                if (length == 0)
                    return std::nullopt;
                plain += QString::fromUtf8(raw.sliced(copied, at - copied));
                plain += entity ? entity->character : QChar(u'\r');
                at += length - 1;
                copied = at + 1;
            } else if (code < 0x20 ? inAttribute || (code != '\t' && code != '\n') : code == '<' || code == '>') {
                return std::nullopt;
            } else if (code >= 0x80) {
                // U+FFFE and U+FFFF, which XML refuses.
                if (code == 0xEF && raw.sliced(at).startsWith("\xEF\xBF") && raw.size() > at + 2 &&
                    static_cast<unsigned char>(raw[at + 2]) >= 0xBE)
                    return std::nullopt;
                wide = true;
            }
        }
        if (wide && !raw.isValidUtf8())
            return std::nullopt;
        if (copied == 0)
            return QString::fromUtf8(raw);
        return plain += QString::fromUtf8(raw.sliced(copied));
    }

    /// Whether the rest opens with that markup. Compared here, where it can be inlined: it is asked for every few
    /// characters.
    bool opensWith(std::string_view opening) const
    {
        return rest_.size() >= std::ssize(opening) && std::equal(opening.begin(), opening.end(), rest_.begin());
    }

    bool take(std::string_view opening)
    {
        if (!opensWith(opening))
            return false;
        rest_ = rest_.sliced(std::ssize(opening));
        return true;
    }

    QByteArrayView rest_;
    QString type_; ///< the type of the member being read, where it is not one plain character
    char16_t typeCharacter_ = 0;
    QHash<QByteArrayView, QString> keys_; ///< the texts of keys, by their markup in the document
    std::vector<Member> members_;
    ValueBudget budget_;
    bool stopped_ = false; ///< The bound is reached, and the rest of the document is not read.
    bool refused_ = false;
};

} // namespace

std::optional<qsizetype> listIndex(QStringView key)
{
    // Most keys are names, which their first character tells: asked for each of hundreds of thousands of members.
    const QChar first = key.isEmpty() ? QChar() : key.front();
    if (!(first.isDigit() || first == u'-' || first.isSpace()))
        return std::nullopt;
    const auto index = toExactInteger(key);
    if (!index || *index < 0 || (key.size() > 1 && key.startsWith(u'0')))
        return std::nullopt;
    return index;
}

QString writeDataObject(const Value& collection)
{
    QString out = u"<dataObj>"_s;
    writeMembers(out, collection);
    return out += u"</dataObj>";
}

std::optional<Value> readDataObject(QByteArrayView document, const ResponseBound& bound)
{
    QuickReader quick(document, bound);
    if (auto read = quick.read(); read || quick.refused())
        return read;
    return StreamReader(bound).read(document);
}

std::optional<Value> readDataObject(QStringView document, const ResponseBound& bound)
{
    return readDataObject(document.toUtf8(), bound);
}

QString writeVariables(const Variables& variables)
{
    QString out = u"<vars>"_s;
    for (const auto& [name, value] : variables.asKeyValueRange())
        out += writeVar(name, value, cdata);
    return out += u"</vars>";
}

void updateVariable(Variables& variables, const QString& name, QStringView type, const QString& text)
{
    if (const Value value = readVar(type, text); value.isPresent())
        variables.insert(name, value);
    else
        variables.remove(name);
}

void updateVariables(Variables& variables, const XmlElement& vars)
{
    for (const XmlElement& var : vars.children)
        updateVariable(variables, var.attribute("n"), var.attribute("t"), var.text);
}

} // namespace holdem::smartfox
