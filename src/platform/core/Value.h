#pragma once

#include "platform/core/Convert.h"

#include <QStringList>

#include <concepts>
#include <initializer_list>
#include <limits>
#include <memory>
#include <span>
#include <utility>
#include <variant>
#include <vector>

class QJsonValue;

namespace holdem {

/// A loosely typed value as peers send it: absent, null, a flag, a number, a text, or a collection that has both
/// indexed elements and named fields. Reading what is not there gives an absent value, so a decoder never faults.
/// Copies are cheap and independent.
class Value {
public:
    enum class Kind { Absent, Null, Flag, Number, Text, Collection };
    using Field = std::pair<QString, Value>;

    Value() = default;
    Value(std::nullptr_t) : data_(nullptr) {}
    Value(std::same_as<bool> auto flag) : data_(flag) {}
    /// A whole number keeps all its 64 bits.
    template <std::integral Whole>
    requires(!std::same_as<Whole, bool>) Value(Whole number) : data_(static_cast<qint64>(number)) {}
    Value(double number) : data_(number) {}
    Value(QString text) : data_(std::move(text)) {}
    Value(const char* text) : data_(QString::fromUtf8(text)) {}

    static Value list(std::vector<Value> elements = {});
    static Value object(std::initializer_list<Field> fields = {});
    /// A collection of those elements and fields, which the caller gives distinct keys.
    static Value collection(std::vector<Value> elements, std::vector<Field> fields);
    static Value fromJson(const QJsonValue& json);
    /// Builds no more than `left` values below the one it returns, depth first in the order of the document, and an
    /// object's members in the order of their keys, and takes those it builds from `left`; the rest is left out.
    static Value fromJson(const QJsonValue& json, qsizetype& left);
    /// Absent when the bytes are not a JSON object or array, or pass a limit of `readJson`. Builds no more than `most`
    /// values below the one it returns, as `fromJson` does.
    static Value parseJson(const QByteArray& bytes, qsizetype most = std::numeric_limits<qsizetype>::max());

    Kind kind() const;
    bool isAbsent() const { return kind() == Kind::Absent; }
    /// Neither absent nor null.
    bool isPresent() const { return kind() > Kind::Null; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isCollection() const { return kind() == Kind::Collection; }

    /// Null and the empty text are 0; absent, a collection and a text that is no number are not-a-number.
    double toNumber() const;
    /// The number cut and wrapped to 32 bits; 0 when there is no number.
    int toWhole() const { return holdem::toWhole(toNumber()); }
    /// A number in full, a flag as "true" or "false", a list joined by ","; absent and null give a null QString.
    QString toText() const;
    /// False for absent, null, false, 0, not-a-number and the empty text. The text "0" is true.
    bool toFlag() const;
    /// Each element as text.
    QStringList toTexts() const;

    /// The number of indexed elements; 0 for anything but a collection.
    qsizetype size() const { return std::ssize(elements()); }
    std::span<const Value> elements() const;
    /// The named fields, in the order they were set.
    std::span<const Field> fields() const;
    const Value& operator[](std::integral auto index) const { return element(static_cast<qsizetype>(index)); }
    const Value& operator[](QAnyStringView key) const;

    // Each of these first turns anything but a collection into an empty one.
    Value& append(Value element);
    /// Elements skipped on the way to `index` are absent. The caller bounds an index that comes from outside.
    Value& setElement(qsizetype index, Value element);
    /// Replaces or adds the field. Takes time in proportion to the number of fields.
    Value& set(const QString& key, Value value);

    /// Same kind and same content; the order of fields does not count.
    bool operator==(const Value& other) const;

private:
    struct Collection;

    const Value& element(qsizetype index) const;
    Collection& ownCollection();

    std::variant<std::monostate, std::nullptr_t, bool, qint64, double, QString, std::shared_ptr<Collection>> data_;
};

} // namespace holdem
