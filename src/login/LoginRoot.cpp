#include "login/LoginRoot.h"

#include "login/AccountMenu.h"
#include "login/ErrorBox.h"
#include "login/LoginPanel.h"
#include "login/ServerChooser.h"
#include "platform/controls/Spinner.h"
#include "platform/core/Desktop.h"
#include "platform/core/FlashCookie.h"
#include "platform/scene/Stage.h"

namespace holdem::login {

LoginRoot::LoginRoot(ClientFactory makeClient)
    : makeClient_(std::move(makeClient)), front_(add(u"front"_s)), error(front_->add<ErrorBox>(u"error"_s)),
      mc_login(front_->add<LoginPanel>(u"mc_login"_s, site_, home_, *error)),
      mc_menu(front_->add<AccountMenu>(u"mc_menu"_s, site_, home_, *error)),
      mc_server(front_->add<ServerChooser>(u"mc_server"_s)), waiting_(front_->add<Spinner>(u"waiting"_s, 44))
{
    error->bringToFront();
    mc_login->setCover(LoginPanel::Cover::Waiting);
    mc_menu->setVisible(false);
    mc_server->setVisible(false);
    waiting_->setVisible(false);
    waiting_->setPos(Stage::kRect.center());

    connect(&discovery_, &Discovery::found, this, &LoginRoot::onCfgLoaded);
    connect(&discovery_, &Discovery::failed, this, &LoginRoot::handleDataError);
    connect(mc_server, &ServerChooser::chosen, this, &LoginRoot::selServer);
    connect(mc_login, &LoginPanel::loggedIn, this, &LoginRoot::goMenu);
    connect(mc_login, &LoginPanel::serverChangeWanted, this, [this] {
        mc_login->setVisible(false);
        mc_server->setVisible(true);
    });
    connect(mc_menu, &AccountMenu::ready, this, [this] {
        waiting_->setVisible(false);
        mc_menu->setVisible(true);
    });
    connect(mc_menu, &AccountMenu::stalled, this, [this] { waiting_->setVisible(false); });
    connect(mc_menu, &AccountMenu::playWanted, this, &LoginRoot::getTxh);
    connect(mc_menu, &AccountMenu::loggedOut, this, &LoginRoot::logOut);

    FlashCookie(u"user_log"_s).SetValue(u"txt"_s, "0");
    FlashCookie(u"user_lang"_s).SetValue(u"txt"_s, "ENG");
    serveHandheld();
    discovery_.loadCfg();
}

LoginRoot::~LoginRoot()
{
    // The panels refer to members, which would otherwise end before them.
    delete front_;
}

void LoginRoot::serveHandheld()
{
    Desktop& desktop = Desktop::current();
    if (desktop.cpuArchitecture() != u"ARM")
        return;
    desktop.setKeepAwake(true);
    connect(&desktop, &Desktop::backPressed, this, [&desktop] { desktop.exit(); });
}

void LoginRoot::onCfgLoaded(const Site& site)
{
    site_ = site;
    Http::current().setServiceBase(site.apath);
    mc_server->offer(site.configuration.offeredServers);

    const auto obstacle = site.configuration.obstacle();
    mc_login->setCover(obstacle ? LoginPanel::Cover::Blocked : LoginPanel::Cover::None);
    if (obstacle)
        error->showMessage(*obstacle);
    else
        mc_login->loadHome();
    mc_login->run_text();
    home_.getHome();
}

void LoginRoot::handleDataError()
{
    mc_login->setCover(LoginPanel::Cover::Blocked);
    error->showMessage(kConnectionFailed);
}

void LoginRoot::selServer(int server)
{
    site_.smart = site_.configuration.servers[server];
    mc_server->setVisible(false);
    mc_login->setVisible(true);
    mc_login->loadHome();
}

void LoginRoot::goMenu()
{
    mc_login->setVisible(false);
    mc_server->setVisible(false);
    waiting_->setVisible(true);
    mc_menu->inMenu();
}

void LoginRoot::logOut()
{
    mc_menu->setVisible(false);
    mc_login->logOut();
}

void LoginRoot::getTxh()
{
    if (txhGame)
        return;
    if (auto client = makeClient_(*this)) {
        client->setObjectName(u"txhGame"_s);
        front_->setVisible(false);
        txhGame = addChild(std::move(client));
    }
}

void LoginRoot::exitTXH()
{
    if (!txhGame)
        return;
    std::exchange(txhGame, nullptr)->dispose();
    front_->setVisible(true);
    mc_menu->inMenu();
}

} // namespace holdem::login
