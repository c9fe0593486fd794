#pragma once

#include "assetlib/FileLoader.h"
#include "assetlib/Module.h"
#include "platform/core/Timer.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace holdem {

/// A library was asked for something that it has not loaded.
struct ReferenceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A named group of modules or of XML lists that is loaded as one unit and afterwards answers lookups.
/// Connect to its signals, then start one load. Libraries are made by the `LibraryManager`.
class Library : public QObject {
    Q_OBJECT

public:
    /// How often a sequential load tries a file again: in all, over the library's whole life, per kind of file.
    static constexpr int kMostReloads = 2;

    explicit Library(QString name) : name_(std::move(name)) {}

    const QString& name() const { return name_; }

    // One file after another, with reloads. `progress` tells of the current module alone, and not of lists.
    void loadModulesSequential(const QStringList& modules);
    void loadXMLS_sequential(const QStringList& addresses);

    // All at once, without reloads. `progress` and the byte counts are sums over the files.
    void loadModules(const QStringList& modules);
    void loadXMLS(const QStringList& addresses);

    /// Takes in modules that are compiled into the program; `embedComplete` follows one frame later.
    void embedModules(const QStringList& modules);
    /// Stops every load and forgets the files and the name.
    void reset();

    qint64 bytesLoaded() const { return bytesLoaded_; }
    qint64 bytesTotal() const { return bytesTotal_; }
    bool runtimeComplete() const { return runtimeComplete_; }
    bool embeddedComplete() const { return embeddedComplete_; }
    bool complete() const { return runtimeComplete_ && embeddedComplete_; }

    /// Makes the root object of one of this library's modules: `library.create<TableView>(parent)`.
    /// Throws `ReferenceError` when none of them names `Root::kClassName`, which the client's loader has ruled out for
    /// the libraries that it hands on.
    template <class Root, class... Arguments>
    std::unique_ptr<Root> create(Arguments&&... arguments) const
    {
        getLoaderByType(Root::kClassName);
        return std::make_unique<Root>(std::forward<Arguments>(arguments)...);
    }

    /// This library's module with that root class; null when there is none.
    const Module* findModule(QStringView className) const;
    /// Whether an embedded module has that root class.
    bool contains(QStringView className) const;

    // These throw `ReferenceError` when there is no answer.
    const Module& getLoaderByType(QStringView className) const;
    /// The module that first defined the class in this process, whichever library loaded it.
    Module getDefinition(QStringView className) const;
    /// The list that was loaded under exactly this address.
    const QByteArray& getXML(const QString& address) const;

signals:
    void progress(qint64 bytesLoaded, qint64 bytesTotal);
    void fileComplete();
    void loadComplete();
    /// A file has failed for good. A sequential load ends here.
    void loadError();
    void embedComplete();

private:
    FileLoader& addLoader(FileLoader::Kind kind, const QString& address);
    void loadInTurn(FileLoader::Kind kind, QStringList addresses);
    void loadAtOnce(FileLoader::Kind kind, const QStringList& addresses);
    void reportSums();
    void finish();

    QString name_;
    std::vector<std::unique_ptr<FileLoader>> loaders_;
    std::vector<Module> embedded_;
    int moduleFailures_ = 0;
    int listFailures_ = 0;
    qint64 bytesLoaded_ = 0;
    qint64 bytesTotal_ = 0;
    bool runtimeComplete_ = false;
    bool embeddedComplete_ = false;
    Timer nextFrame_;
};

} // namespace holdem
