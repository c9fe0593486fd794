#pragma once

#include "platform/core/Service.h"
#include "platform/core/Value.h"

#include <QHash>
#include <QJsonObject>

namespace holdem {

/// Named records of flags, numbers and texts that are kept on the player's machine between runs.
///
/// Each record is one file that only the user can read, replaced atomically at every change. A damaged file reads as
/// an empty record, and a record that cannot be written still holds for this run.
class LocalStore : public Service<LocalStore> {
public:
    explicit LocalStore(QString folder = defaultFolder());

    static QString defaultFolder();

    /// Absent when the record has no such key.
    Value value(const QString& record, const QString& key);
    /// An absent value removes the key.
    void setValue(const QString& record, const QString& key, const Value& value);
    /// Keeps a value for this run only: it is read like any other, and never reaches the disk.
    void setSecret(const QString& record, const QString& key, const Value& value);
    void clear(const QString& record);

private:
    struct Record {
        QJsonObject saved;
        QHash<QString, Value> secrets;
    };

    Record& open(const QString& record);
    void save(const QString& record);
    QString fileOf(const QString& record) const;

    QString folder_;
    QHash<QString, Record> records_;
};

} // namespace holdem
