#pragma once

// Putting outside texts into addresses and request bodies, so that they cannot change what is asked for.

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace holdem {

/// Form variables, in the order in which they are sent.
using Form = std::vector<std::pair<QString, QString>>;

/// "a=1&b=2", with everything but letters, digits and "-._~" percent-encoded as UTF-8.
QByteArray encodeForm(const Form& form);

/// The text as exactly one segment of a path. "." and "..", which no encoding disarms, become "_".
QString pathSegment(const QString& text);

} // namespace holdem
