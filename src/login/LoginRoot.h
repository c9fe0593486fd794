#pragma once

#include "login/site/Discovery.h"
#include "login/site/HomeFeed.h"
#include "platform/scene/Node.h"

#include <functional>

namespace holdem::login {

class AccountMenu;
class ErrorBox;
class LoginPanel;
class ServerChooser;

/// The front-end's root. It finds the back end as soon as it is made, and moves between the three faces: the login
/// panel, the account menu and the poker client.
class LoginRoot : public Node {
    Q_OBJECT

public:
    /// Makes a poker client, which starts by itself from the hand-over record and calls `exitTXH` to come back.
    using ClientFactory = std::function<std::unique_ptr<Node>(LoginRoot& root)>;

    explicit LoginRoot(ClientFactory makeClient);
    ~LoginRoot() override;

    /// Ends the poker client, which may be the caller, and enters the menu again.
    void exitTXH();

    LoginPanel& loginPanel() const { return *mc_login; }
    AccountMenu& menu() const { return *mc_menu; }
    /// Null while the player is not playing.
    Node* pokerClient() const { return txhGame; }

private:
    void onCfgLoaded(const Site& site);
    void handleDataError();
    void serveHandheld();
    void selServer(int server);
    void goMenu();
    void logOut();
    void getTxh();

    ClientFactory makeClient_;
    Site site_;
    Discovery discovery_;
    HomeFeed home_{site_};

    Node* front_; ///< everything but the poker client
    ErrorBox* error;
    LoginPanel* mc_login;
    AccountMenu* mc_menu;
    ServerChooser* mc_server;
    Node* waiting_; ///< shows between the login and the menu
    Node* txhGame = nullptr;
};

} // namespace holdem::login
