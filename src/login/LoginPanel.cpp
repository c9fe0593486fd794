#include "login/LoginPanel.h"

#include "login/ErrorBox.h"
#include "login/MCMenuList.h"
#include "login/kit/Backdrop.h"
#include "login/kit/NewsStrip.h"
#include "login/screens/AccountNotice.h"
#include "login/screens/DepositNotice.h"
#include "login/screens/HelpNotice.h"
#include "login/screens/HowToScreen.h"
#include "login/screens/LoginCheckScreen.h"
#include "login/screens/RecoveryScreen.h"
#include "login/screens/RegistrationScreen.h"
#include "login/screens/WithdrawalNotice.h"
#include "login/site/HomeFeed.h"
#include "platform/controls/Spinner.h"
#include "platform/net/Http.h"
#include "platform/scene/Stage.h"

namespace holdem::login {

LoginPanel::LoginPanel(const Site& site, const HomeFeed& home, ErrorBox& error)
    : site_(site), home_(home), error_(error), login_(site), registrar_(site)
{
    add<Backdrop>(u"backdrop"_s, u"Login"_s);
    addForm();
    scrim_ = add<Shape>(u"scrim"_s, Stage::kRect, theme::kScrim);
    scrim_->setVisible(false);
    menuList = add<MCMenuList>(u"menuList"_s);
    run_mc = add<NewsStrip>(u"run_mc"_s, NewsStrip::Course{15, 800});

    block_mc = add(u"block_mc"_s);
    block_mc->setHitArea(Stage::kRect);
    block_mc->add<Shape>({}, kLoginCard, theme::kScrim, theme::kPanelRadius);
    spinner_ = block_mc->add<Spinner>(u"spinner"_s, 36);
    spinner_->setPos(kLoginCard.center());

    connect(menuList, &MCMenuList::closed, this, &LoginPanel::doCloseText);
    connect(&registrar_, &Registrar::questionMissing, this, [this] { error_.showMessage(kQuestionNeeded); });
    listenToLogin();
    listenToEnter();
}

void LoginPanel::addForm()
{
    const auto row = [](double y, double height) {
        return QRectF(kLoginCard.x() + kPadding, y, kLoginCard.width() - 2 * kPadding, height);
    };
    const auto addField = [&](const QString& name, const QString& label, double y) {
        addLabel(*this, label, row(y, 36));
        auto* field = add<TextInput>(name, row(y, 36));
        field->setStyle(theme::kBody.sized(14));
        return field;
    };
    const auto addButton = [this](const QString& name, const QString& label, const QRectF& rect, ButtonKind kind,
                                  void (LoginPanel::*action)()) {
        auto* button = add<Button>(name, label, rect, kind);
        connect(button, &Node::clicked, this, action);
        return button;
    };

    login_txt = addField(u"login_txt"_s, u"User name"_s, 176);
    password_txt = addField(u"password_txt"_s, u"Password"_s, 244);
    password_txt->setMasked(true);
    addButton(u"btn_login"_s, u"Login"_s, row(302, 42), ButtonKind::Gold, &LoginPanel::dologin);
    addButton(u"btn_regis"_s, u"Register"_s, row(356, 32).adjusted(0, 0, -136, 0), ButtonKind::Plain,
              &LoginPanel::selRegis);
    addButton(u"btn_forget"_s, u"Forgot password"_s, row(356, 32).adjusted(94, 0, 0, 0), ButtonKind::Plain,
              &LoginPanel::Forgetdo);
    btn_gntsrv = addButton(u"btn_gntsrv"_s, u"Change server"_s, row(398, 24).adjusted(56, 0, -56, 0), ButtonKind::Link,
                           &LoginPanel::serverChangeWanted);
}

void LoginPanel::listenToLogin()
{
    connect(&login_, &Login::refused, this, [this](const QString& message) { error_.showMessage(message); });
    connect(&login_, &Login::checkAsked, this, [this] { open<LoginCheckScreen>(login_); });
    connect(&login_, &Login::checkJudged, this, [this] {
        login_txt->setText({});
        password_txt->setText({});
        doCloseText();
    });
    connect(&login_, &Login::loggedIn, this, [this] {
        enterLogsIn_ = false;
        emit loggedIn();
    });
}

void LoginPanel::listenToEnter()
{
    // A press that a button or the error box has used never gets here, and then its release does not count either.
    connect(this, &Node::keyPressed, this, [this](const KeyEvent& event) { enterIsDown_ = event.isEnter(); });
    connect(this, &Node::keyReleased, this, [this](const KeyEvent& event) {
        if (event.isEnter() && std::exchange(enterIsDown_, false) && enterLogsIn_ && !block_mc->isVisible())
            dologin();
    });
}

void LoginPanel::dologin()
{
    login_.dologin(login_txt->text(), password_txt->text());
}

template <class Kind, class... Arguments>
Kind* LoginPanel::open(Arguments&&... arguments)
{
    scrim_->setVisible(true);
    return menuList->open<Kind>(std::forward<Arguments>(arguments)...);
}

void LoginPanel::setCover(Cover cover)
{
    block_mc->setVisible(cover != Cover::None);
    spinner_->setVisible(cover == Cover::Waiting);
    // A chooser without a server would have no way out.
    btn_gntsrv->setVisible(site_.configuration.offeredServers > 0);
}

void LoginPanel::run_text()
{
    Http::current().post(site_.apath + u"/koneksi_runtxt.php"_s, {{"www", "android"}}, this,
                         [this](const HttpReply& reply) { run_mc->setText(reply.text()); });
}

void LoginPanel::loadHome()
{
    if (goRegis)
        doreg();
    else if (goForget)
        doforget();
    else
        login_txt->takeFocus();
}

void LoginPanel::logOut()
{
    login_.logOut();
    setVisible(true);
    password_txt->takeFocus();
}

void LoginPanel::selRegis()
{
    goRegis = true;
    loadHome();
}

void LoginPanel::Forgetdo()
{
    goForget = true;
    loadHome();
}

void LoginPanel::doHome()
{
    doCloseText();
    loadHome();
}

void LoginPanel::doreg()
{
    auto* screen = open<RegistrationScreen>(registrar_, site_.configuration, home_.data().regbank);
    connect(screen, &Screen::closed, this, [this] { goRegis = false; });
}

void LoginPanel::doforget()
{
    auto* screen = open<RecoveryScreen>(registrar_, home_.data().regbank);
    connect(screen, &Screen::closed, this, [this] { goForget = false; });
}

void LoginPanel::doPleaseLog()
{
    error_.showMessage(u"Error\nPlease Login First"_s);
}

void LoginPanel::doHowTo()
{
    open<HowToScreen>();
}

void LoginPanel::doDeposit()
{
    open<DepositNotice>(QString());
}

void LoginPanel::doWithdraw()
{
    open<WithdrawalNotice>(AccountState());
}

void LoginPanel::doReferral()
{
    open<AccountNotice>(AccountState());
}

void LoginPanel::doHelp()
{
    open<HelpNotice>();
}

void LoginPanel::doCloseText()
{
    menuList->clear();
    scrim_->setVisible(false);
    login_txt->takeFocus();
}

} // namespace holdem::login
