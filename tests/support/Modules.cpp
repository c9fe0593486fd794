/*
 * Loads modules for a test and builds tiny ones with Qt's resource compiler. Each step that fails
 * ends the whole program through `qFatal`, so callers get a finished result and have no error to
 * check.
 */
#include "support/Modules.h"

#include "support/Environment.h"

#include <QDir>
#include <QProcess>

namespace holdem {

std::shared_ptr<Library> loadedLibrary(const QStringList& modules)
{
    auto library = std::make_shared<Library>(modules.join(u','));
    library->loadModulesSequential(modules);
    // Loading may still be under way when the call above returns, so the library is handed out
    // only once its runtime is complete.
    if (!waitUntil([&] { return library->runtimeComplete(); }))
        qFatal("These modules did not load: %s", qPrintable(library->name()));
    return library;
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) || file.write(content) < 0)
        qFatal("Could not write %s", qPrintable(path));
}

void writeModule(const QString& module, const QString& rootClass)
{
    const QTemporaryDir source;
    const QString list = source.filePath(u"module.qrc"_s);
    const QString bundle = Assets::current().modulePath(module);
    // The list names this file relative to itself, so both must lie in the same folder. It ends up
    // in the bundle as /art/MODULE/manifest.json.
    writeFile(source.filePath(u"manifest.json"_s), uR"({"rootClass": "%1"})"_s.arg(rootClass).toUtf8());
    writeFile(
        list,
        uR"(<RCC><qresource prefix="/art/%1"><file>manifest.json</file></qresource></RCC>)"_s.arg(module).toUtf8());
    // Writing an empty file first makes the folders that the bundle goes into.
    writeFile(bundle, {});
    // `execute` gives a negative number when the tool does not start or crashes, so this test
    // covers those cases too.
    if (QProcess::execute(QStringLiteral(HOLDEM_RCC), {u"--binary"_s, u"-o"_s, bundle, list}) != 0)
        qFatal("Could not bundle %s", qPrintable(module));
}

} // namespace holdem
