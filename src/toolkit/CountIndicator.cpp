/*
 * Stacks a dark disc, a lighter gloss and the number, and pulses the disc's glow with a pair of
 * tweens that restarts itself.
 */
#include "toolkit/CountIndicator.h"

#include "platform/scene/Shape.h"
#include "platform/scene/Tween.h"

namespace holdem {
namespace {

constexpr double kSize = 16;

// Drawn in the disc's own square from 0 to 16. Its lower edge lies at 16 / 1.7, about 9.4, so the
// shine covers the upper part.
QPainterPath gloss()
{
    constexpr double kShoulder = kSize / 3.5;
    constexpr double kWaist = kSize / 1.7;
    QPainterPath path({1.5, kShoulder});
    path.quadTo(3, 1, 8, 0.5);
    path.quadTo(13, 0.5, 14.5, kShoulder);
    path.quadTo(15.5, kWaist, 8, kWaist);
    path.quadTo(0.5, kWaist, 1.5, kShoulder);
    return path;
}

} // namespace

CountIndicator::CountIndicator(int count)
    : background_(add<Shape>(u"background"_s, QRectF(0, 0, kSize, kSize), rgb(0x60130E), kSize / 2)),
      number_(
          add<HtmlTextBox>(u"number"_s, u"MainCondensed"_s, QString::number(count), 12, rgb(0xFFFFFF), Align::Center))
{
    background_->setPos(-kSize / 2, -kSize / 2);
    background_->add<Shape>(u"gloss"_s, gloss(), rgb(0xAE2823));
    number_->setShadow(Shadow{.blur = 3, .distance = 1});
}

void CountIndicator::updateCount(int count)
{
    number_->updateText(QString::number(count));
}

void CountIndicator::startBlink()
{
    tween(background_, {.glow = Shadow{.alpha = 1, .blur = 5}}, {.time = 0.25, .ease = Ease::OutSine});
    // The fade waits 0.3 s, until the 0.25 s rise is over, and ends at 0.55 s, when its completion
    // starts the next pulse.
    tween(background_, {.glow = Shadow{.alpha = 0, .blur = 0}},
          {.time = 0.25, .delay = 0.3, .ease = Ease::OutSine, .onComplete = [this] { startBlink(); }});
}

} // namespace holdem
