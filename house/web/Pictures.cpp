#include "house/web/Pictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace holdem::house::pictures {
namespace {

constexpr int side = 240;
constexpr QSize stockSize(210, 270);
constexpr int pngQuality = 0; // PNG loses nothing, so the lowest quality is just the smallest file
constexpr int stockCount = 10;

/// Reads a picture's head: its kind and the size that it claims.
struct Head {
    explicit Head(const QByteArray& file)
    {
        buffer.setData(file);
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        size = reader.size();
    }

    bool isOffered() const
    {
        const QByteArray format = reader.format();
        return format == "jpeg" || format == "png" || format == "gif";
    }
    bool fits() const { return !size.isEmpty() && size.width() <= kMostSide && size.height() <= kMostSide; }

    QBuffer buffer;
    QImageReader reader;
    QSize size;
};

QImage silhouette(QSize size, int hue, int saturation)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor::fromHsl(hue, saturation, 76));

    // The figure is drawn in a square of 100 units that stands on the bottom edge.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, size.height() - size.width());
    painter.scale(size.width() / 100.0, size.width() / 100.0);

    QPainterPath figure;
    figure.addEllipse(QPointF(50, 38), 19, 19);
    figure.moveTo(14, 100);
    figure.cubicTo(14, 72, 30, 62, 50, 62);
    figure.cubicTo(70, 62, 86, 72, 86, 100);
    painter.fillPath(figure, QColor::fromHsl(hue, saturation, 172));
    return image;
}

QByteArray encode(const QImage& image, const char* format, int quality = 92)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return buffer.data();
}

/// Draws each picture once and keeps it: the same few are asked for again and again, by every visitor, and one takes
/// milliseconds to draw and encode.
template <std::size_t Count, typename Draw>
QByteArray drawnOnce(std::size_t index, Draw draw)
{
    static std::array<QByteArray, Count> drawn;
    QByteArray& picture = drawn.at(index);
    if (picture.isEmpty())
        picture = draw();
    return picture;
}

} // namespace

QByteArray portrait(int accountId)
{
    // Steps of the golden angle keep the tints of neighbours apart, starting from gold.
    constexpr int hues = 360;
    const int hue = ((45 + 137 * ((accountId - 1) % hues)) % hues + hues) % hues;
    return drawnOnce<hues>(std::size_t(hue), [&] { return encode(silhouette({side, side}, hue, 76), "JPEG"); });
}

QByteArray defaultPortrait()
{
    return drawnOnce<1>(0, [] { return encode(silhouette({side, side}, 208, 28), "JPEG"); });
}

QStringList stockIds()
{
    QStringList ids;
    for (int number = 1; number <= stockCount; ++number)
        ids << QString::number(number);
    return ids;
}

QByteArray stock(const QString& id)
{
    const auto index = stockIds().indexOf(id);
    if (index < 0)
        return {};
    return drawnOnce<stockCount>(std::size_t(index), [&] {
        return encode(silhouette(stockSize, int(index) * 360 / stockCount, 110), "PNG", pngQuality);
    });
}

bool isTooLarge(const QByteArray& file)
{
    const Head head(file);
    return head.isOffered() && head.size.isValid() && !head.fits();
}

QByteArray toPortrait(const QByteArray& file)
{
    Head head(file);
    if (!head.isOffered() || !head.fits())
        return {};
    const QImage image = head.reader.read();
    if (image.isNull())
        return {};

    const int edge = std::min(image.width(), image.height());
    const QImage square = image.copy((image.width() - edge) / 2, image.height() - edge, edge, edge);
    return encode(square.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), "JPEG");
}

} // namespace holdem::house::pictures
