/*
 * Gives the referral reports their common buttons, which open the sibling screens through the
 * menu, and helpers for the grid and its totals. A derived screen sets the grid's columns, fills
 * it from rows of plain texts and keeps the returned pairs to write the amounts later.
 */
#include "login/screens/ReferralScreen.h"

#include "login/AccountMenu.h"
#include "login/MCMenuList.h"
#include "login/screens/CommissionScreen.h"
#include "login/screens/ReferralListScreen.h"
#include "login/screens/ReferralRegistrationScreen.h"

namespace holdem::login {

ReferralScreen::ReferralScreen(AccountMenu& menu, const QString& title) : Screen(title, kFullSheet)
{
    addButton(u"btn_reflist"_s, u"Referrals"_s, {306, 17, 96, 28},
              [&menu] { menu.screens().open<ReferralListScreen>(menu); });
    addButton(u"btn_refcom"_s, u"Commission"_s, {410, 17, 104, 28},
              [&menu] { menu.screens().open<CommissionScreen>(menu); });
    addButton(u"btn_refnew"_s, u"New referral"_s, {522, 17, 104, 28},
              [&menu] { menu.screens().open<ReferralRegistrationScreen>(menu); });
}

// The columns must be set before this call, as they decide how many texts are read. A short row
// gets empty cells, since value() returns an empty string past the end: three texts in five
// columns leave the last two blank. Surplus texts are dropped.
void ReferralScreen::fill(DataGrid& grid, const QList<QStringList>& rows)
{
    QList<DataGrid::Row> shown(rows.size());
    for (qsizetype row = 0; row < rows.size(); ++row) {
        for (qsizetype column = 0; column < grid.columns().size(); ++column)
            shown[row].insert(grid.columns()[column].field, rows[row].value(column));
    }
    grid.setRows(shown);
}

std::pair<Text*, Text*> ReferralScreen::addTotals(const QString& label, double y, double left, const QString& firstName,
                                                  const QString& secondName)
{
    const auto addAmount = [&](const QString& name, double x) {
        return add<Text>(name, QString(), theme::kAmount.sized(13), QRectF(x + 8, y, 156, 22), Text::Overflow::Shrink);
    };
    // The label ends 8 before `left` and the amounts start 8 after their columns: with `left` at
    // 388 they stand at 396 and 568.
    add<Text>({}, label, theme::kLabel.aligned(Align::Right), QRectF(kPadding, y, left - kPadding - 8, 22));
    return {addAmount(firstName, left), addAmount(secondName, left + 172)};
}

} // namespace holdem::login
