#pragma once

#include "login/account/Account.h"
#include "login/account/MenuSession.h"

namespace holdem::login {

/// Rows of texts as the server wrote them, and the totals of the last two columns.
struct ReferralReport {
    QList<QStringList> rows;
    QString firstTotal;
    QString secondTotal;
};

/// The players whom this one has brought in, and the commission they earn.
class Referrals : public QObject {
    Q_OBJECT

public:
    Referrals(MenuSession& session, const Account& account);

    /// The address that registers a new player under this one.
    QString link() const;

    void sendRef();
    /// The dates are "month/day/year".
    void searchRef(const QString& start, const QString& end);

signals:
    /// User id, registration date, turnover and commission of each player.
    void listed(const holdem::login::ReferralReport& report);
    /// Date, commission and PT commission of each day.
    void searched(const holdem::login::ReferralReport& report);

private:
    void getReferral(const Value& reply);
    void getSearchReferral(const Value& reply);

    MenuSession& session_;
    const Account& account_;
};

} // namespace holdem::login
