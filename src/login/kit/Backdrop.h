#pragma once

#include "login/kit/Layout.h"
#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"

namespace holdem::login {

inline const QString kGameName = u"Texas Hold’em"_s;

/// The table and the game's name, beside the headed card that the login form or the server chooser fills.
class Backdrop : public Node {
public:
    explicit Backdrop(const QString& title)
    {
        add<Art>(u"table"_s, u"login/table"_s);
        add<Text>(u"name"_s, kGameName, theme::kTitle.sized(36).weighted(QFont::ExtraBold).centered())
            ->setPos(183, 165);
        add<Art>(u"aces"_s, u"login/aces"_s)->setPos(206, 342);
        card_ = add<Panel>(u"card"_s, kLoginCard);
        card_->add<Text>(u"title"_s, title, theme::kTitle)->setPos(kLoginCard.x() + kPadding, kLoginCard.y() + 21);
    }

    Panel& card() const { return *card_; }

private:
    Panel* card_;
};

} // namespace holdem::login
