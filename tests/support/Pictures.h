#pragma once

#include <QBuffer>
#include <QImage>

namespace holdem {

/// The file of a picture in one colour.
inline QByteArray pngOf(QSize size, const QColor& color = Qt::darkCyan)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data();
}

} // namespace holdem
