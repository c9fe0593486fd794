/*
 * Tints, blurs and shadows a picture in place. The order matters: the tint comes before the
 * shadows and so leaves their colour alone, and the shadow is cast from a picture that already has
 * the glow. The reach of each step therefore adds up in the margin. Lengths are in units and are
 * multiplied by the scale to get pixels.
 */
#include "platform/scene/Filters.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace holdem {
namespace {

/// Replaces each of `count` bytes, `stride` apart, by the mean of its neighbours; beyond the ends lies nothing.
void blurLine(uchar* line, int count, qsizetype stride, int radius, std::vector<int>& sums)
{
    sums.resize(count + 1);
    // Entry i holds the total of the first i bytes, so a window costs one subtraction whatever the
    // radius, and the line can be overwritten while it is read.
    int* const sum = sums.data();
    sum[0] = 0;
    for (int i = 0; i < count; ++i)
        sum[i + 1] = sum[i] + line[i * stride];
    if (sum[count] == 0)
        return;
    // A 16-bit fixed-point reciprocal replaces the division. With radius 1 it is 21845, and three
    // bytes of 255 come back as 255 after rounding.
    const int share = (1 << 16) / (2 * radius + 1);
    for (int i = 0; i < count; ++i) {
        const int first = i > radius ? i - radius : 0;
        const int last = i + radius < count ? i + radius + 1 : count;
        line[i * stride] = static_cast<uchar>(((sum[last] - sum[first]) * share + (1 << 15)) >> 16);
    }
}

/// Two box blurs in each direction, which come close to a Gaussian one.
void blurImage(QImage& image, double pixels)
{
    if (pixels <= 0)
        return;
    // Each pass reaches one radius further. A blur of 10 pixels gives radius 3, so two passes
    // reach 6, the 0.6 that margin() counts.
    const int radius = std::max(1, qRound(pixels * 0.3));
    const int channels = image.depth() / 8;
    uchar* const bits = image.bits();
    std::vector<int> sums;
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < image.height(); ++y) {
            for (int channel = 0; channel < channels; ++channel)
                blurLine(bits + y * image.bytesPerLine() + channel, image.width(), channels, radius, sums);
        }
        // This steps over bytes, not pixels, so each channel of each column is its own line.
        for (int column = 0; column < image.width() * channels; ++column)
            blurLine(bits + column, image.height(), image.bytesPerLine(), radius, sums);
    }
}

void addShadow(QImage& picture, const Shadow& shadow, double scale)
{
    if (shadow.alpha <= 0)
        return;
    QImage mask = picture.convertToFormat(QImage::Format_Alpha8);
    blurImage(mask, shadow.blur * scale);

    // Read as a palette picture, the mask turns into the shadow by one table.
    QList<QRgb> palette(256);
    for (int coverage = 0; coverage < 256; ++coverage) {
        // An inner shadow is strongest where coverage is lowest. For an outer one, coverage 100
        // with strength 2 and alpha 0.5 gives alpha 100.
        const double strength = std::min(255.0, (shadow.inner ? 255 - coverage : coverage) * shadow.strength);
        const int alpha = std::clamp(qRound(strength * shadow.alpha), 0, 255);
        palette[coverage] = qRgba(shadow.color.red(), shadow.color.green(), shadow.color.blue(), alpha);
    }
    mask.reinterpretAsFormat(QImage::Format_Indexed8);
    mask.setColorTable(palette);

    const double angle = qDegreesToRadians(shadow.angle);
    const QPointF offset = QPointF(std::cos(angle), std::sin(angle)) * shadow.distance * scale;
    QPainter painter(&picture);
    // SourceAtop keeps an inner shadow within the pixels already there; DestinationOver puts an
    // outer one behind them.
    painter.setCompositionMode(shadow.inner ? QPainter::CompositionMode_SourceAtop
                                            : QPainter::CompositionMode_DestinationOver);
    painter.drawImage(offset.toPoint(), mask);
}

} // namespace

double Filters::margin() const
{
    double margin = std::max(blur, 0.0) * 0.6;
    for (const auto& cast : {glow, shadow}) {
        if (cast)
            margin += std::max(cast->blur, 0.0) * 0.6 + std::abs(cast->distance) + 2;
    }
    return std::ceil(margin);
}

void Filters::apply(QImage& picture, double scale) const
{
    if (tint.amount > 0) {
        QPainter painter(&picture);
        // SourceAtop keeps the picture's own alpha, so transparent pixels stay transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        QColor color = tint.color;
        color.setAlphaF(static_cast<float>(std::min(tint.amount, 1.0)));
        painter.fillRect(picture.rect(), color);
    }
    blurImage(picture, blur * scale);
    for (const auto& cast : {glow, shadow}) {
        if (cast)
            addShadow(picture, *cast, scale);
    }
}

} // namespace holdem
