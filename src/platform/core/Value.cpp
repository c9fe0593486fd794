/*
 * Builds, reads and changes loosely typed values held in one variant. Scalars sit in the variant
 * itself, while elements and fields sit in a shared `Collection`, so copying a value copies a
 * pointer. The writers reach that collection through `ownCollection`, which makes it unshared
 * first; the readers go through `elements` and `fields`, which give empty spans for anything else.
 * Failed lookups return a reference to one constant absent value, so lookups can be chained
 * without checks.
 */
#include "platform/core/Value.h"

#include "platform/core/Json.h"
#include "platform/core/Literals.h"
#include "platform/core/Overloaded.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <cmath>

namespace holdem {
namespace {

const Value kAbsent;

} // namespace

// Copies of a value may point at the same instance, so change it only through `ownCollection`.
struct Value::Collection {
    std::vector<Value> elements;
    std::vector<Field> fields;
};

Value Value::list(std::vector<Value> elements)
{
    // Asking for the collection makes one even when `elements` is empty, so an empty list is still
    // a collection and not absent.
    Value value;
    value.ownCollection().elements = std::move(elements);
    return value;
}

Value Value::object(std::initializer_list<Field> fields)
{
    Value value;
    value.ownCollection().fields = fields;
    return value;
}

Value Value::collection(std::vector<Value> elements, std::vector<Field> fields)
{
    Value value;
    Collection& collection = value.ownCollection();
    collection.elements = std::move(elements);
    collection.fields = std::move(fields);
    return value;
}

Value Value::fromJson(const QJsonValue& json)
{
    qsizetype left = std::numeric_limits<qsizetype>::max();
    return fromJson(json, left);
}

// `left` is one budget for the whole tree, passed by reference through the recursion. With `left`
// at 2, [[1,2],3] becomes [[1]]: the inner array takes one, its 1 takes the other, and both loops
// stop.
Value Value::fromJson(const QJsonValue& json, qsizetype& left)
{
    switch (json.type()) {
    case QJsonValue::Null:
        return nullptr;
    case QJsonValue::Bool:
        return json.toBool();
    case QJsonValue::Double:
        return json.toDouble();
    case QJsonValue::String:
        return json.toString();
    case QJsonValue::Array: {
        const QJsonArray array = json.toArray();
        std::vector<Value> elements;
        // Bounded by the budget too, so a huge array reserves no room for elements that will not
        // be built.
        elements.reserve(std::min(array.size(), left));
        for (qsizetype index = 0; index < array.size() && left > 0; ++index) {
            // Paid before descending; otherwise the child could spend the last of the budget and
            // this would take it below zero.
            --left;
            elements.push_back(fromJson(array.at(index), left));
        }
        return list(std::move(elements));
    }
    case QJsonValue::Object: {
        Value value = object();
        const QJsonObject members = json.toObject();
        for (auto member = members.begin(); member != members.end() && left > 0; ++member) {
            --left;
            // Appended without the search that `set` makes, since the keys of a QJsonObject are
            // unique already.
            value.ownCollection().fields.emplace_back(member.key(), fromJson(member.value(), left));
        }
        return value;
    }
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

Value Value::parseJson(const QByteArray& bytes, qsizetype most)
{
    const auto document = readJson(bytes);
    if (!document)
        return {};
    return fromJson(document->isArray() ? QJsonValue(document->array()) : QJsonValue(document->object()), most);
}

Value::Kind Value::kind() const
{
    using enum Kind;
    // Indexed by the variant's alternative, so it must follow the order of the types in `data_`.
    // qint64 and double are both Number.
    static constexpr std::array kKinds{Absent, Null, Flag, Number, Number, Text, Collection};
    return kKinds[data_.index()];
}

double Value::toNumber() const
{
    return std::visit(Overloaded{
                          [](std::nullptr_t) { return 0.0; },
                          [](bool flag) { return flag ? 1.0 : 0.0; },
                          [](qint64 number) { return static_cast<double>(number); },
                          [](double number) { return number; },
                          [](const QString& text) { return holdem::toNumber(text); },
                          [](const auto&) { return kNaN; },
                      },
                      data_);
}

QString Value::toText() const
{
    // Null takes the last, generic case: an exact match beats the conversion from nullptr to
    // shared_ptr. A collection's fields do not show, and nested lists flatten: ["a",["b","c"]]
    // gives "a,b,c".
    return std::visit(Overloaded{
                          [](bool flag) { return flag ? u"true"_s : u"false"_s; },
                          [](qint64 number) { return QString::number(number); },
                          [](double number) { return numberText(number); },
                          [](const QString& text) { return text; },
                          [this](const std::shared_ptr<Collection>&) { return toTexts().join(u','); },
                          [](const auto&) { return QString(); },
                      },
                      data_);
}

bool Value::toFlag() const
{
    // Texts are settled before the number is looked at, or "0" would count as false.
    if (const auto* text = std::get_if<QString>(&data_))
        return !text->isEmpty();
    const double number = toNumber();
    return isCollection() || (number != 0 && !std::isnan(number));
}

QStringList Value::toTexts() const
{
    QStringList texts;
    texts.reserve(size());
    for (const Value& element : elements())
        texts.append(element.toText());
    return texts;
}

std::span<const Value> Value::elements() const
{
    const auto* collection = std::get_if<std::shared_ptr<Collection>>(&data_);
    // A moved-from collection still holds the pointer alternative, but a null one; it reads as
    // empty.
    return collection && *collection ? std::span<const Value>((*collection)->elements) : std::span<const Value>();
}

std::span<const Value::Field> Value::fields() const
{
    const auto* collection = std::get_if<std::shared_ptr<Collection>>(&data_);
    return collection && *collection ? std::span<const Field>((*collection)->fields) : std::span<const Field>();
}

const Value& Value::element(qsizetype index) const
{
    return index >= 0 && index < size() ? elements()[index] : kAbsent;
}

const Value& Value::operator[](QAnyStringView key) const
{
    for (const auto& [name, value] : fields()) {
        if (key == QAnyStringView(name))
            return value;
    }
    return kAbsent;
}

Value& Value::append(Value element)
{
    ownCollection().elements.push_back(std::move(element));
    return *this;
}

Value& Value::setElement(qsizetype index, Value element)
{
    std::vector<Value>& elements = ownCollection().elements;
    // Growing from 1 element to reach index 3 makes 4, with 1 and 2 left absent.
    if (index >= std::ssize(elements))
        elements.resize(index + 1);
    elements[index] = std::move(element);
    return *this;
}

Value& Value::set(const QString& key, Value value)
{
    std::vector<Field>& fields = ownCollection().fields;
    if (const auto field = std::ranges::find(fields, key, &Field::first); field != fields.end())
        field->second = std::move(value);
    else
        fields.emplace_back(key, std::move(value));
    return *this;
}

bool Value::operator==(const Value& other) const
{
    if (kind() != other.kind())
        return false;
    // Scalars compare by their text, so a qint64 and a double are equal when they print alike.
    if (!isCollection())
        return toText() == other.toText();
    return std::ranges::equal(elements(), other.elements()) && fields().size() == other.fields().size() &&
           std::ranges::all_of(fields(), [&other](const Field& field) { return other[field.first] == field.second; });
}

Value::Collection& Value::ownCollection()
{
    auto* shared = std::get_if<std::shared_ptr<Collection>>(&data_);
    // A scalar is dropped here, and a moved-from null pointer is replaced.
    if (!shared || !*shared)
        return *data_.emplace<std::shared_ptr<Collection>>(std::make_shared<Collection>());
    // Copies on write, one level deep: nested collections stay shared until they are written to
    // themselves. This also lets a value be appended to itself without forming a cycle, as the
    // argument keeps the old collection.
    if (shared->use_count() > 1)
        *shared = std::make_shared<Collection>(**shared);
    return **shared;
}

} // namespace holdem
