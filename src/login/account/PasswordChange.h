#pragma once

#include "login/Checks.h"
#include "login/account/Account.h"
#include "login/account/MenuSession.h"

namespace holdem {
struct HttpReply;
}

namespace holdem::login {

struct PasswordForm {
    QString oldPassword;
    QString newPassword;
    QString confirmation;
    QString answer;
    QString accountNumber;
};

/// Changes the player's password, which also renews the game-server credential.
class PasswordChange : public QObject {
    Q_OBJECT

public:
    PasswordChange(const Site& site, MenuSession& session, const Account& account);

    /// At the web back end.
    [[nodiscard]] Refusal chpass(const PasswordForm& form);
    /// Over the session, which asks for neither the answer nor the account number.
    [[nodiscard]] Refusal chpass2(const PasswordForm& form);

signals:
    /// Ends every request.
    void answered(const QString& text, bool changed);
    void message(const QString& text);

private:
    void onFlashChangePass(const HttpReply& reply);
    void getChangePass2(const Value& reply);

    const Site& site_;
    MenuSession& session_;
    const Account& account_;
};

} // namespace holdem::login
