#pragma once

#include "assetlib/Library.h"

#include <QByteArray>

#include <memory>

namespace holdem {

/// A library with these of the program's modules loaded, as the client's loader hands it to a controller.
std::shared_ptr<Library> loadedLibrary(const QStringList& modules);

/// Writes a file, and the folders on the way to it.
void writeFile(const QString& path, const QByteArray& content);
/// Builds the bundle of a module that holds nothing but its manifest, in the current data folder.
void writeModule(const QString& module, const QString& rootClass);

} // namespace holdem
