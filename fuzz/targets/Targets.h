#pragma once

// One function for each reader of outside input. Each takes any bytes at all, and aborts when the reader breaks a
// promise. Its seeds are in the folder of its name under fuzz/corpus. They need the services `Clock` and `LocalStore`.

#include <QByteArray>

namespace holdem::fuzz {

/// The game server's byte stream, down to rooms, users, chat lines and extension data.
void frames(const QByteArray& input);
/// Extension responses, one JSON value to a line, through the answer decoders.
void answers(const QByteArray& input);
/// A text as markup, and the same text escaped.
void markup(const QByteArray& input);
/// A reply of the web back end, as each of the pages that have a parser.
void web(const QByteArray& input);

} // namespace holdem::fuzz
