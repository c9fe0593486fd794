#include "login/screens/CommissionScreen.h"

#include "login/AccountMenu.h"
#include "login/kit/FieldGroups.h"

namespace holdem::login {

CommissionScreen::CommissionScreen(AccountMenu& menu) : ReferralScreen(menu, u"Commission"_s)
{
    const DateFields start(*this, u"s"_s, u"From"_s, {kPadding, 82, 236, 32});
    const DateFields end(*this, u"e"_s, u"To"_s, {284, 82, 236, 32});
    addButton(
        u"btn_cari"_s, u"Search"_s, {588, 82, 140, 32},
        [=, &menu] { menu.referrals.searchRef(start.numericText(), end.numericText()); }, ButtonKind::Gold);

    auto* grid = add<DataGrid>(u"ref_listcom"_s, QRectF(kPadding, 130, 704, 234));
    grid->setColumns({{.field = "Date", .header = "Date", .width = 148},
                      {.field = "Comission", .header = "Comission", .width = 172, .numeric = true},
                      {.field = "PTCommision", .header = "PTCommision", .width = 384, .numeric = true}});
    const auto totals = addTotals(u"Total"_s, 374, 172, u"comTo"_s, u"ptcomTo"_s);

    connect(&menu.referrals, &Referrals::searched, this, [grid, totals](const ReferralReport& report) {
        fill(*grid, report.rows);
        totals.first->setText(report.firstTotal);
        totals.second->setText(report.secondTotal);
    });
}

} // namespace holdem::login
