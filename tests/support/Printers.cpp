/*
 * Writes texts in quotes, bytes as the UTF-8 text they hold, and a `Value` by its kind, going down
 * into collections.
 */
#include "support/Printers.h"

#include <utility>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    PrintTo(QString::fromUtf8(bytes), out);
}

namespace holdem {

// The text 5 prints as "5" in quotes and the number as a bare 5, so a mismatch of kind shows in
// the message.
void PrintTo(const Value& value, std::ostream* out)
{
    if (!value.isPresent()) {
        *out << (value.isAbsent() ? "absent" : "null");
    } else if (value.isText()) {
        ::PrintTo(value.toText(), out);
    } else if (!value.isCollection()) {
        *out << value.toText().toStdString();
    } else {
        // Empty before the first entry and a comma after it. Both loops share it, so elements 1
        // and 2 and a field a of 3 print as [1, 2, a: 3].
        const char* separator = "";
        *out << '[';
        for (const Value& element : value.elements())
            PrintTo(element, &(*out << std::exchange(separator, ", ")));
        for (const auto& [key, field] : value.fields())
            PrintTo(field, &(*out << std::exchange(separator, ", ") << key.toStdString() << ": "));
        *out << ']';
    }
}

} // namespace holdem
