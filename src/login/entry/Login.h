#pragma once

#include "login/site/Configuration.h"

#include <QObject>

namespace holdem {
struct HttpReply;
}

namespace holdem::login {

/// The two questions of the login check, as the back end numbers them.
enum class CheckQuestion { AccountHolder = 0, AccountNumber = 1 };

/// Logs the player in at the web back end, with the login check when the back end asks for one.
class Login : public QObject {
    Q_OBJECT

public:
    explicit Login(const Site& site);

    void dologin(const QString& name, const QString& password);
    void koneksiVerify(const QString& answer, CheckQuestion ran);
    /// Lets login replies count again.
    void logOut() { loggedIn_ = false; }

signals:
    void loggedIn();
    void refused(const QString& message);
    void checkAsked();
    /// The back end has judged the answer; `loggedIn` or `refused` follows.
    void checkJudged();
    void checkUndelivered();

private:
    void onLoginLoaded(const QString& name, const HttpReply& reply);
    void onVerifyLoadedx(const HttpReply& reply);
    void admit();

    const Site& site_;
    const QString key_; ///< one for the whole run
    bool loggedIn_ = false;
};

} // namespace holdem::login
