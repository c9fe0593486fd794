// Makes a square still picture of an animated drawing, on the ground that the shop's tiles have.

#include "platform/scene/SvgAnimation.h"
#include "platform/scene/Theme.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QFile drawing(arguments.value(1));
    const int size = arguments.value(3).toInt();
    // A missing or malformed size converts to 0 and ends here. A positive size also proves that
    // the picture's name, the argument before it, is present.
    if (size <= 0 || !drawing.open(QIODevice::ReadOnly)) {
        qCritical("Usage: holdem-still DRAWING PICTURE SIZE [MILLISECONDS]");
        return 2;
    }

    // Without a fourth argument the time is 0, the start of the animation.
    QSvgRenderer renderer(holdem::svgAt(drawing.readAll(), holdem::Milliseconds(arguments.value(4).toInt())));
    QImage picture(size, size, QImage::Format_RGB32);
    picture.fill(holdem::theme::kWell);
    QPainter painter(&picture);
    renderer.render(&painter);
    painter.end();
    // With no format given, the suffix of the file name decides it.
    return renderer.isValid() && picture.save(arguments[2], nullptr, 98) ? 0 : 1;
}
