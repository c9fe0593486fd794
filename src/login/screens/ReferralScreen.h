#pragma once

#include "login/account/Referrals.h"
#include "login/kit/Screen.h"
#include "platform/controls/DataGrid.h"

namespace holdem::login {

class AccountMenu;

/// What the two referral reports share: the buttons that lead to the other referral screens, and a grid with totals.
class ReferralScreen : public Screen {
protected:
    ReferralScreen(AccountMenu& menu, const QString& title);

    /// The columns take the texts of a report's row in order.
    static void fill(DataGrid& grid, const QList<QStringList>& rows);
    /// The two amounts of a line of totals under the grid, which start at `left`.
    std::pair<Text*, Text*> addTotals(const QString& label, double y, double left, const QString& firstName,
                                      const QString& secondName);
};

} // namespace holdem::login
