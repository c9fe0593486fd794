#include "login/kit/FieldGroups.h"

#include "platform/core/Clock.h"

namespace holdem::login {
namespace {

constexpr double kGap = 6;

/// Cuts a place into three, the first two `width` wide.
std::array<QRectF, 3> inThree(const QRectF& place, double width)
{
    const QRectF first(place.topLeft(), QSizeF(width, place.height()));
    return {first, first.translated(width + kGap, 0), place.adjusted(2 * (width + kGap), 0, 0, 0)};
}

} // namespace

PersonFields::PersonFields(Screen& screen, Column& account, Column& contact)
    : tiUName(screen.addField(u"tiUName"_s, u"User name"_s, account.next(), TextField::kLettersAndDigits)),
      tiPass(screen.addPassword(u"tiPass"_s, u"Password"_s, account.next())),
      tiCPass(screen.addPassword(u"tiCPass"_s, u"Password again"_s, account.next())),
      tiFName(screen.addField(u"tiFName"_s, u"Full name"_s, contact.next())),
      tiEmail(screen.addField(u"tiEmail"_s, u"E-mail"_s, contact.next())),
      tiPhone(screen.addField(u"tiPhone"_s, u"Telephone"_s, contact.next(), TextField::kDigits))
{
}

RegistrationForm PersonFields::read() const
{
    return {.userName = tiUName->text(),
            .password = tiPass->text(),
            .confirmation = tiCPass->text(),
            .fullName = tiFName->text(),
            .email = tiEmail->text(),
            .phone = tiPhone->text()};
}

BankFields::BankFields(Screen& screen, Column& column, const QStringList& banks)
    : tiBName(screen.addChoice(u"tiBName"_s, u"Bank"_s, column.next(), banks)),
      tiAName(screen.addField(u"tiAName"_s, u"Account holder"_s, column.next()))
{
    const QRectF place = column.next();
    addLabel(screen, u"Account number"_s, place);
    const auto boxes = inThree(place, 54);
    for (size_t i = 0; i < boxes.size(); ++i)
        tiANo[i] = screen.addField(u"tiANo%1"_s.arg(i + 1), {}, boxes[i], TextField::kDigits);

    for (size_t i = 0; i < 2; ++i) {
        QObject::connect(tiANo[i], &Node::keyReleased, &screen,
                         [box = tiANo[i], next = tiANo[i + 1]](const KeyEvent& event) {
                             // Tabbing back into a full box must not throw the player out again.
                             const bool arrived =
                                 event.key == Qt::Key_Tab || event.key == Qt::Key_Backtab || event.key == Qt::Key_Shift;
                             if (box->text().size() == 3 && !arrived)
                                 next->takeFocus();
                         });
    }
}

BankDetails BankFields::read() const
{
    return {tiBName->selectedLabel(), tiAName->text(), {tiANo[0]->text(), tiANo[1]->text(), tiANo[2]->text()}};
}

DateFields::DateFields(Screen& screen, const QString& prefix, const QString& label, const QRectF& place)
{
    static const QStringList blnx{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Des"};
    const QDate today = Clock::current().dateTime().date();

    QStringList days{QString::number(today.day())};
    for (int day = 1; day <= 31; ++day)
        days.append(QString::number(day));
    QList<ComboBox::Item> months{{today.month() == 12 ? u"Dec"_s : blnx[today.month() - 1], today.month()}};
    for (int month = 1; month <= 12; ++month)
        months.append({blnx[month - 1], month});
    const QStringList years{QString::number(today.year()), QString::number(today.year() - 1),
                            QString::number(today.year() + 1)};

    addLabel(screen, label, place);
    const auto boxes = inThree(place, 68);
    day_ = screen.addChoice(prefix + u"date"_s, {}, boxes[0], days, Surface::Paper);
    month_ = screen.addChoice(prefix + u"mont"_s, {}, boxes[1], {}, Surface::Paper);
    month_->setItems(months);
    year_ = screen.addChoice(prefix + u"year"_s, {}, boxes[2], years, Surface::Paper);
}

QString DateFields::text() const
{
    return QStringList{day_->selectedLabel(), month_->selectedLabel(), year_->selectedLabel()}.join(u' ');
}

QString DateFields::numericText() const
{
    return QStringList{month_->selectedData().toText(), day_->selectedLabel(), year_->selectedLabel()}.join(u'/');
}

} // namespace holdem::login
