/*
 * Builds the two screens that let a player start again: an error plate with an optional button,
 * and a reload button with a note. Both just emit a signal, and the owner does the actual restart.
 */
#include "poker/client/loader/ErrorScreen.h"

#include "platform/controls/Button.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "toolkit/PokerButton.h"

namespace holdem {

ErrorScreen::ErrorScreen(const QString& message, bool offerTryAgain)
{
    constexpr double kCentreX = 380;
    constexpr double kButtonTop = 345;

    Node* box = add(u"errorBox"_s);
    box->add<Panel>(u"plate"_s, QRectF(kCentreX - 200, 170, 400, 225), Panel::Kind::Floating);
    // The box has no height of its own, because the text is measured and placed once its markup is
    // set.
    auto* field = box->add<Text>(u"field"_s, QString(), theme::kBody.sized(15).centered(),
                                 QRectF(kCentreX - 184, 0, 368, 0), Text::Overflow::Wrap);
    field->setMarkup(u"<p align='center'><b>Texas Hold'em Message</b><br><br>%1<br></p>"_s.arg(message) +
                     (offerTryAgain ? QString() : u"<br><br>Please Refresh the page to try again."_s));
    // With the button below it, starting at 345, the text is centred 14 higher. A text 90 high
    // then starts at 268 - 45 = 223, and without the button at 237.
    const double middle = offerTryAgain ? 268 : 282;
    field->setY(std::round(middle - field->textSize().height() / 2));

    if (offerTryAgain) {
        auto* button = add<PokerButton>(u"btnTryAgain"_s, PokerButton::Size::Large, u"Try Again"_s,
                                        PokerButton::Options{.width = 100, .kind = ButtonKind::Gold});
        button->setPos(kCentreX - 50, kButtonTop);
        connect(button, &Node::clicked, this, &ErrorScreen::tryAgain);
    }
}

ReloadGroup::ReloadGroup()
{
    setPos(544, 430);
    auto* button = add<Button>(u"retryButton"_s, u"Reload"_s, QRectF(0, 0, 196, 44), ButtonKind::Gold);
    add<Text>(u"note"_s, u"Note: if this button does not work please refresh your browser."_s,
              theme::kBody.sized(11).colored(rgb(0xFFFFFF)).centered(), QRectF(0, 55, 196, 40), Text::Overflow::Wrap);
    connect(button, &Node::clicked, this, [this, button] {
        // Disabled before the signal goes out, so a second click cannot request another reload.
        button->setEnabled(false);
        emit reload();
    });
}

} // namespace holdem
