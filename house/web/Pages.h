#pragma once

#include "house/backend/Backend.h"
#include "house/web/WebServer.h"

namespace holdem::house {

/// The pages of the web back end, and the login sessions that tie them to an account.
class Pages {
public:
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

    Backend& backend_;
    QList<quint16> gamePorts_;
    QHash<QByteArray, Login> logins_; ///< By session cookie.
};

} // namespace holdem::house
