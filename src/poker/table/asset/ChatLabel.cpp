#include "poker/table/asset/ChatLabel.h"

#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "platform/scene/Tween.h"

#include <cmath>

namespace holdem {
namespace {

constexpr double kWidestLine = 200;
/// The longest line that can be typed fits; anything longer is cut here and can be read in the log.
constexpr double kMostHeight = 200;
constexpr QMarginsF kPadding{5, 2, 5, 3};

} // namespace

ChatLabel::ChatLabel(const QString& line)
{
    auto* backing = add<Shape>(u"backing"_s, QRectF(), rgb(0xFFFFFF, 0.8));
    auto* text = add<Text>(u"text"_s, line, TextStyle{.size = 16, .color = theme::kInk, .align = Align::Center});
    const double width = std::min(std::ceil(text->textSize().width()), kWidestLine) + 1;
    text->setScrollable(false);
    text->setBox({-width / 2, kPadding.top(), width, kMostHeight}, Text::Overflow::Wrap);
    backing->setRect(QRectF(text->pos(), QSizeF(width, std::min(text->textSize().height(), kMostHeight))) + kPadding,
                     7);

    setPointerEnabled(false);
    tween(this, {.alpha = 0}, {.time = 0.25, .delay = 4, .ease = Ease::Linear, .onComplete = [this] { dispose(); }});
}

} // namespace holdem
