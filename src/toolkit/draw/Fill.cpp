#include "toolkit/draw/Fill.h"

#include <QLineF>

#include <algorithm>

namespace holdem {
namespace {

constexpr QPointF kMiddle(0.5, 0.5);

QBrush withStops(QGradient gradient, const QList<GradientStop>& stops)
{
    gradient.setCoordinateMode(QGradient::ObjectMode);
    // Two stops at one ratio make a hard edge. Qt would keep only the later, so the earlier moves back by a hair.
    for (qsizetype index = 0; index < stops.size(); ++index) {
        const bool beforeEdge = index + 1 < stops.size() && stops[index + 1].ratio == stops[index].ratio;
        gradient.setColorAt(std::max(0.0, stops[index].ratio - (beforeEdge ? 0.01 : 0)) / 255, stops[index].color);
    }
    return gradient;
}

} // namespace

QBrush linearFill(const QList<GradientStop>& stops, double rotation)
{
    const QPointF half = QLineF::fromPolar(0.5, -rotation).p2();
    return withStops(QLinearGradient(kMiddle - half, kMiddle + half), stops);
}

QBrush radialFill(const QList<GradientStop>& stops)
{
    return withStops(QRadialGradient(kMiddle, 0.5), stops);
}

} // namespace holdem
