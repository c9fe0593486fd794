#pragma once

#include "login/account/AccountData.h"
#include "login/account/Cashier.h"
#include "login/account/GameList.h"
#include "login/account/HomeFigures.h"
#include "login/account/Memos.h"
#include "login/account/PasswordChange.h"
#include "login/account/Pictures.h"
#include "login/account/Referrals.h"
#include "platform/scene/Node.h"

namespace holdem::login {

class ErrorBox;
class MCMenuList;
class NewsStrip;

/// What the player sees after logging in: the name, the balance and the running text around one account screen.
///
/// Each feature is a member that talks to the servers and knows no screen. A screen calls its feature and listens to
/// it; the menu opens the screens and shows the messages.
class AccountMenu : public Node {
    Q_OBJECT

public:
    AccountMenu(const Site& site, HomeFeed& home, ErrorBox& error);

    /// Enters the menu: asks for the account, whose reply starts a session, and takes the home data.
    void inMenu();
    /// Shows a message whose OK only hides it.
    void errorbiasa(const QString& text);
    /// Logs out, with a message, when the account page has said that the game is closed.
    void cekuseronly();

    const Account& account() const { return data.account(); }
    MCMenuList& screens() const { return *menuList; }

    // Ways from screen to screen.
    void onHome();
    void onLobby();
    void onDeposit();
    void onWithdraw();
    void onChpass();
    void gocpass();
    void onInbox();
    void onOutbox();
    void onHelp();

    // No control of the menu leads to these.
    void doHowTo();
    void onGameList();
    void onReferral();
    void onInformation();

    const Site& site;

private:
    MenuSession session_; // before the features, which register with it

public:
    AccountData data;
    HomeFigures figures;
    Cashier cashier;
    Memos memos;
    Pictures pictures;
    PasswordChange password;
    GameList gameList;
    Referrals referrals;

signals:
    /// The session has joined its room, so there is something to show.
    void ready();
    /// The menu cannot go on; its message is up.
    void stalled();
    void playWanted();
    void loggedOut();

private:
    void addFrame();
    void listenToSession();
    void listenToFeatures();
    void onJoinRoom();
    void getGameStatus(const Value& reply);
    void giveUp(const QString& text);
    void doxerrorx();

    ErrorBox& error_;
    MCMenuList* menuList = nullptr;
    NewsStrip* run_mc = nullptr;
    bool playing_ = false;
    bool givenUp_ = false;
};

} // namespace holdem::login
