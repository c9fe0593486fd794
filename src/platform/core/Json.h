#pragma once

// JSON from outside. Qt's reader keeps each array and object in a block of its own, of a hundred bytes and more, so
// a document of small nested ones takes a hundred times its bytes; a document is handed to it only once a pass over its
// bytes has found it within these limits, which nothing that a server sends comes near.

#include <QByteArray>
#include <QJsonDocument>

#include <optional>

namespace holdem {

/// The deepest nesting of arrays and objects. What a server sends nests a few levels.
inline constexpr int kMaxJsonDepth = 32;
/// Arrays and objects of a document. The largest that is sent, a list of thousands of tables, has one for each.
inline constexpr qsizetype kMaxJsonCollections = 65'536;
/// Values of a document at every depth, its own among them: scalars, arrays and objects, each member of an object
/// counted once. Qt's reader builds every one before any can be left out, so this is checked first. It is room for a
/// game server's response of as many values as it may hold, and its envelope; what a web server sends as JSON, a few
/// lists of some hundreds of entries each, is far smaller.
inline constexpr qsizetype kMaxJsonValues = 131'072 + 32;

/// The document; nothing when it is ill-formed or passes a limit.
std::optional<QJsonDocument> readJson(const QByteArray& bytes);

} // namespace holdem
