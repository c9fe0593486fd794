#include "login/ServerChooser.h"

#include "login/kit/Backdrop.h"
#include "login/site/Configuration.h"

namespace holdem::login {
namespace {

constexpr double kFirstButton = 66;
constexpr double kPitch = 46;

} // namespace

ServerChooser::ServerChooser() : card_(&add<Backdrop>(u"backdrop"_s, u"Choose a server"_s)->card())
{
    const QRectF inner = kLoginCard.adjusted(kPadding, 0, -kPadding, 0);
    for (int i = 0; i < Configuration::kMostServers; ++i) {
        auto* button = card_->add<Button>(u"btn_srv%1"_s.arg(i), u"SERVER %1"_s.arg(i + 1),
                                          QRectF(inner.x(), inner.y() + kFirstButton + i * kPitch, inner.width(), 38));
        button->setVisible(false);
        connect(button, &Node::clicked, this, [this, i] {
            mark(i);
            emit chosen(i);
        });
        buttons_.push_back(button);
    }
    btn_regis = card_->add<Text>(u"btn_regis"_s, u"No account yet? Choose, then register."_s, theme::kLabel.centered(),
                                 QRectF(inner.x(), 0, inner.width(), 18), Text::Overflow::Shrink);
    add<Shape>(u"strip"_s, kStrip, theme::kBar);
    add<Text>(u"_ver"_s, u"Version "_s + kVersion.toString(), theme::kLabel.sized(13), kStrip.adjusted(16, 0, -16, 0));
}

void ServerChooser::offer(int count)
{
    for (int i = 0; i < std::ssize(buttons_); ++i)
        buttons_[i]->setVisible(i < count);
    mark(0);

    const double buttonsEnd = kFirstButton + count * kPitch;
    btn_regis->setY(kLoginCard.y() + buttonsEnd + 4);
    const double height = buttonsEnd + 40;
    card_->setRect({kLoginCard.topLeft(), QSizeF(kLoginCard.width(), height)});
    card_->setY((kLoginCard.height() - height) / 2);
}

void ServerChooser::mark(int server)
{
    for (int i = 0; i < std::ssize(buttons_); ++i)
        buttons_[i]->setKind(i == server ? ButtonKind::Gold : ButtonKind::Plain);
}

} // namespace holdem::login
