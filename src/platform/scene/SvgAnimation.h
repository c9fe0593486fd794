#pragma once

// Turns an animated SVG into the still SVG of one moment, so that animation runs on the program's clock.
//
// An `animate` element drives any attribute of its parent, and `animateTransform` elements add to its transform, in
// their order. Each has `values` (a ";"-separated list of texts that differ only in their numbers) and `dur`, and may
// have `keyTimes`, `begin` (a shift within the loop) and `calcMode` ("linear", "discrete", or "spline", which eases in
// and out). All of them repeat for ever, and must come before their parent's other children.

#include "platform/core/Clock.h"

#include <QByteArray>

namespace holdem {

/// The longest `dur` in the drawing; zero when nothing in it moves.
Milliseconds svgDuration(const QByteArray& svg);

QByteArray svgAt(const QByteArray& svg, Milliseconds time);

} // namespace holdem
