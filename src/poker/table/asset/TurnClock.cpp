/*
 * Draws a ring that shrinks and changes colour during a turn, and emits a signal at two points of
 * the count. startCount() starts a one-second timer, which calls tick(), and two tweens, which
 * move the values that paintContent() reads. resetClock() stops and clears all of this together,
 * so startCount() calls it before anything else.
 */
#include "poker/table/asset/TurnClock.h"

#include "platform/scene/Tween.h"
#include "poker/table/view/TableLayout.h"

#include <QPainter>

#include <algorithm>

namespace holdem {
namespace {

constexpr QRectF kRing{2.5, 2.5, 85, 121};
constexpr double kRingRadius = 11;
constexpr double kRingWidth = 3.5;

/// The count ends this much before the server's, so that an action in the last second still arrives in time.
constexpr double kSafetySeconds = 2;
constexpr double kRemindAt = 12;
constexpr double kHurryAt = 4;
constexpr double kSecondsToRed = 20;

/// The ring from the point where `sidesGone` sides have been used up, clockwise, to its top left corner.
QPainterPath remainingRing(double sidesGone)
{
    const std::array corners{kRing.topLeft(), kRing.topRight(), kRing.bottomRight(), kRing.bottomLeft()};
    const std::array<QPointF, 4> directions{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    QPainterPath ring;
    // With 1.5 sides gone, the path starts halfway down the right side and goes on along the
    // bottom and the left. At 4 it is empty.
    for (int side = static_cast<int>(sidesGone); side < 4; ++side) {
        const QPointF corner = corners[(side + 1) % 4];
        const QPointF start = corners[side] + directions[side] * kRingRadius;
        const QPointF end = corner - directions[side] * kRingRadius;
        // Only the first side drawn is cut short; each later one continues from the end of the
        // corner before it.
        if (ring.elementCount() == 0)
            ring.moveTo(start + (end - start) * (sidesGone - side));
        ring.lineTo(end);
        ring.quadTo(corner, corner + directions[(side + 1) % 4] * kRingRadius);
    }
    return ring;
}

} // namespace

TurnClock::TurnClock()
{
    setContentRect(kRing.adjusted(-kRingWidth, -kRingWidth, kRingWidth, kRingWidth));
    setPointerEnabled(false);
    hide();
}

void TurnClock::startCount(double time, int seat, double elapsed)
{
    resetClock();
    curSit_ = seat;
    setPos(table_layout::kSeats[seat].clock);
    show();

    timeLeft_ = time - elapsed - kSafetySeconds;
    // Written this way round so that a time that is not a number also stops here, leaving a full
    // ring and no cues.
    if (!(timeLeft_ > 0))
        return;
    seconds_.startRepeating(1s, [this] { tick(); });
    drive(u"sides"_s, sidesGone_, 4, time);
    drive(u"heat"_s, heat_, 2, kSecondsToRed);
}

// The tween keeps the reference after this method returns, so `value` has to be a member and never
// a local.
void TurnClock::drive(const QString& property, double& value, double goal, double seconds)
{
    const auto set = [this, &value](double now) {
        value = now;
        update();
    };
    tweenValue(this, property, [&value] { return value; }, set, goal, {.time = seconds, .ease = Ease::Linear});
}

void TurnClock::tick()
{
    // Tested before the second is taken off: a count from 28 reaches 12 on its 17th tick and 4 on
    // its 25th, and stops on its 28th.
    if (timeLeft_ == kRemindAt)
        emit remind(curSit_);
    else if (timeLeft_ == kHurryAt)
        emit hurry(curSit_);
    if (--timeLeft_ < 1)
        seconds_.stop();
}

void TurnClock::resetClock()
{
    seconds_.stop();
    // The tweens stop before the values are cleared, or they would write to them again.
    stopTweens(this);
    timeLeft_ = sidesGone_ = heat_ = 0;
    update();
}

void TurnClock::stopCount()
{
    resetClock();
    hide();
}

void TurnClock::paintContent(QPainter& painter)
{
    const auto channel = [](double share) { return static_cast<float>(std::clamp(share, 0.0, 1.0)); };
    // Heat 0.5 gives half red with full green, and 1.5 gives full red with half green.
    const QColor color = QColor::fromRgbF(channel(heat_), channel(2 - heat_), 0);
    painter.strokePath(remainingRing(sidesGone_), QPen(color, kRingWidth, Qt::SolidLine, Qt::RoundCap));
}

} // namespace holdem
