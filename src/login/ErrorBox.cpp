#include "login/ErrorBox.h"

#include "login/kit/Layout.h"
#include "platform/controls/Button.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Text.h"

#include <algorithm>

namespace holdem::login {
namespace {

constexpr double kWidth = 400;
constexpr double kMostTextHeight = 320;
constexpr QSizeF kButton{120, 36};
constexpr TextStyle kStyle{.size = 14, .color = theme::kText, .align = Align::Center, .leading = 4};

} // namespace

ErrorBox::ErrorBox()
{
    add<Shape>(u"scrim"_s, Stage::kRect, theme::kScrim);
    plate_ = add<Panel>(u"plate"_s, QRectF(), Panel::Kind::Floating);
    val = add<Text>(u"val"_s, QString(), kStyle);
    val->setSelectable(true);
    btn_ok = add<Button>(u"btn_ok"_s, u"OK"_s, QRectF({}, kButton), ButtonKind::Gold);
    setVisible(false);

    connect(btn_ok, &Node::clicked, this, &ErrorBox::doxerror);
    connect(btn_ok, &Node::shownChanged, this, &ErrorBox::takeKeys, Qt::QueuedConnection);
}

void ErrorBox::showMessage(const QString& text, std::function<void()> action)
{
    action_ = std::move(action);
    layOut(text);
    setVisible(true);
    takeKeys();
}

void ErrorBox::layOut(const QString& text)
{
    constexpr double textWidth = kWidth - 2 * kPadding;
    val->setText(text);
    val->setBox({0, 0, textWidth, 0}, Text::Overflow::Wrap);
    const double textHeight = std::clamp(std::ceil(val->textSize().height()) + 1, 18.0, kMostTextHeight);

    const double height = 34 + textHeight + 26 + kButton.height() + kPadding;
    const QRectF plate((Stage::kRect.width() - kWidth) / 2, std::round((Stage::kRect.height() - height) / 2), kWidth,
                       height);
    plate_->setRect(plate);
    val->setBox({plate.x() + kPadding, plate.y() + 34, textWidth, textHeight}, Text::Overflow::Wrap);
    btn_ok->setPos(plate.center().x() - kButton.width() / 2, plate.bottom() - kPadding - kButton.height());
}

void ErrorBox::takeKeys()
{
    // Under the poker client the box waits unseen, and must leave the keys alone.
    if (!btn_ok->isShown() || btn_ok->isFocused())
        return;
    focusBefore_ = Stage::current().focusNode();
    btn_ok->takeFocus();
}

void ErrorBox::doxerror()
{
    setVisible(false);
    // Only a field gets the keys back: on a button, a second Enter would send its form again.
    if (focusBefore_ && focusBefore_->isShown() && !qobject_cast<Control*>(focusBefore_))
        focusBefore_->takeFocus();
    if (const auto action = std::exchange(action_, {}))
        action();
}

} // namespace holdem::login
