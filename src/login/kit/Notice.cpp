#include "login/kit/Notice.h"

#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"

namespace holdem::login {

Notice::Notice(const QString& title, const QString& emblem, const QString& message, const QString& advice)
    : Screen(title, centredSheet(580, 276))
{
    const double middle = sheetSize().width() / 2;
    add<Shape>({}, QRectF(middle - 34, 72, 68, 68), theme::kWell, 34, QPen(theme::kOutline));
    auto* art = add<Art>(u"emblem"_s, emblem);
    art->setRect({middle - 17, 89, 34, 34});
    art->setColor(theme::kGold);

    TextStyle style = theme::kStrong.sized(14).centered();
    style.leading = 4;
    QRectF line(kPadding, 160, sheetSize().width() - 2 * kPadding, 0);
    const Text* alert = add<Text>(u"alert_txt"_s, message, style, line, Text::Overflow::Wrap);
    if (!message.isEmpty())
        line.translate(0, alert->textSize().height() + 14);
    add<Text>(u"advice"_s, advice, theme::kLabel.centered(), line, Text::Overflow::Wrap);
}

} // namespace holdem::login
