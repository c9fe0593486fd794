#include "login/kit/FormKit.h"

#include "platform/controls/Spinner.h"

#include <algorithm>
#include <cmath>

namespace holdem::login {

Text* addLabel(Node& form, const QString& label, const QRectF& place)
{
    return form.add<Text>({}, label, theme::kLabel, QRectF(place.x(), place.y() - 20, place.width(), 16));
}

MessageLine::MessageLine(const QRectF& box, Align align)
    : Text({}, theme::kMessage.aligned(align), box, Overflow::Wrap), box_(box)
{
}

void MessageLine::write(const QString& text, const QColor& color)
{
    setColor(color);
    setText(text);
    setY(box_.y() + std::max(0.0, std::round((box_.height() - textSize().height()) / 2)));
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
