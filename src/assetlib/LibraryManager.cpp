/*
 * Holds two separate lists: the libraries, found by the name they bear at that moment, and the
 * module definitions, found by root class. Libraries add definitions as their modules complete,
 * and removing a library leaves those in place.
 */
#include "assetlib/LibraryManager.h"

#include "assetlib/Library.h"

#include <algorithm>

namespace holdem {
namespace {

std::string textOf(LibraryManagerError::Code code)
{
    return code == LibraryManagerError::LibraryNotFound
               ? "The supplied library name could not be found in the LibraryManager."
               : "There is already a library with this name. Libraries stored in the LibraryManager must be unique "
                 "names.";
}

} // namespace

// The number is part of the text, as in "Error #1000: The supplied library name could not be found
// in the LibraryManager."
LibraryManagerError::LibraryManagerError(Code code)
    : std::runtime_error("Error #" + std::to_string(code) + ": " + textOf(code)), code_(code)
{
}

std::shared_ptr<Library> LibraryManager::createLibrary(const QString& name)
{
    auto library = std::make_shared<Library>(name);
    addLibrary(library);
    return library;
}

void LibraryManager::addLibrary(std::shared_ptr<Library> library)
{
    // Tested before the list is touched, so a refused library leaves it unchanged.
    if (contains(library->name()))
        throw LibraryManagerError(LibraryManagerError::DuplicateLibraryName);
    libraries_.push_back(std::move(library));
}

std::shared_ptr<Library> LibraryManager::getLibrary(const QString& name) const
{
    const auto found = std::ranges::find(libraries_, name, &Library::name);
    return found == libraries_.end() ? nullptr : *found;
}

void LibraryManager::removeLibrary(const QString& name, bool destroy)
{
    // This pointer keeps the library alive after it has left the list, so that `reset` below still
    // has an object to work on.
    const auto library = getLibrary(name);
    if (!library)
        throw LibraryManagerError(LibraryManagerError::LibraryNotFound);
    std::erase(libraries_, library);
    if (destroy)
        library->reset();
}

void LibraryManager::define(const Module& module)
{
    if (!definitionOf(module.rootClass))
        definitions_.push_back(module);
}

std::optional<Module> LibraryManager::definitionOf(QStringView className) const
{
    const auto found =
        std::ranges::find_if(definitions_, [&](const Module& one) { return one.rootClass == className; });
    // Gives out a copy, which stays valid when the list grows.
    return found == definitions_.end() ? std::nullopt : std::optional(*found);
}

} // namespace holdem
