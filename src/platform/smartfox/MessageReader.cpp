#include "platform/smartfox/MessageReader.h"

#include "platform/core/Literals.h"

namespace holdem::smartfox {
namespace {

/// Where the stream stands: the document's element is at depth 1, a message's body at 2.
constexpr int kBodyDepth = 2;

class Reader final : public XmlHandler {
public:
    std::optional<XmlMessage> read(QByteArrayView document)
    {
        if (readXmlStream(document, *this) != XmlEnd::Whole)
            return std::nullopt;
        auto root = tree_.take();
        if (!root)
            return std::nullopt;
        return XmlMessage{std::move(*root), std::move(rooms_), std::move(users_)};
    }

    bool startElement(const QString& name, const XmlAttributes& attributes) override
    {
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
            text_ += fromUtf8(text);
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
        const QString id = fromUtf8(attributes.value(kind == Kind::Room ? "id"_L1 : "i"_L1));
        bool ok = false;
        const int number = id.toInt(&ok);
        entry_ = Entry{.kind = kind, .id = ok ? number : -1};
        entryDepth_ = depth_;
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
            varName_ = fromUtf8(attributes.value("n"_L1));
            varType_ = fromUtf8(attributes.value("t"_L1));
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

    void endVar()
    {
        updateVariable(entry_->variables, varName_, varType_, text_);
        part_ = Part::Vars;
        textDepth_ = 0;
    }

    void endPart()
    {
        if (part_ == Part::Name)
            entry_->name = text_;
        else if (part_ == Part::OtherName)
            entry_->otherName = text_;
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
    bool system_ = false;
    bool inBody_ = false;
    Kind list_ = Kind::None; ///< what the list open in the body holds

    std::optional<Entry> entry_;
    int entryDepth_ = 0;
    Part part_ = Part::None;
    int textDepth_ = 0; ///< of the element whose text is read; 0 for none
    QString text_;
    QString varName_;
    QString varType_;
};

} // namespace

std::optional<XmlMessage> readXmlMessage(QByteArrayView document)
{
    return Reader().read(document);
}

} // namespace holdem::smartfox
