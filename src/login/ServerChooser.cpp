#include "login/ServerChooser.h"

#include "login/kit/Backdrop.h"
#include "login/site/Configuration.h"

namespace holdem::login {

ServerChooser::ServerChooser()
{
    const QRectF inner = kLoginCard.adjusted(kPadding, 0, -kPadding, 0);
    add<Backdrop>(u"backdrop"_s, u"Choose a server"_s);
    for (int i = 0; i < Configuration::kMostServers; ++i) {
        auto* button = add<Button>(u"btn_srv%1"_s.arg(i), u"SERVER %1"_s.arg(i + 1),
                                   QRectF(inner.x(), inner.y() + 62 + i * 39, inner.width(), 33));
        button->setVisible(false);
        connect(button, &Node::clicked, this, [this, i] {
            mark(i);
            emit chosen(i);
        });
        buttons_.push_back(button);
    }
    add<Text>(u"btn_regis"_s, u"No account yet? Choose, then register."_s, theme::kLabel.centered(),
              QRectF(inner.x(), inner.bottom() - 34, inner.width(), 18), Text::Overflow::Shrink);
    add<Shape>(u"strip"_s, kStrip, theme::kBar);
    add<Text>(u"_ver"_s, u"Version "_s + kVersion.toString(), theme::kLabel.sized(13), kStrip.adjusted(16, 0, -16, 0));
}

void ServerChooser::offer(int count)
{
    for (int i = 0; i < std::ssize(buttons_); ++i)
        buttons_[i]->setVisible(i < count);
    mark(0);
}

void ServerChooser::mark(int server)
{
    for (int i = 0; i < std::ssize(buttons_); ++i)
        buttons_[i]->setKind(i == server ? ButtonKind::Gold : ButtonKind::Plain);
}

} // namespace holdem::login
