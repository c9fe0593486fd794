/*
 * Makes a brush whose unit coordinates stretch over the bounding box of whatever it fills.
 */
#include "platform/scene/Theme.h"

#include <QLinearGradient>

namespace holdem {

QBrush verticalGradient(const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setStops({{0, top}, {1, bottom}});
    return gradient;
}

} // namespace holdem
