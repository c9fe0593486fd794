/*
 * Fills the settings from an INI file through a table that pairs each known key with a reader,
 * which checks the text and stores it in its field. Loading stops at the first problem and returns
 * a message for it; nothing returned means success. Values stored before the problem remain, and a
 * key that the file leaves out keeps its field as it was. An address given directly passes the
 * same check as those in the file.
 */
#include "platform/core/Settings.h"

#include "platform/core/Convert.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <map>

namespace holdem {
namespace {

const QString kWebAddress = u"an http or https address"_s;

/// The address without a "/" at its end; nothing when it is no plain web address.
std::optional<QString> webAddress(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment() ||
        (url.scheme() != u"http" && url.scheme() != u"https"))
        return std::nullopt;
    QString address = url.toString();
    while (address.endsWith(u'/'))
        address.chop(1);
    return address;
}

/// How one key's text goes into its field.
struct Reader {
    // Completes the message "must be ..." when `read` returns false.
    QString expected;
    std::function<bool(const QString&)> read;
};

// Like the other readers, it holds a reference to the field, so it must not outlive the settings
// object.
Reader text(QString& field)
{
    return {u"a text"_s, [&field](const QString& value) {
                field = value;
                return true;
            }};
}

Reader label(QString& field)
{
    return {u"one label of a host name"_s, [&field](const QString& value) {
                field = value;
                // At least one character is needed and a dot is refused: "game-1" passes, "a.b"
                // does not.
                return QRegularExpression(u"^[A-Za-z0-9-]+$"_s).match(value).hasMatch();
            }};
}

Reader address(QString& field)
{
    return {kWebAddress, [&field](const QString& value) {
                // A refused address leaves the field empty. An accepted one has a host and so is
                // never empty, which lets the next line tell the two apart.
                field = webAddress(value).value_or(QString());
                return !field.isEmpty();
            }};
}

Reader addresses(QStringList& field)
{
    return {u"a list of http or https addresses"_s, [&field](const QString& value) {
                field.clear();
                for (const QString& item : value.split(u',', Qt::SkipEmptyParts))
                    field.append(webAddress(item).value_or(QString()));
                // Each refused item was added as an empty string, so finding one fails the whole
                // list. Nothing between two commas is skipped, and a list without items passes.
                return !field.contains(QString());
            }};
}

Reader number(int& field, int least, int most)
{
    return {u"a whole number from %1 to %2"_s.arg(least).arg(most), [&field, least, most](const QString& value) {
                const auto read = toExactInteger(value);
                // The range is checked in 64 bits, before the cast to int could cut anything off.
                // On failure the field is untouched.
                if (!read || *read < least || *read > most)
                    return false;
                field = static_cast<int>(*read);
                return true;
            }};
}

std::map<QString, Reader> readers(Settings& settings)
{
    return {
        {u"service/host"_s, address(settings.serviceHost)},
        {u"service/assetBase"_s, address(settings.assetBase)},
        {u"service/domains"_s, addresses(settings.domains)},
        {u"service/serviceLabel"_s, label(settings.serviceLabel)},
        {u"service/assetLabel"_s, label(settings.assetLabel)},
        {u"service/multiplier"_s, number(settings.multiplier, 1, 9)},
        {u"service/promotion"_s, text(settings.promotionAddress)},
        {u"game/fallbackPort"_s, number(settings.fallbackPort, 1, 65535)},
        {u"game/privateTablePassword"_s, text(settings.privateTablePassword)},
        {u"tracking/address"_s, text(settings.trackingAddress)},
        {u"tracking/salt"_s, text(settings.trackingSalt)},
    };
}

} // namespace

QString Settings::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/holdem/settings.ini"_s;
}

std::optional<QString> Settings::load(const QString& file)
{
    // Asked first because QSettings treats a missing file as an empty one and reports no error.
    if (const QFileInfo info(file); !info.isFile() || !info.isReadable())
        return u"%1: the settings file cannot be read"_s.arg(file);

    const QSettings ini(file, QSettings::IniFormat);
    const QStringList keys = ini.allKeys();
    if (ini.status() != QSettings::NoError)
        return u"%1: not an INI file"_s.arg(file);

    const auto known = readers(*this);
    for (const QString& key : keys) {
        const auto reader = known.find(key);
        // An unknown key is an error, so a misspelt one is reported instead of being ignored.
        if (reader == known.end())
            return u"%1: there is no setting \"%2\""_s.arg(file, key);
        // QSettings splits an unquoted value at its commas. Joining the parts gives the reader one
        // text again: "a,b" arrives as two strings and leaves as "a,b".
        if (!reader->second.read(ini.value(key).toStringList().join(u',')))
            return u"%1: \"%2\" must be %3"_s.arg(file, key, reader->second.expected);
    }
    return std::nullopt;
}

std::optional<QString> Settings::useService(const QString& address)
{
    const auto checked = webAddress(address);
    if (!checked)
        return u"\"%1\" is not %2"_s.arg(address, kWebAddress);
    // Both fields change together, and only after the check, so a refused address alters neither.
    serviceHost = assetBase = *checked;
    return std::nullopt;
}

} // namespace holdem
