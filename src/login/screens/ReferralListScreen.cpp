/*
 * Requests the referral report when it is built and fills the grid and the totals whenever a
 * report arrives. The grid takes texts by position, so the column order here must match that of
 * the report's rows.
 */
#include "login/screens/ReferralListScreen.h"

#include "login/AccountMenu.h"

namespace holdem::login {

ReferralListScreen::ReferralListScreen(AccountMenu& menu) : ReferralScreen(menu, u"Referrals"_s)
{
    auto* grid = add<DataGrid>(u"ref_list"_s, QRectF(kPadding, 62, 704, 286));
    // The widths add up to the grid's 704. The first three end at x 388, where the totals below
    // begin.
    grid->setColumns({{.field = "No", .header = "No", .width = 61, .numeric = true},
                      {.field = "UserID", .header = "UserID", .width = 155},
                      {.field = "Date", .header = "Tanggal Daftar", .width = 148},
                      {.field = "TurnOver", .header = "TurnOver Sementara", .width = 172, .numeric = true},
                      {.field = "Commission", .header = "Komisi Sementara", .width = 168, .numeric = true}});
    const std::array totals{addTotals(u"Subtotal"_s, 356, 388, u"subTo"_s, u"subCom"_s),
                            addTotals(u"Grand total"_s, 378, 388, u"grandTo"_s, u"grandCom"_s)};

    connect(&menu.referrals, &Referrals::listed, this, [grid, totals](ReferralReport report) {
        // Numbers from 1 go in front of each row, to match the "No" column. The report is taken by
        // value, so this changes a copy.
        for (int number = 1; QStringList & row : report.rows)
            row.prepend(QString::number(number++));
        fill(*grid, report.rows);
        for (const auto& [turnover, commission] : totals) {
            turnover->setText(report.firstTotal);
            commission->setText(report.secondTotal);
        }
    });
    // Comes after the connection, so that no report can be missed.
    menu.referrals.sendRef();
}

} // namespace holdem::login
