#pragma once

#include "login/Checks.h"
#include "login/account/AccountData.h"

namespace holdem::login {

/// An account of the operator that takes deposits.
struct Destination {
    QString holder;
    QString number;
    QString bank;
};

/// A bank transfer that the player has made and wants credited.
struct DepositForm {
    QString amount; ///< as typed
    QString date;   ///< "7 Jan 2024"
    QString time;
    QString ownBank;
    std::optional<Destination> destination;
    QString remark;
};

/// Asks the operator to credit a transfer or to pay coins out. It moves no money itself, and never changes the balance:
/// that comes from the server. Every request goes out once.
class Cashier : public QObject {
    Q_OBJECT

public:
    Cashier(const Site& site, MenuSession& session, AccountData& data);

    const QList<Destination>& destinations() const { return terms_.destinations; }
    /// The most that one deposit may be, as the home page gave it. A deposit that waits for it is judged now.
    void setMaxDeposit(std::optional<Amount> maxDepo);
    /// The home page, asked for again, has not given the maximum: a deposit that waits for it is refused.
    void onMaxDepositMissing();
    /// The form has closed: a deposit that waits for the maximum goes nowhere.
    void dropWaitingDeposit() { waiting_.reset(); }
    /// Forgets what the server told about this player.
    void clear() { terms_ = {}; }

    void cekNamaBank();
    // These two ask whether the player may go on to the form.
    void onDeposit();
    void onWithdraw();
    /// Asks whether an earlier deposit is still pending.
    void sendDeposit();

    /// Tests the form and sends it. Without a maximum from the home page the form waits for the page, asked for again,
    /// and its answer comes as `depositRefused` or through the server.
    [[nodiscard]] Refusal deposit(const DepositForm& form);
    [[nodiscard]] Refusal withdraw(const QString& amount, const QString& password);
    /// Gives coins to another player.
    void transfer(const QString& amount, const QString& receiver, const QString& aa);

signals:
    void depositAllowed();
    void withdrawalAllowed();
    /// A deposit has been taken, now or earlier; there is nothing more to fill in.
    void depositPending(const QString& text);
    void depositRefused(const QString& text);
    /// A deposit waits for the home page to give its maximum.
    void maxDepositWanted();
    void withdrawalAnswered(const QString& text, bool taken);
    void message(const QString& text);
    /// The server no longer trusts the session.
    void expired();

private:
    struct Terms {
        QList<Destination> destinations;
        double firstdepo = 0; ///< below 1 until the player has made a deposit
        Amount maxfdepo = 0;  ///< the most for a first deposit
    };

    Refusal checkDeposit(const DepositForm& form) const;
    void onWithdrawLoaded(const HttpReply& reply);
    void noteWithdrawalTaken();

    void namabank(const Value& reply);
    void getCekLimitMoney(const Value& reply);
    void getCekDepo(const Value& reply);
    void getDeposit(const Value& reply);
    void getWithdraw(const Value& reply);
    void getTransferMoney(const Value& reply);

    const Site& site_;
    MenuSession& session_;
    AccountData& data_;
    Terms terms_;
    std::optional<Amount> maxDepo_;
    std::optional<DepositForm> waiting_;
};

} // namespace holdem::login
