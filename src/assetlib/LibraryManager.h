#pragma once

#include "assetlib/Module.h"
#include "platform/core/Service.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace holdem {

class Library;

class LibraryManagerError : public std::runtime_error {
public:
    enum Code { LibraryNotFound = 1000, DuplicateLibraryName = 3002 };

    explicit LibraryManagerError(Code code);

    Code code() const { return code_; }

private:
    Code code_;
};

/// The process's libraries by name, and the registry of the classes that their modules have brought.
/// It outlives a run of the poker client. A library lives on for whoever holds it after it has left the list.
class LibraryManager : public Service<LibraryManager> {
public:
    // Both throw `LibraryManagerError` when the name is taken.
    std::shared_ptr<Library> createLibrary(const QString& name);
    void addLibrary(std::shared_ptr<Library> library);

    /// Null when there is none.
    std::shared_ptr<Library> getLibrary(const QString& name) const;
    bool contains(const QString& name) const { return getLibrary(name) != nullptr; }

    /// Throws `LibraryManagerError` when there is none. `destroy` also stops its loads and drops its files.
    void removeLibrary(const QString& name, bool destroy = false);
    /// Frees every name. The classes stay defined.
    void clearLibrary() { libraries_.clear(); }

    /// The first definition of a class serves everywhere; a later one is ignored.
    void define(const Module& module);
    std::optional<Module> definitionOf(QStringView className) const;

private:
    std::vector<std::shared_ptr<Library>> libraries_;
    std::vector<Module> definitions_;
};

} // namespace holdem
