#pragma once

#include "platform/core/Service.h"

#include <QHash>
#include <QString>

namespace holdem {

/// The program's own data folder: its lists, sounds and pictures, and the module bundles.
class Assets : public Service<Assets> {
public:
    explicit Assets(const QString& folder = defaultFolder());
    ~Assets();

    /// share/holdem beside the folder of the program.
    static QString defaultFolder();

    const QString& folder() const { return folder_; }
    /// The path for an address such as "sound/sound.xml"; empty when the address would leave the folder.
    QString path(const QString& relative) const;
    /// The path of a module's bundle.
    QString modulePath(const QString& module) const;

    /// Makes the module's files readable under ":/art/<module>/". False when its bundle is missing or damaged.
    bool mountModule(const QString& module);

private:
    QString folder_;
    QHash<QString, QString> mounted_; ///< module to bundle path
};

} // namespace holdem
