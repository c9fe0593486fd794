#include "toolkit/draw/Fill.h"

#include <QLineF>

namespace holdem {
namespace {

constexpr QPointF kMiddle(0.5, 0.5);

QBrush withStops(QGradient gradient, const QList<GradientStop>& stops)
{
    gradient.setCoordinateMode(QGradient::ObjectMode);
    for (const GradientStop& stop : stops)
        gradient.setColorAt(stop.ratio / 255.0, stop.color);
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
