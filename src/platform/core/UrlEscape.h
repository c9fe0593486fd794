#pragma once

// The older percent-escaping that the operator's services use: it counts in UTF-16 units, not in UTF-8 bytes,
// and leaves "+" alone. Addresses and forms are encoded by `Http`, not with this.

#include <QString>

namespace holdem {

/// Keeps ASCII letters, digits and `@*_+-./`; any other character becomes %XX, or %uXXXX above code 255.
QString urlEscape(QStringView text);

/// Turns each %XX and %uXXXX into the character with that code; everything else stays.
QString urlUnescape(QStringView text);

} // namespace holdem
