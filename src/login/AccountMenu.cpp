/*
 * Ties the session, the account features and the screens together once the player has logged in.
 * `inMenu` asks for the account; when the session has joined its room, the opening commands go
 * out, and the reply on the game status leads to the home screen. Features answer by signals,
 * which become screens or messages here. Trouble that ends the session goes through `giveUp`, and
 * its OK runs `doxerrorx`, which clears the account and reports the logout. `playing_` and
 * `givenUp_` decide which messages may appear meanwhile.
 */
#include "login/AccountMenu.h"

#include "login/ErrorBox.h"
#include "login/Format.h"
#include "login/MCMenuList.h"
#include "login/entry/Registrar.h"
#include "login/kit/Backdrop.h"
#include "login/kit/NewsStrip.h"
#include "login/screens/ComposeScreen.h"
#include "login/screens/DepositNotice.h"
#include "login/screens/DepositScreen.h"
#include "login/screens/GameListScreen.h"
#include "login/screens/HomeScreen.h"
#include "login/screens/HowToScreen.h"
#include "login/screens/InboxScreen.h"
#include "login/screens/InformationScreen.h"
#include "login/screens/MissingQuestionNotice.h"
#include "login/screens/OutboxScreen.h"
#include "login/screens/PasswordScreen.h"
#include "login/screens/ReadMemoScreen.h"
#include "login/screens/ReferralListScreen.h"
#include "login/screens/WithdrawalNotice.h"
#include "login/screens/WithdrawalScreen.h"

namespace holdem::login {
namespace {

constexpr NewsStrip::Course kCourseAtEntry{35, 70};
constexpr NewsStrip::Course kCourseAfterHover{15, 10};

} // namespace

// Members are built in the order of their declaration, whatever the order written here. `session_`
// and `data` must stay ahead of the features, because these take the session and the result of
// `account()`, which reads `data`.
AccountMenu::AccountMenu(const Site& site, HomeFeed& home, ErrorBox& error)
    : site(site), data(site, session_), figures(home), cashier(site, session_, data), memos(session_),
      pictures(site, session_, account()), password(site, session_, account()), gameList(session_),
      referrals(session_, account()), error_(error)
{
    Node* view = add(u"view"_s);
    view->setPos(kMenuView.topLeft());
    // The view already stands at the corner of `kMenuView`, so the clip starts at zero and takes
    // just the size.
    view->setClip(QRectF({}, kMenuView.size()));
    menuList = view->add<MCMenuList>(u"menuList"_s);
    // Closing a screen leads back home, so the menu is not left without one.
    connect(menuList, &MCMenuList::closed, this, &AccountMenu::onHome);

    addFrame();
    listenToSession();
    listenToFeatures();
    onHome();
}

void AccountMenu::addFrame()
{
    constexpr auto shrink = Text::Overflow::Shrink;
    add<Shape>(u"header"_s, QRectF(0, 0, kMenuView.width(), kMenuView.y()), theme::kBar);
    add<Art>(u"chip"_s, u"login/chip"_s)->setPos(24, 12);
    add<Text>(u"name"_s, kGameName, theme::kTitle.sized(19).weighted(QFont::ExtraBold), QRectF(66, 0, 240, 56));

    const TextStyle caption = theme::kCaption.aligned(Align::Right);
    add<Text>({}, u"PLAYER"_s, caption, QRectF(400, 11, 180, 14));
    auto* user = add<Text>(u"user"_s, QString(), theme::kHeading.aligned(Align::Right), QRectF(400, 24, 180, 22));
    add<Shape>({}, QRectF(600, 13, 1, 30), theme::kOutline);
    add<Text>({}, u"BALANCE"_s, caption, QRectF(616, 11, 160, 14));
    auto* balance =
        add<Text>(u"txt_balance"_s, u"0"_s, theme::kAmount.aligned(Align::Right), QRectF(616, 24, 160, 22), shrink);
    // Name and balance start as an empty text and "0" and are refreshed together on each change of
    // the account.
    connect(&data, &AccountData::changed, this, [this, user, balance] {
        user->setText(account().login);
        balance->setText(Comma(account().balance));
    });

    run_mc = add<NewsStrip>(u"run_mc"_s, kCourseAtEntry);
    connect(&data, &AccountData::runningTextArrived, run_mc, &NewsStrip::setText);
    connect(run_mc, &Node::pointerEntered, this, [this] { run_mc->setPaused(true); });
    connect(run_mc, &Node::pointerLeft, this, [this] {
        // This course stays after the pointer has left, until `inMenu` sets the one for entry
        // again.
        run_mc->setCourse(kCourseAfterHover);
        run_mc->setPaused(false);
    });
}

void AccountMenu::listenToSession()
{
    // While the poker client runs, it alone tells the player about the connection.
    const auto unlessPlaying = [this](const QString& text) {
        // `playing_` is read when the signal arrives, not when the connection is made, so one
        // connection serves both the menu and the time of play.
        return [this, text] {
            if (!playing_)
                giveUp(text);
        };
    };
    connect(&session_, &MenuSession::lost, this, unlessPlaying(u"Connection Timeout."_s));
    connect(&session_, &MenuSession::failed, this, unlessPlaying(kConnectionFailed));
    connect(&data, &AccountData::unavailable, this, unlessPlaying(kConnectionFailed));
    // This signal and `expired` below do not ask for `playing_`: they end the session during play
    // as well.
    connect(&data, &AccountData::chipsInTrouble, this,
            [this] { giveUp(u"Chips anda Bermasalah, silahkan kontak admin"_s); });
    connect(&cashier, &Cashier::expired, this, [this] { giveUp(u"Connection Timeout"_s); });

    connect(&session_, &MenuSession::joined, this, &AccountMenu::onJoinRoom);
    session_.route(u"getGameStatus"_s, this, &AccountMenu::getGameStatus);
}

void AccountMenu::listenToFeatures()
{
    connect(&data, &AccountData::noticeArrived, this, &AccountMenu::errorbiasa);
    connect(&password, &PasswordChange::message, this, &AccountMenu::errorbiasa);
    // The deposit limit takes a round trip: the cashier wants it, the figures ask for it, and the
    // answer comes back through `changed`, or through `maxDepositMissing` when there is none.
    connect(&figures, &HomeFigures::changed, this, [this] { cashier.setMaxDeposit(figures.data().maxDepo); });
    connect(&cashier, &Cashier::maxDepositWanted, &figures, &HomeFigures::askMaxDeposit);
    connect(&figures, &HomeFigures::maxDepositMissing, &cashier, &Cashier::onMaxDepositMissing);

    connect(&cashier, &Cashier::message, this, &AccountMenu::errorbiasa);
    // The cashier decides first. `onDeposit` and `onWithdraw` only ask it, and the form opens when
    // its signal allows that.
    connect(&cashier, &Cashier::depositAllowed, this, [this] { menuList->open<DepositScreen>(cashier, account()); });
    connect(&cashier, &Cashier::withdrawalAllowed, this, [this] { menuList->open<WithdrawalScreen>(cashier, data); });
    connect(&cashier, &Cashier::depositPending, this,
            [this](const QString& text) { menuList->open<DepositNotice>(text); });

    connect(&memos, &Memos::message, this, &AccountMenu::errorbiasa);
    connect(&memos, &Memos::opened, this, [this](const Memo& memo) { menuList->open<ReadMemoScreen>(*this, memo); });
    // A sent memo leads to the outbox, which asks for its list afresh.
    connect(&memos, &Memos::sent, this, &AccountMenu::onOutbox);
}

void AccountMenu::inMenu()
{
    // Nothing else ends the time of play. It is cleared before the account is loaded, so that a
    // failure of that load is shown by this menu.
    playing_ = false;
    session_.stopWatching();
    data.load();
    run_mc->setCourse(kCourseAtEntry);
    figures.loadHome();
}

void AccountMenu::onJoinRoom()
{
    emit ready();
    for (const char* command : {"getRunningTextAndro", "getTransferActive", "getGameStatus", "getGameLobby"})
        session_.send(QString::fromLatin1(command));
}

// The content of the reply is not read; its arrival is what sets the cashier going and brings up
// the home screen.
void AccountMenu::getGameStatus(const Value&)
{
    cashier.cekNamaBank();
    onHome();
}

void AccountMenu::errorbiasa(const QString& text)
{
    // The message that leads back to the login panel must stay: without its OK the player would be stranded.
    if (!givenUp_)
        error_.showMessage(text);
}

void AccountMenu::cekuseronly()
{
    if (account().maintenance)
        giveUp(u"Maintenance"_s);
}

// Goes to the error box directly, because `errorbiasa` drops its text once `givenUp_` is set. From
// here on other messages are held back until the player presses OK.
void AccountMenu::giveUp(const QString& text)
{
    givenUp_ = true;
    error_.showMessage(text, [this] { doxerrorx(); });
    emit stalled();
}

// Runs when the player confirms the last message. Session, account and cashier are cleared before
// the home screen opens, so that it is not built on the old login, and `loggedOut` goes out when
// all this is done.
void AccountMenu::doxerrorx()
{
    givenUp_ = false;
    session_.close();
    data.clear();
    cashier.clear();
    onHome();
    emit loggedOut();
}

void AccountMenu::onHome()
{
    menuList->open<HomeScreen>(*this);
}

void AccountMenu::onLobby()
{
    if (const auto obstacle = account().playObstacle(site.configuration.minlobby)) {
        errorbiasa(*obstacle);
        return;
    }
    // Set before the signal, so a connection lost while the poker client starts is already left to
    // that client.
    playing_ = true;
    emit playWanted();
}

void AccountMenu::onDeposit()
{
    // A blocked account gets the notice at once and the cashier is not asked. The notice is empty
    // if the state blocks but gives no text.
    if (account().userstat.blocksCashier())
        menuList->open<DepositNotice>(account().userstat.restriction().value_or(QString()));
    else
        cashier.onDeposit();
}

void AccountMenu::onWithdraw()
{
    if (account().userstat.blocksCashier())
        menuList->open<WithdrawalNotice>(account().userstat);
    else
        cashier.onWithdraw();
}

// The order of the tests decides what the player sees. No question at all gives a message, and so
// does a restriction, unless the account is recovering. What remains goes to `gocpass`.
void AccountMenu::onChpass()
{
    const AccountState& state = account().userstat;
    if (!account().question)
        errorbiasa(kQuestionNeeded);
    else if (state.restriction() && !state.isRecovering())
        errorbiasa(*state.restriction());
    else
        gocpass();
}

void AccountMenu::gocpass()
{
    // An absent question and an empty one are treated alike here, since this method can also be
    // called directly. By way of `onChpass` just the empty one arrives.
    if (account().question.value_or(QString()).isEmpty())
        menuList->open<MissingQuestionNotice>();
    else
        menuList->open<PasswordScreen>(password, account());
}

void AccountMenu::onInbox()
{
    // The screen opens before the request goes out, so it is there to hear the answer. `onOutbox`
    // and `onHelp` keep the same order.
    menuList->open<InboxScreen>(*this);
    memos.memo(MemoBox::Inbox);
}

void AccountMenu::onOutbox()
{
    menuList->open<OutboxScreen>(*this);
    memos.memo(MemoBox::Outbox);
}

void AccountMenu::onHelp()
{
    menuList->open<ComposeScreen>(*this);
    memos.memo(MemoBox::Compose);
}

void AccountMenu::doHowTo()
{
    menuList->open<HowToScreen>();
}

void AccountMenu::onGameList()
{
    menuList->open<GameListScreen>(*this);
}

void AccountMenu::onReferral()
{
    menuList->open<ReferralListScreen>(*this);
}

void AccountMenu::onInformation()
{
    menuList->open<InformationScreen>(site.webSite);
}

} // namespace holdem::login
