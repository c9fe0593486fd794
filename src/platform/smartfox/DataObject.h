#pragma once

// Typed values as XML: the `dataObj` of an extension message, and the `vars` of a room or a user.

#include "platform/core/Value.h"
#include "platform/smartfox/ResponseBound.h"
#include "platform/smartfox/Xml.h"

#include <QMap>

#include <optional>

namespace holdem::smartfox {

/// The key as the index of a list's element, in whatever form the collection comes: a whole number, as
/// `toExactInteger` reads it, of 0 or more and without a leading zero, so that a player named "0123" stays a name.
std::optional<qsizetype> listIndex(QStringView key);

/// `<dataObj>...</dataObj>` for a collection. Absent values are left out.
QString writeDataObject(const Value& collection);
/// The collection that a `dataObj` document in UTF-8 holds; nothing when it cannot be read. Once a response holds as
/// many values as the bound gives its command, the rest of the document is neither read nor judged.
std::optional<Value> readDataObject(QByteArrayView document, const ResponseBound& bound = {});
/// The same for a document held as text.
std::optional<Value> readDataObject(QStringView document, const ResponseBound& bound = {});

/// The variables of a room or a user, by name.
using Variables = QMap<QString, Value>;

/// `<vars>...</vars>`
QString writeVariables(const Variables& variables);
/// Sets the variable that a `var` element of that name, type and text gives, or removes it when it gives null.
void updateVariable(Variables& variables, const QString& name, QStringView type, const QString& text);
/// Sets the variables that a `vars` element gives, and removes those it gives as null.
void updateVariables(Variables& variables, const XmlElement& vars);

} // namespace holdem::smartfox
