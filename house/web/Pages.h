#pragma once

#include "house/backend/Backend.h"
#include "house/web/WebServer.h"
#include "platform/core/Clock.h"

namespace holdem::house {

/// The pages of the web back end, and the login sessions that tie them to an account.
class Pages {
public:
    /// The house listens on the loopback address, so every visitor comes from the same one: sign-ups are bounded as
    /// one. A person takes a minute over the form, and a family at one machine opens a few accounts in a row; a
    /// script that opened thousands would fill the memory.
    static constexpr int kSignUpsAtOnce = 10;
    static constexpr Milliseconds kSignUpInterval = 6s;

    explicit Pages(Backend& backend) : backend_(backend) {}

    /// The ports of the casinos, for the configuration page.
    void setGamePorts(QList<quint16> ports) { gamePorts_ = std::move(ports); }

    WebReply answer(const WebRequest& request);

private:
    struct Login {
        Account* account = nullptr;
        bool complete = false; ///< False while the login check is open.
    };

    WebReply configuration(const WebRequest& request);
    WebReply home(const WebRequest& request);
    WebReply runningText(const WebRequest& request);
    WebReply logIn(const WebRequest& request);
    WebReply checkLogin(const WebRequest& request);
    WebReply signUp(const WebRequest& request);
    WebReply recoverPassword(const WebRequest& request);
    WebReply accountData(const WebRequest& request);
    WebReply withdraw(const WebRequest& request);
    WebReply changePassword(const WebRequest& request);
    WebReply uploadPicture(const WebRequest& request);
    WebReply copyStockPicture(const WebRequest& request);
    WebReply placard(const WebRequest& request);
    WebReply picture(const QString& path);

    /// The account that the request's session is logged in to.
    Account* accountOf(const WebRequest& request) const;
    /// The same, but only when the variable names that very account.
    Account* accountOf(const WebRequest& request, const QString& variable) const;
    /// Opens a login of the account on the session, in place of any other that it had.
    void admit(const QByteArray& session, Account& account, bool complete);
    void forget(const QByteArray& session);
    /// Whether one more sign-up comes within the bound, which it then takes.
    bool takeSignUp();

    Backend& backend_;
    QList<quint16> gamePorts_;
    QHash<QByteArray, Login> logins_;             ///< By session cookie.
    QHash<const Account*, QByteArray> sessionOf_; ///< An account has one login at a time, its last.
    Milliseconds signUpsDue_{}; ///< When the sign-ups taken so far are all paid for at the bound's pace.
};

} // namespace holdem::house
