/*
 * Lays out a fixed sheet with one row for each entry of a static table: a well, a gold icon, a
 * heading and a line of text. All of it happens once in the constructor; the screen connects no
 * signals and keeps no state of its own.
 */
#include "login/screens/HowToScreen.h"

#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"

namespace holdem::login {

HowToScreen::HowToScreen()
{
    struct Step {
        QString art;
        QString title;
        QString text;
    };
    static const std::array<Step, 4> steps{{
        {"login/profile", "Register", "Open an account under your own name and bank account."},
        {"login/deposit", "Deposit", "Transfer money to the operator, then report it on the deposit form."},
        {"login/spades", "Play", "Take a seat. The best five of your two cards and the table's five win."},
        {"login/withdraw", "Withdraw", "Have your coins paid out to your bank account at any time."},
    }};

    setPos(kFullSheet.topLeft());
    add<Panel>(u"sheet"_s, QRectF({}, kFullSheet.size()));
    add<Text>(u"title"_s, u"How to play"_s, theme::kTitle.sized(20), QRectF(kPadding, 16, 400, 30));
    double y = 66;
    // Here y is the top of a row's well, 72 high with a gap of 12, so the rows start at 66, 150,
    // 234 and 318.
    for (const Step& step : steps) {
        add<Shape>({}, QRectF(kPadding, y, 704, 72), theme::kWell, theme::kControlRadius);
        auto* art = add<Art>({}, step.art);
        art->setRect({46, y + 20, 32, 32});
        art->setColor(theme::kGold);
        add<Text>({}, step.title, theme::kHeading, QRectF(100, y + 14, 600, 22));
        add<Text>({}, step.text, theme::kLabel.sized(13), QRectF(100, y + 38, 600, 20));
        y += 84;
    }
}

} // namespace holdem::login
