#pragma once

// An item's art is a picture or an art module: one animated SVG file. A module is data and never brings code. The `id`
// of its root element is its class name, by which a few modules ask for one of the program's own behaviours.

#include "platform/scene/Node.h"

#include <functional>

namespace holdem {

QString artClassOf(const QByteArray& svg);

/// The drawing with its behaviour, if it has one; null when the bytes are no drawing.
std::unique_ptr<Node> makeArtModule(const QByteArray& svg);

/// False for an address that climbs out of the folder it begins with; gift files are named by the server.
bool staysInFolder(const QString& address);

/// Loads a picture or a module from the program's files, or a picture from the web. `done` gets null when there is
/// none. It is called later, never from inside this call, and not at all when `owner` ends first.
void loadItemArt(const QString& address, QObject* owner, const std::function<void(std::unique_ptr<Node>)>& done);

} // namespace holdem
