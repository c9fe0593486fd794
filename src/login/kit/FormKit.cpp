#include "login/kit/FormKit.h"

#include "platform/controls/Spinner.h"

namespace holdem::login {

Text* addLabel(Node& form, const QString& label, const QRectF& place)
{
    return form.add<Text>({}, label, theme::kLabel, QRectF(place.x(), place.y() - 20, place.width(), 16));
}

MessageLine::MessageLine(const QRectF& box, Align align) : Text({}, theme::kMessage.aligned(align), box, Overflow::Wrap)
{
}

void MessageLine::report(const QString& text, bool good)
{
    setColor(good ? theme::kSuccess : theme::kWarning);
    setText(text);
}

void MessageLine::inform(const QString& text)
{
    setColor(theme::kGold);
    setText(text);
}

SendButton::SendButton(const QString& label, const QRectF& rect, WhileWaiting manner)
    : Button(label, rect, ButtonKind::Gold), manner_(manner)
{
}

void SendButton::setWaiting(bool waiting)
{
    if (manner_ == WhileWaiting::Disabled) {
        setEnabled(!waiting);
        return;
    }
    if (!spinner_) {
        spinner_ = parentNode()->add<Spinner>(u"waiting"_s, 24);
        spinner_->setPos(mapToParent(contentRect().center()));
    }
    spinner_->setVisible(waiting);
    setVisible(!waiting);
}

} // namespace holdem::login
