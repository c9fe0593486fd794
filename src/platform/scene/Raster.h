#pragma once

#include "platform/scene/Node.h"

#include <QImage>
#include <QPixmap>

#include <functional>

namespace holdem {

/// A picture that is rendered once for the size it has on the screen, and from then on moved as a pixmap.
class PixelCache {
public:
    /// Renders the area with that many pixels to the unit.
    using Renderer = std::function<QImage(const QRectF& area, double scale)>;

    /// Draws `area`, rendering it first when needed. Pictures with the same non-empty `key` share their pixmap.
    void draw(QPainter& painter, const QRectF& area, const QString& key, const Renderer& render);
    void drop() { pixmap_ = {}; }

    /// A transparent picture of `area`, with `paint` run on it in the area's coordinates.
    static QImage paintImage(const QRectF& area, double scale, const std::function<void(QPainter&)>& paint);

private:
    QPixmap pixmap_;
    QRectF area_;
    double scale_ = 0;
};

/// A node whose content is costly to draw, and so goes through a `PixelCache`.
class Raster : public Node {
protected:
    virtual void render(QPainter& painter) = 0;
    /// Has the content rendered anew, over `rect`. Nodes that give the same non-empty `key` share one pixmap.
    void refresh(const QRectF& rect, const QString& key = {});

private:
    void paintContent(QPainter& painter) final;

    PixelCache pixels_;
    QString key_;
};

/// Whatever a function paints inside a rectangle.
class Canvas : public Raster {
public:
    Canvas(const QRectF& rect, std::function<void(QPainter&)> paint, const QString& key = {});

private:
    void render(QPainter& painter) override { paint_(painter); }

    std::function<void(QPainter&)> paint_;
};

/// A decoded picture, smoothly scaled, with its top left corner at the origin.
class Bitmap : public Raster {
public:
    explicit Bitmap(const QImage& image = {});

    /// Shows the picture at one unit to the pixel.
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    /// Stretches the picture, or with `Qt::KeepAspectRatioByExpanding` crops it, to fill that size.
    void setSize(QSizeF size, Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);
    void setCornerRadius(double radius);

private:
    void render(QPainter& painter) override;

    QImage image_;
    Qt::AspectRatioMode mode_ = Qt::IgnoreAspectRatio;
    double radius_ = 0;
};

} // namespace holdem
