#pragma once

#include "login/kit/Screen.h"
#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"

namespace holdem::login {

/// A screen that only tells something: an emblem, a message, and a fixed word of advice.
class Notice : public Screen {
protected:
    Notice(const QString& title, const QString& emblem, const QString& message, const QString& advice)
        : Screen(title, centredSheet(520, 290))
    {
        add<Shape>({}, QRectF(226, 66, 68, 68), theme::kWell, 34, QPen(theme::kOutline));
        auto* art = add<Art>(u"emblem"_s, emblem);
        art->setRect({243, 83, 34, 34});
        art->setColor(theme::kGold);

        TextStyle style = theme::kStrong.sized(14).centered();
        style.leading = 4;
        add<Text>(u"alert_txt"_s, message, style, QRectF(kPadding, 152, 472, 68), Text::Overflow::Wrap);
        add<Text>(u"advice"_s, advice, theme::kLabel.centered(), QRectF(kPadding, 232, 472, 40), Text::Overflow::Wrap);
    }
};

} // namespace holdem::login
