#include "platform/smartfox/MessageReader.h"

#include "platform/core/Literals.h"
#include "platform/core/Log.h"

#include <charconv>
#include <string>
#include <unordered_map>

namespace holdem::smartfox {
namespace {

/// Where the stream stands: the document's element is at depth 1, a message's body at 2.
constexpr int kBodyDepth = 2;

/// Names of variables that share their texts, far more than a room or a user has.
constexpr qsizetype kMaxSharedNames = 256;

/// Finds a name by its view, without a copy.
struct ViewHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

class Reader final : public XmlHandler {
public:
    std::optional<XmlMessage> read(QByteArrayView document)
    {
        if (const XmlEnd end = readXmlStream(document, *this);
            end != XmlEnd::Whole && !(end == XmlEnd::Stopped && cut_))
            return std::nullopt;
        if (cut_) {
            qCWarning(logProtocol) << "a list past the bound of a message was read up to it:"
                                   << (list_ == Kind::Room ? rooms_.size() : users_.size())
                                   << (list_ == Kind::Room ? "rooms" : "users");
        }
        auto root = tree_.take();
        if (!root)
            return std::nullopt;
        return XmlMessage{std::move(*root), std::move(rooms_), std::move(users_)};
    }

    bool startElement(const QString& name, const XmlAttributes& attributes) override
    {
        attributesInAll_ += std::ranges::distance(attributes);
        if (++elements_ > kMaxMessageElements || attributesInAll_ > kMaxMessageAttributes) {
            // A zone's room list or a room's users may run past the bound, and the message is read up to it: what it
            // says besides comes before the list. The entry under way is left out with the rest.
            cut_ = list_ != Kind::None && depth_ > kBodyDepth;
            entry_.reset();
            return false;
        }
        ++depth_;
        if (entry_) {
            startInEntry(name, attributes);
            return true;
        }
        if (depth_ == 1)
            system_ = attributes.value("t"_L1) == "sys";
        else if (depth_ == kBodyDepth)
            inBody_ = system_ && name == u"body";
        else if (depth_ == kBodyDepth + 1)
            list_ = inBody_ && name == u"rmList" ? Kind::Room : inBody_ && name == u"uLs" ? Kind::User : Kind::None;
        if (const Kind kind = entryKind(name); kind != Kind::None) {
            startEntry(kind, attributes);
            return true;
        }
        return tree_.startElement(name, attributes);
    }

    bool endElement() override
    {
        const int depth = depth_--;
        if (!entry_)
            return tree_.endElement();
        const int within = depth - entryDepth_;
        if (within == 0)
            endEntry();
        else if (part_ == Part::Var && within == 2)
            endVar();
        else if (part_ != Part::None && part_ != Part::Var && within == 1)
            endPart();
        return true;
    }

    void characters(std::string_view text) override
    {
        if (!entry_)
            tree_.characters(text);
        else if (depth_ == textDepth_)
            text_ += text;
    }

private:
    enum class Kind { None, Room, User };
    /// The child of an entry that is being read.
    enum class Part { None, Name, OtherName, Vars, Var };

    /// A room or a user being read.
    struct Entry {
        Kind kind;
        int id;
        std::optional<QString> name;      ///< the text of its `n`
        std::optional<QString> otherName; ///< the text of its `name`, which a new room gives in place of `n`
        bool hasVariables = false;
        Variables variables;
    };

    /// What the element that starts here is: an entry of a list in a system message's body, one directly in the
    /// body, or none.
    Kind entryKind(const QString& name) const
    {
        const auto kindOf = [&name] { return name == u"rm" ? Kind::Room : name == u"u" ? Kind::User : Kind::None; };
        if (depth_ == kBodyDepth + 1 && inBody_)
            return kindOf();
        if (depth_ == kBodyDepth + 2 && list_ != Kind::None && kindOf() == list_)
            return list_;
        return Kind::None;
    }

    void startEntry(Kind kind, const XmlAttributes& attributes)
    {
        entry_ = Entry{.kind = kind, .id = idOf(attributes.value(kind == Kind::Room ? "id"_L1 : "i"_L1))};
        entryDepth_ = depth_;
    }

    /// The number, as `XmlElement::intAttribute` reads it; -1 when it is none. Most are plain digits, read here
    /// without a text of their own: a list gives one for each of its entries.
    static int idOf(std::string_view id)
    {
        int number = -1;
        if (const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
            error == std::errc() && end == id.data() + id.size())
            return number;
        bool ok = false;
        number = fromUtf8(id).toInt(&ok);
        return ok ? number : -1;
    }

    /// The first `n`, `name` and `vars` of an entry are read, and each `var` of those variables.
    void startInEntry(const QString& name, const XmlAttributes& attributes)
    {
        const int within = depth_ - entryDepth_;
        if (within == 1 && part_ == Part::None) {
            if (name == u"n" && !entry_->name)
                readText(Part::Name);
            else if (name == u"name" && !entry_->otherName)
                readText(Part::OtherName);
            else if (name == u"vars" && !entry_->hasVariables)
                part_ = Part::Vars;
        } else if (within == 2 && part_ == Part::Vars && name == u"var") {
            varName_ = nameText(attributes.value("n"_L1));
            varType_ = attributes.value("t"_L1);
            readText(Part::Var);
        }
    }

    /// Reads the text of the element that starts here, its children's left out, as the tree would.
    void readText(Part part)
    {
        part_ = part;
        text_.clear();
        textDepth_ = depth_;
    }

    /// The variable's name. Every variable of the same name shares one text while there is room to remember them: a
    /// list repeats the same few names in each of its entries.
    QString nameText(std::string_view name)
    {
        if (const auto known = names_.find(name); known != names_.end())
            return known->second;
        QString text = fromUtf8(name);
        if (std::ssize(names_) < kMaxSharedNames)
            names_.emplace(name, text);
        return text;
    }

    void endVar()
    {
        // Each type that a variable may have is one plain character; any other reads as a text, as an empty one does.
        const char16_t type = varType_.size() == 1 ? char16_t(static_cast<unsigned char>(varType_.front())) : 0;
        updateVariable(entry_->variables, varName_, type != 0 ? QStringView(&type, 1) : QStringView(), fromUtf8(text_));
        part_ = Part::Vars;
        textDepth_ = 0;
    }

    void endPart()
    {
        if (part_ == Part::Name)
            entry_->name = fromUtf8(text_);
        else if (part_ == Part::OtherName)
            entry_->otherName = fromUtf8(text_);
        else
            entry_->hasVariables = true;
        part_ = Part::None;
        textDepth_ = 0;
    }

    void endEntry()
    {
        Entry& entry = *entry_;
        const QString name = entry.name                 ? *entry.name
                             : entry.kind == Kind::Room ? entry.otherName.value_or(QString())
                                                        : QString();
        if (entry.kind == Kind::Room)
            rooms_.push_back({entry.id, name, std::move(entry.variables)});
        else
            users_.push_back({entry.id, name, std::move(entry.variables)});
        entry_.reset();
    }

    XmlTreeBuilder tree_;
    std::vector<Room> rooms_;
    std::vector<RoomUser> users_;
    int depth_ = 0;
    qsizetype elements_ = 0;
    qsizetype attributesInAll_ = 0;
    bool system_ = false;
    bool inBody_ = false;
    Kind list_ = Kind::None; ///< what the list open in the body holds
    bool cut_ = false;       ///< the list was read up to the bound of a message, and the rest left out

    std::optional<Entry> entry_;
    int entryDepth_ = 0;
    Part part_ = Part::None;
    int textDepth_ = 0; ///< of the element whose text is read; 0 for none
    std::string text_;  ///< in UTF-8, its room kept from one text to the next
    QString varName_;
    std::string varType_;
    std::unordered_map<std::string, QString, ViewHash, std::equal_to<>> names_;
};

} // namespace

std::optional<XmlMessage> readXmlMessage(QByteArrayView document)
{
    return Reader().read(document);
}

} // namespace holdem::smartfox
