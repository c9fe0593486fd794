/*
 * Builds a `Module` from a name and its manifest, so that `table` is looked up at
 * `:/art/table/manifest.json`, and gives nothing without a root class.
 */
#include "assetlib/Module.h"

#include "platform/core/Literals.h"
#include "platform/core/Value.h"

#include <QFile>

namespace holdem {

std::optional<Module> Module::read(const QString& name)
{
    QFile manifest(u":/art/%1/manifest.json"_s.arg(name));
    if (!manifest.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString rootClass = Value::parseJson(manifest.readAll())[u"rootClass"].toText();
    if (rootClass.isEmpty())
        return std::nullopt;
    return Module{name, rootClass};
}

} // namespace holdem
