/*
 * Keeps the hand-over record in two places: plain values go through FlashCookie, the credential
 * through LocalStore's secrets under the same record name.
 */
#include "login/site/HandOver.h"

#include "platform/core/FlashCookie.h"
#include "platform/core/Literals.h"

namespace holdem::login::handover {
namespace {

const QString kRecord = u"flashCookies"_s;

} // namespace

void savecookie(QString name, const Site& site)
{
    const FlashCookie record(kRecord);
    record.SetValue(u"txt"_s, name.remove(u' '));
    // Drops the credential of an earlier login, so the new one has to be saved after savecookie(),
    // not before.
    savecookiepass(u""_s);
    record.SetValue(u"smart"_s, site.smart.text());
    record.SetValue(u"pathz"_s, site.lpath);
    record.SetValue(u"meja"_s, site.configuration.meja);
    record.SetValue(u"mejaload"_s, site.configuration.mejaload);
}

void savecookiepass(const QString& credential)
{
    LocalStore::current().setSecret(kRecord, u"pass"_s, credential);
}

QString loginName()
{
    return FlashCookie(kRecord).GetValue(u"txt"_s).toText();
}

void delData()
{
    FlashCookie(kRecord).ClearAllValues();
}

} // namespace holdem::login::handover
