/*
 * Keeps records in memory, each read from its JSON file when first opened and written back whole
 * when a saved value changes. Values for this run only lie beside the saved ones and are looked up
 * first.
 */
#include "platform/core/LocalStore.h"

#include "platform/core/Literals.h"
#include "platform/core/Log.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace holdem {
namespace {

QJsonValue toJson(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Absent:
        // Inserting an undefined value into a QJsonObject removes the key, which is how an absent
        // value deletes.
        return QJsonValue::Undefined;
    case Value::Kind::Null:
        return QJsonValue::Null;
    case Value::Kind::Flag:
        return value.toFlag();
    case Value::Kind::Number:
        return value.toNumber();
    default:
        return value.toText();
    }
}

} // namespace

LocalStore::LocalStore(QString folder) : folder_(std::move(folder)) {}

QString LocalStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/holdem/records"_s;
}

Value LocalStore::value(const QString& record, const QString& key)
{
    const Record& opened = open(record);
    return opened.secrets.value(key, Value::fromJson(opened.saved.value(key)));
}

void LocalStore::setValue(const QString& record, const QString& key, const Value& value)
{
    Record& opened = open(record);
    // Comes before the comparison below: a leftover secret would otherwise go on hiding the saved
    // value when that has not changed.
    opened.secrets.remove(key);
    const QJsonValue json = toJson(value);
    if (opened.saved.value(key) == json)
        return;
    opened.saved.insert(key, json);
    save(record);
}

void LocalStore::setSecret(const QString& record, const QString& key, const Value& value)
{
    // Takes any saved value of this key out of the file first, and drops an older secret.
    setValue(record, key, {});
    open(record).secrets.insert(key, value);
}

void LocalStore::clear(const QString& record)
{
    // The empty record stays in memory, so a later read does not go back to the file, even if
    // removing it fails.
    records_.insert(record, {});
    QFile::remove(fileOf(record));
}

LocalStore::Record& LocalStore::open(const QString& record)
{
    if (!records_.contains(record)) {
        QFile file(fileOf(record));
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        records_.insert(record, {.saved = QJsonDocument::fromJson(bytes).object()});
    }
    // The reference holds only until another record is inserted, which may move the entries of the
    // hash.
    return records_[record];
}

void LocalStore::save(const QString& record)
{
    constexpr auto kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
    QSaveFile file(fileOf(record));
    // The order matters: the file is narrowed to its owner before anything is written, and only
    // `commit` replaces the old record, so a failure at an earlier step leaves that one in place.
    const bool saved = QDir().mkpath(folder_) && QFile::setPermissions(folder_, kOwnerOnly | QFile::ExeOwner) &&
                       file.open(QIODevice::WriteOnly) && file.setPermissions(kOwnerOnly) &&
                       file.write(QJsonDocument(open(record).saved).toJson()) >= 0 && file.commit();
    if (!saved)
        qCInfo(logStore) << "could not save the record" << record;
}

QString LocalStore::fileOf(const QString& record) const
{
    // Encoding keeps each name a single file in the folder: "a/b" becomes "a%2Fb.json".
    return folder_ + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(record)) + u".json"_s;
}

} // namespace holdem
