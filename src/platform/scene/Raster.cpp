#include "platform/scene/Raster.h"

#include "platform/core/Convert.h"
#include "platform/scene/Stage.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>

#include <cmath>

namespace holdem {
namespace {

constexpr double kLongestSide = 4096;
constexpr double kScaleSteps = 20;

QRect pixelsOf(const QRectF& area, double scale)
{
    constexpr double kSlack = 1e-6; // keeps 530 * 1.1 from counting as a little more than 583
    return QTransform::fromScale(scale, scale).mapRect(area).adjusted(kSlack, kSlack, -kSlack, -kSlack).toAlignedRect();
}

/// The scale to render at: the stage's own times a factor in steps, so that a node which grows or shrinks is not
/// rendered anew at every frame.
double renderScale(const QTransform& toDevice, const QRectF& area)
{
    const double base = Stage::exists() ? Stage::current().pixelScale() : 1;
    const double shown =
        std::max(std::hypot(toDevice.m11(), toDevice.m12()), std::hypot(toDevice.m21(), toDevice.m22()));
    const double steps = std::max(1.0, std::ceil(shown / base * kScaleSteps - 0.01));
    return std::min(base * steps / kScaleSteps, kLongestSide / std::max(area.width(), area.height()));
}

bool mapsPixelToPixel(const QTransform& toDevice, double scale)
{
    return toDevice.type() <= QTransform::TxScale && std::abs(toDevice.m11() - scale) < 1e-4 &&
           std::abs(toDevice.m22() - scale) < 1e-4;
}

/// Draws a pixmap whose `corner` lies at `origin + corner` on the device, pixel on pixel.
///
/// Qt copies straight into a rectangle only. When several parts of the window are repainted at once it goes line by
/// line, and waits for other threads to do so, which makes the slowest frames. So a tall picture goes part by part.
void copyPixmap(QPainter& painter, QPoint origin, QPoint corner, const QPixmap& pixmap)
{
    constexpr int kTall = 64;
    const QRegion exposed = painter.paintEngine()->systemClip();
    if (pixmap.height() < kTall || exposed.rectCount() <= 1)
        return painter.drawPixmap(corner, pixmap);
    for (const QRect& part : exposed& QRect(origin + corner, pixmap.size())) {
        painter.save();
        painter.setClipRect(part.translated(-origin), Qt::IntersectClip);
        painter.drawPixmap(corner, pixmap);
        painter.restore();
    }
}

} // namespace

QImage PixelCache::paintImage(const QRectF& area, double scale, const std::function<void(QPainter&)>& paint)
{
    const QRect pixels = pixelsOf(area, scale);
    QImage image(pixels.size().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    painter.translate(-pixels.topLeft());
    painter.scale(scale, scale);
    paint(painter);
    return image;
}

void PixelCache::draw(QPainter& painter, const QRectF& area, const QString& key, const Renderer& render)
{
    if (area.isEmpty())
        return;
    const QTransform toDevice = painter.deviceTransform();
    const double scale = renderScale(toDevice, area);
    if (pixmap_.isNull() || scale != scale_ || area != area_) {
        scale_ = scale;
        area_ = area;
        const QString fullKey = key.isEmpty() ? key : key + u'@' + QString::number(scale);
        if (key.isEmpty() || !QPixmapCache::find(fullKey, &pixmap_)) {
            pixmap_ = QPixmap::fromImage(render(area, scale), Qt::NoOpaqueDetection);
            if (!key.isEmpty())
                QPixmapCache::insert(fullKey, pixmap_);
        }
    }

    const QTransform world = painter.worldTransform();
    const QPoint corner = pixelsOf(area, scale).topLeft();
    if (mapsPixelToPixel(toDevice, scale)) {
        // Landing on whole pixels keeps the picture sharp and makes drawing it a plain copy.
        const QPoint origin(toWhole(std::round(toDevice.dx())), toWhole(std::round(toDevice.dy())));
        painter.setWorldTransform(QTransform::fromTranslate(origin.x(), origin.y()) * toDevice.inverted() * world);
        copyPixmap(painter, origin, corner, pixmap_);
    } else {
        painter.scale(1 / scale, 1 / scale);
        painter.drawPixmap(corner, pixmap_);
    }
    painter.setWorldTransform(world);
}

void Raster::refresh(const QRectF& rect, const QString& key)
{
    key_ = key;
    pixels_.drop();
    setContentRect(rect);
}

void Raster::paintContent(QPainter& painter)
{
    pixels_.draw(painter, contentRect(), key_, [this](const QRectF& area, double scale) {
        return PixelCache::paintImage(area, scale, [this](QPainter& into) { render(into); });
    });
}

Canvas::Canvas(const QRectF& rect, std::function<void(QPainter&)> paint, const QString& key) : paint_(std::move(paint))
{
    refresh(rect, key);
}

Bitmap::Bitmap(const QImage& image)
{
    setImage(image);
}

void Bitmap::setImage(const QImage& image)
{
    image_ = image;
    refresh(image.rect());
}

void Bitmap::setSize(QSizeF size, Qt::AspectRatioMode mode)
{
    mode_ = mode;
    refresh({{}, size});
}

void Bitmap::setCornerRadius(double radius)
{
    radius_ = radius;
    refresh(contentRect());
}

void Bitmap::render(QPainter& painter)
{
    if (image_.isNull())
        return;
    const QRect target = pixelsOf(contentRect(), painter.worldTransform().m11());
    const double radius = radius_ * painter.worldTransform().m11();
    // Cropping comes before scaling, so that a picture of absurd proportions is never blown up whole.
    QRect source = image_.rect();
    if (mode_ == Qt::KeepAspectRatioByExpanding) {
        source.setSize(target.size().scaled(image_.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
        source.moveCenter(image_.rect().center());
    }
    painter.resetTransform();
    painter.setPen(Qt::NoPen);
    painter.setBrush(image_.copy(source).scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawRoundedRect(QRectF(target), radius, radius);
}

} // namespace holdem
