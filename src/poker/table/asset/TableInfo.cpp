/*
 * Fills text fields with a table's name, blinds, period and expiry date. setTable() sets all of
 * them for a table, and the other methods each refresh one part afterwards.
 */
#include "poker/table/asset/TableInfo.h"

#include "platform/core/Clock.h"
#include "platform/scene/Text.h"
#include "poker/records/RoomItem.h"
#include "toolkit/format/StringUtility.h"

#include <QLocale>

namespace holdem {
namespace {

/// The expiry line shows while the end of the rental is no further off than this, ahead or behind.
constexpr Milliseconds kExpiryNotice = 48h;

} // namespace

TableInfo::TableInfo()
    : tableTf_(add<Text>(u"tableTf"_s, QString(), theme::kHeading.sized(13), QRectF(16, 426, 150, 18))),
      txtblind_(add<Text>(u"txtblind"_s, u"Blinds"_s, theme::kLabel, QRectF(16, 444, 38, 16))),
      blindsTf_(add<Text>(u"blindsTf"_s, QString(), theme::kLabel, QRectF(54, 444, 112, 16), Text::Overflow::Shrink)),
      periodeTf_(add<Text>(u"periodeTf"_s, QString(), theme::kLabel, QRectF(16, 460, 150, 16))),
      dateoutTf_(add<Text>(u"dateoutTf"_s, QString(), theme::kMessage.aligned(Align::Right), QRectF(624, 10, 164, 16)))
{
}

void TableInfo::setTable(const RoomItem& room, bool showBlinds)
{
    tableTf_->setText(room.roomName);
    periodeTf_->setText({});
    updateExpiry(room);
    updateBlinds(room);
    // This has to follow updateBlinds(), which shows the caption and fills in the amounts. A later
    // call to updateBlinds() brings both back.
    if (!showBlinds) {
        txtblind_->hide();
        blindsTf_->setText(u" "_s);
    }
}

void TableInfo::updateBlinds(const RoomItem& room)
{
    const auto text = [](Amount blind) { return StringUtility::StringToMoney(blind, true, 3, false); };
    txtblind_->show();
    blindsTf_->setText(text(room.smallBlind) + u" / "_s + text(room.bigBlind));
}

void TableInfo::updateExpiry(const RoomItem& room)
{
    const QDate day = room.expiryDate();
    // The distance is measured to midnight at the start of the expiry day, in both directions: for
    // 10 May the line shows from the start of 8 May to the start of 12 May. An invalid date leaves
    // it empty.
    const bool near =
        day.isValid() && std::abs(Clock::current().dateTime().msecsTo(day.startOfDay())) <= kExpiryNotice.count();
    // The C locale keeps the month names in English whatever the system's language.
    dateoutTf_->setText(near ? u"Table Exp : "_s + QLocale::c().toString(day, u"d MMM yyyy") : QString());
}

void TableInfo::setPeriod(const QString& period)
{
    periodeTf_->setText(u"P : "_s + period);
}

} // namespace holdem
