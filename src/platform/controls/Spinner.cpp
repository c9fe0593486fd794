/*
 * Paints a ring with a gold arc on it and turns the whole node by 12 degrees every two frame
 * periods, so 30 ticks make a full turn. The timer is started and stopped by `shownChanged`, so a
 * spinner that gets hidden stops ticking.
 */
#include "platform/controls/Spinner.h"

#include "platform/scene/Theme.h"
#include "platform/scene/Tween.h"

#include <QPainter>

#include <cmath>

namespace holdem {

Spinner::Spinner(double diameter)
{
    // Centred on the origin, so that the rotation leaves the ring in its place.
    setContentRect({-diameter / 2, -diameter / 2, diameter, diameter});
    setPointerEnabled(false);
    connect(this, &Node::shownChanged, this, [this](bool shown) {
        if (shown)
            timer_.startRepeating(2 * kFramePeriod, [this] { setRotation(std::fmod(rotation() + 12, 360)); });
        else
            timer_.stop();
    });
}

void Spinner::paintContent(QPainter& painter)
{
    constexpr int kArc = 100 * 16; // QPainter counts sixteenths of a degree
    const double line = contentRect().width() / 9;
    // Inset by half the line, because a pen straddles its path and would otherwise paint outside
    // the content rectangle.
    const QRectF ring = contentRect().adjusted(line / 2, line / 2, -line / 2, -line / 2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(rgb(0x93A1AD, 0.25), line));
    painter.drawEllipse(ring);
    painter.setPen(QPen(theme::kGold, line, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, 0, kArc);
}

} // namespace holdem
