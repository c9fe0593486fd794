/*
 * Loads groups of files through `FileLoader` objects that it owns, and answers lookups from what
 * they hold. A sequential load starts the next file from the `completed` signal of the last one; a
 * load at once starts all files and adds up their bytes on every signal. Both ways end in
 * `finish`. Each loaded module is also entered in the `LibraryManager`, where other libraries can
 * find its class.
 */
#include "assetlib/Library.h"

#include "assetlib/LibraryManager.h"

#include <algorithm>

namespace holdem {
namespace {

using Kind = FileLoader::Kind;

constexpr Milliseconds kFrame = 16ms;

ReferenceError noLoaderFor(QStringView name)
{
    return ReferenceError("ReferenceError: Error #1066: Loader for " + name.toString().toStdString() +
                          " is not defined.");
}

} // namespace

void Library::loadModulesSequential(const QStringList& modules)
{
    loadInTurn(Kind::Module, modules);
}

void Library::loadXMLS_sequential(const QStringList& addresses)
{
    loadInTurn(Kind::Text, addresses);
}

void Library::loadModules(const QStringList& modules)
{
    loadAtOnce(Kind::Module, modules);
}

void Library::loadXMLS(const QStringList& addresses)
{
    loadAtOnce(Kind::Text, addresses);
}

void Library::embedModules(const QStringList& modules)
{
    embeddedComplete_ = false;
    for (const QString& name : modules) {
        // A module without a usable manifest is left out, and `embedComplete` still follows.
        if (const auto module = Module::read(name))
            embedded_.push_back(*module);
    }
    nextFrame_.startOnce(kFrame, [this] {
        embeddedComplete_ = true;
        emit embedComplete();
    });
}

void Library::reset()
{
    // Without this stop, `embedComplete` could still arrive for modules that have just been
    // dropped. Destroying the loaders likewise discards their queued steps.
    nextFrame_.stop();
    loaders_.clear();
    embedded_.clear();
    name_.clear();
    bytesLoaded_ = bytesTotal_ = 0;
}

const Module* Library::findModule(QStringView className) const
{
    // Embedded modules are searched first, so they win over a loaded module with the same root
    // class.
    if (const auto found = std::ranges::find(embedded_, className, &Module::rootClass); found != embedded_.end())
        return &*found;
    for (const auto& loader : loaders_) {
        if (loader->module() && loader->module()->rootClass == className)
            return &*loader->module();
    }
    return nullptr;
}

bool Library::contains(QStringView className) const
{
    return std::ranges::count(embedded_, className, &Module::rootClass) > 0;
}

const Module& Library::getLoaderByType(QStringView className) const
{
    if (const Module* module = findModule(className))
        return *module;
    throw noLoaderFor(className);
}

Module Library::getDefinition(QStringView className) const
{
    // `contains` looks at the embedded modules, which `findModule` searches first, so the pointer
    // cannot be null here.
    if (contains(className))
        return *findModule(className);
    if (const auto module = LibraryManager::current().definitionOf(className))
        return *module;
    throw ReferenceError("ReferenceError: Error #1065: Variable " + className.toString().toStdString() +
                         " is not defined.");
}

const QByteArray& Library::getXML(const QString& address) const
{
    for (const auto& loader : loaders_) {
        if (loader->kind() == Kind::Text && loader->address() == address)
            return loader->text();
    }
    throw noLoaderFor(address);
}

FileLoader& Library::addLoader(Kind kind, const QString& address)
{
    // The vector holds pointers, so this reference stays valid for the lambdas when later loaders
    // make the vector grow.
    FileLoader& loader = *loaders_.emplace_back(std::make_unique<FileLoader>(kind, address));
    // Connected before the callers add their own slots. Qt calls slots in the order of connection,
    // so the class is defined and `fileComplete` is out before the next file starts or
    // `loadComplete` is sent.
    connect(&loader, &FileLoader::completed, this, [this, &loader] {
        if (loader.module())
            LibraryManager::current().define(*loader.module());
        emit fileComplete();
    });
    loader.load();
    return loader;
}

// Takes the first address off its own copy of the list and hands the rest to the next call: A, B,
// C loads A and keeps B, C for later. An empty list means that all is done, so an empty request
// sends `loadComplete` before the call returns.
void Library::loadInTurn(Kind kind, QStringList addresses)
{
    if (addresses.isEmpty())
        return finish();

    FileLoader& loader = addLoader(kind, addresses.takeFirst());
    if (kind == Kind::Module) {
        connect(&loader, &FileLoader::progressed, this,
                [this, &loader] { emit progress(loader.bytesLoaded(), loader.bytesTotal()); });
    }
    connect(&loader, &FileLoader::completed, this, [this, kind, addresses] { loadInTurn(kind, addresses); });
    connect(&loader, &FileLoader::failed, this, [this, &loader] {
        int& failures = loader.kind() == Kind::Module ? moduleFailures_ : listFailures_;
        // With two reloads allowed, the first and second failure start the file again and the
        // third gives up. The count is shared by all files of the kind, so two failures of one
        // module leave none for the next.
        if (failures++ < kMostReloads)
            loader.load();
        else
            emit loadError();
    });
}

void Library::loadAtOnce(Kind kind, const QStringList& addresses)
{
    runtimeComplete_ = false;
    for (const QString& address : addresses) {
        FileLoader& loader = addLoader(kind, address);
        if (kind == Kind::Module)
            connect(&loader, &FileLoader::progressed, this, &Library::reportSums);
        connect(&loader, &FileLoader::completed, this, &Library::reportSums);
        connect(&loader, &FileLoader::failed, this, &Library::loadError);
    }
}

// A file counts zero bytes in the total until it has been opened, so the total can grow during the
// load. With modules of 100 and 300 bytes, the first report is 100 of 100 and the second 400 of
// 400.
void Library::reportSums()
{
    bytesLoaded_ = bytesTotal_ = 0;
    for (const auto& loader : loaders_) {
        bytesLoaded_ += loader->bytesLoaded();
        bytesTotal_ += loader->bytesTotal();
    }
    // A loader marks itself complete before it signals, so the last file to end already counts
    // here.
    if (std::ranges::all_of(loaders_, &FileLoader::isComplete))
        finish();
    else
        emit progress(bytesLoaded_, bytesTotal_);
}

void Library::finish()
{
    runtimeComplete_ = true;
    emit loadComplete();
}

} // namespace holdem
