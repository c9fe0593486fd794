/*
 * Turns relative addresses into paths inside one data folder and registers module bundles from it
 * as Qt resources. What was registered is remembered, so mounting a module again returns at once
 * and the destructor can unregister each bundle.
 */
#include "platform/core/Assets.h"

#include "platform/core/Literals.h"
#include "platform/core/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QResource>

namespace holdem {

Assets::Assets(const QString& folder) : folder_(QDir::cleanPath(folder)) {}

Assets::~Assets()
{
    for (const QString& bundle : std::as_const(mounted_))
        QResource::unregisterResource(bundle);
}

QString Assets::defaultFolder()
{
    return QCoreApplication::applicationDirPath() + u"/../share/holdem"_s;
}

QString Assets::path(const QString& relative) const
{
    if (relative.startsWith(u'/') || relative.contains(u':') || relative.contains(u'\\') || relative.contains(u'\0'))
        return {};
    // Cleaning resolves "..", so with the folder "/d/holdem" the address "a/../../x" becomes
    // "/d/x" and fails the prefix test below. The slash in that test also keeps out a sibling such
    // as "/d/holdem2".
    const QString path = QDir::cleanPath(folder_ + u'/' + relative);
    return path.startsWith(folder_ + u'/') ? path : QString();
}

QString Assets::modulePath(const QString& module) const
{
    return path(module + u".rcc"_s);
}

bool Assets::mountModule(const QString& module)
{
    if (mounted_.contains(module))
        return true;
    const QString bundle = modulePath(module);
    // Qt leaks its buffer when it is given an empty file.
    if (QFileInfo(bundle).size() == 0 || !QResource::registerResource(bundle)) {
        qCInfo(logAssets) << "could not mount the module" << module;
        return false;
    }
    mounted_.insert(module, bundle);
    return true;
}

} // namespace holdem
