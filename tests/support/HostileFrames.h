#pragma once

// Frames of shapes that cost a reader far more than their bytes unless it bounds what it reads, and the places in a
// frame where a peer may put such markup. Each frame is under the frame limit and means nothing to a client or a
// house.

#include <QString>

#include <ostream>
#include <span>

namespace holdem::hostile {

/// Markup in a system message's body.
QString inSystemBody(const QString& markup);
/// Markup in an extension response's body, beside its data object.
QString inResponseBody(const QString& markup);
/// Members of a data object, in the CDATA of a response as a server writes it.
QString inDataObject(const QString& members);
/// Members of a data object, escaped in a response's body.
QString inEscapedDataObject(const QString& members);
/// A response in the JSON form.
QString inJson(const QString& data);

/// An element with that many attributes of names of their own.
QString manyAttributes(int count);
/// Empty elements of names of their own.
QString namedElements(int count);
/// Members of a data object, numbers under keys that `key` makes of their index.
QString dataObjectValues(int count, QStringView key = u"%1");
/// Lists, each nested that deep, one after another.
QString nestedLists(int lists, int depth);

struct Frame {
    const char* name;
    QString (*text)(); ///< Made when asked for, as each is of megabytes.
};

/// The shapes that froze the window, and the house, before their readers were bounded.
std::span<const Frame> frames();

void PrintTo(const Frame& frame, std::ostream* out);

} // namespace holdem::hostile
