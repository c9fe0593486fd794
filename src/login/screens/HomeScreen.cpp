#include "login/screens/HomeScreen.h"

#include "login/AccountMenu.h"
#include "login/Format.h"
#include "login/MCMenuList.h"
#include "login/kit/HandList.h"
#include "login/screens/ProfileScreen.h"
#include "platform/core/Desktop.h"
#include "platform/core/Settings.h"
#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"

namespace holdem::login {

HomeScreen::HomeScreen(AccountMenu& menu)
{
    addJackpots(menu);
    add<HandList>(u"priceList"_s, menu.gameList, 480)->setPos(24, 176);
    addTiles(menu);
    addBanks();

    showFigures(menu.figures.data());
    connect(&menu.figures, &HomeFigures::changed, this, [this, &menu] { showFigures(menu.figures.data()); });
}

void HomeScreen::addJackpots(AccountMenu& menu)
{
    add<Art>(u"felt"_s, u"login/felt"_s)->setPos(24, 14);
    const auto addJackpot = [this](const QString& name, const QString& caption, double y, double size) {
        add<Text>({}, caption, theme::kCaption.colored(theme::kText), QRectF(48, y, 240, 14));
        return add<Text>(name, QString(), theme::kAmount.sized(size).colored(theme::kGoldTop),
                         QRectF(48, y + 14, 250, size + 8), Text::Overflow::Shrink);
    };
    tjackpotTF = addJackpot(u"tjackpotTF"_s, u"JACKPOT"_s, 36, 30);
    tMjackpotTF = addJackpot(u"tMjackpotTF"_s, u"MEGA JACKPOT"_s, 101, 20);

    auto* aces = add<Art>(u"aces"_s, u"login/aces"_s);
    aces->setRect({342, 22, 122, 106});
    addButton(
        u"lobby_btn"_s, u"Play"_s, {324, 96, 158, 50}, [&menu] { menu.onLobby(); }, ButtonKind::Gold);
}

void HomeScreen::addTiles(AccountMenu& menu)
{
    struct Tile {
        QString name;
        QString label;
        QString art;
        std::function<void()> action;
    };
    const std::array<Tile, 8> tiles{{
        {"deposit_btn", "Deposit", "login/deposit", [&menu] { menu.onDeposit(); }},
        {"withdraw_btn", "Withdraw", "login/withdraw", [&menu] { menu.onWithdraw(); }},
        {"profil_btn", "Profile", "login/profile", [&menu] { menu.screens().open<ProfileScreen>(menu); }},
        {"memo_btn", "Memo", "login/memo", [&menu] { menu.onInbox(); }},
        {"chpass_btn", "Password", "login/lock", [&menu] { menu.onChpass(); }},
        {"promo_btn", "Promotions", "login/promo", [] { Http::current().open(Settings::current().promotionAddress); }},
        {"help_btn", "Help", "login/help", [&menu] { menu.onHelp(); }},
        {"logout_btn", "Logout", "login/logout", [] { Desktop::current().exit(); }},
    }};

    for (int i = 0; const Tile& tile : tiles) {
        const int row = i / 2;
        const QRectF rect(516 + i % 2 * 135, 14 + row * 81, 125, 71);
        Button* button = addButton(tile.name, {}, rect, tile.action);
        auto* icon = button->add<Art>(u"icon"_s, tile.art);
        icon->setRect({(rect.width() - 26) / 2, 12, 26, 26});
        icon->setColor(theme::kGold);
        button->add<Text>(u"label"_s, tile.label, theme::kStrong.centered(), QRectF(0, 43, rect.width(), 18));
        ++i;
    }
}

void HomeScreen::addBanks()
{
    add<Panel>(u"banks"_s, QRectF(516, 338, 260, 90));
    add<Text>({}, u"BANKS"_s, theme::kCaption, QRectF(532, 350, 200, 14));
    const auto addBank = [this](const QString& name, const QString& bank, double y) {
        const QRectF row(532, y, 228, 20);
        add<Text>({}, bank, theme::kStrong, row);
        return add<Text>(name, QString(), theme::kStrong.aligned(Align::Right), row);
    };
    tbcaTF = addBank(u"tbcaTF"_s, u"BCA"_s, 372);
    tmandiriTF = addBank(u"tmandiriTF"_s, u"Mandiri"_s, 396);
}

void HomeScreen::showFigures(const HomeData& home)
{
    const auto showState = [](Text* text, const QString& state) {
        text->setText(state);
        text->setColor(state == u"online" ? theme::kSuccess : state == u"problem" ? theme::kWarning : theme::kMuted);
    };
    tjackpotTF->setText(Comma(home.jackpot));
    tMjackpotTF->setText(Comma(home.secondJackpot));
    showState(tbcaTF, home.bcastat);
    showState(tmandiriTF, home.mandiristat);
}

} // namespace holdem::login
