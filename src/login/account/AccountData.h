#pragma once

#include "login/account/Account.h"
#include "login/account/MenuSession.h"
#include "platform/core/Timer.h"
#include "platform/net/Http.h"

namespace holdem::login {

/// Keeps the `Account` current: the account page at each menu entry, then the balance, the details, the cashier's
/// notices and the running text over the session.
class AccountData : public QObject {
    Q_OBJECT

public:
    AccountData(const Site& site, MenuSession& session);

    const Account& account() const { return account_; }

    /// Asks for the account page, whose reply starts a session.
    void load();
    void refreshBalance();
    /// Forgets the player.
    void clear();

signals:
    /// The name or the balance is new.
    void changed();
    void unavailable();
    void chipsInTrouble();
    void noticeArrived(const QString& text);
    void runningTextArrived(const QString& text);

private:
    void onAccountLoaded(const QString& reply);
    void cekUserinfo();
    void askForNotices();
    void setBalance(Amount balance);

    void getUserInfo(const Value& reply);
    void getCekMoney(const Value& reply);
    void getTransferActive(const Value& reply);
    void getRunningText(const Value& reply);

    const Site& site_;
    MenuSession& session_;
    Account account_;
    bool pendingDepositSeen_ = false;
    HttpCall page_;
    Timer balanceRetry_;
    Timer noticePoll_;
    Timer runningTextPoll_;
};

} // namespace holdem::login
