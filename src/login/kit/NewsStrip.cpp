#include "login/kit/NewsStrip.h"

#include "login/kit/Layout.h"
#include "platform/scene/Shape.h"

namespace holdem::login {

NewsStrip::NewsStrip(Course course) : RunningText({.period = 30ms, .step = 1.5}, course, theme::kLabel.sized(13))
{
    // The text starts at the strip's right end.
    setPos(kStrip.right(), kStrip.y() + 8);
    const QRectF strip = kStrip.translated(-pos());
    setClip(strip);
    insertChild(add<Shape>(u"strip"_s, strip, theme::kBar), 0);
    holdInSight(kStrip.width());
}

} // namespace holdem::login
