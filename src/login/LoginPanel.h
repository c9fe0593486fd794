#pragma once

#include "login/entry/Login.h"
#include "login/entry/Registrar.h"
#include "platform/scene/Node.h"

namespace holdem {
class TextInput;
}

namespace holdem::login {

class ErrorBox;
class HomeFeed;
class MCMenuList;
class NewsStrip;

/// What the player sees before logging in: the login form, and over it the registration, the password recovery or
/// the login check.
class LoginPanel : public Node {
    Q_OBJECT

public:
    /// A covered panel takes neither the pointer nor the keys.
    enum class Cover { Waiting, Blocked, None };

    LoginPanel(const Site& site, const HomeFeed& home, ErrorBox& error);

    void setCover(Cover cover);
    void run_text();
    /// Opens the form that has been asked for and not closed since; otherwise the login form gets the keys.
    void loadHome();
    /// Shows the panel again, with the fields as they were left.
    void logOut();

    void selRegis();
    void Forgetdo();

    // No control of the panel leads to these.
    void doHome();
    void doreg();
    void doforget();
    void doPleaseLog();
    void doHowTo();
    void doDeposit();
    void doWithdraw();
    void doReferral();
    void doHelp();
    void doCloseText();

signals:
    void loggedIn();
    void serverChangeWanted();

private:
    void addForm();
    void listenToLogin();
    void listenToEnter();
    void dologin();
    template <class Kind, class... Arguments>
    Kind* open(Arguments&&... arguments);

    const Site& site_;
    const HomeFeed& home_;
    ErrorBox& error_;
    Login login_;
    Registrar registrar_;

    TextInput* login_txt = nullptr;
    TextInput* password_txt = nullptr;
    Node* btn_gntsrv = nullptr;
    NewsStrip* run_mc = nullptr;
    Node* scrim_ = nullptr;
    MCMenuList* menuList = nullptr;
    Node* block_mc = nullptr;
    Node* spinner_ = nullptr;

    bool goRegis = false;
    bool goForget = false;
    bool enterLogsIn_ = true;
    bool enterIsDown_ = false;
};

} // namespace holdem::login
