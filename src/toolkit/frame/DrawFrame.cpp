/*
 * Puts a dark body, a title strip and a shadow in one background node, then adds the optional
 * content ground and close button on top. The origin stays at the content's corner, so the border
 * and strip lie at negative positions.
 */
#include "toolkit/frame/DrawFrame.h"

#include "platform/controls/Button.h"
#include "toolkit/draw/Box.h"
#include "toolkit/text/TextBox.h"

namespace holdem {
namespace {

constexpr double kBorder = 6;
constexpr double kStripHeight = 20;
constexpr double kCornerRadius = 9;

} // namespace

DrawFrame::DrawFrame(double width, double height, bool withContentArea, bool withCloseButton) : bgCont(add(u"bgCont"_s))
{
    const double outerWidth = width + 2 * kBorder;
    const QBrush stripFill = linearFill({{rgb(0x696969), 0}, {Qt::black, 200}});
    // With a height of 100 the body runs from -10 to 106, one border below the content. Its top
    // lies under the lower half of the strip, behind the strip's rounded bottom corners.
    bgCont->add<Box>(u"body"_s, outerWidth, height + 16, Qt::black, false, 2 * kCornerRadius)->setPos(-kBorder, -10);
    bgCont->add<Box>(u"strip"_s, outerWidth, kStripHeight, stripFill, false, 2 * kCornerRadius)
        ->setPos(-kBorder, -kStripHeight);
    bgCont->setShadow(Shadow{.blur = 1.1, .strength = 10});

    if (withContentArea)
        cont = add<Box>(u"cont"_s, width, height, Qt::white, false);
    if (withCloseButton) {
        closer = add<Button>(u"closer"_s, QString(), QRectF(width - 11, -18, 14, 14));
        closer->setIcon(u"common/close"_s, 11);
    }
}

void DrawFrame::addTitle(const QString& text, double x)
{
    titleBox = add<TextBox>(u"titleBox"_s, text, 12, Qt::white, Align::Left);
    titleBox->setPos(x, -9);
}

} // namespace holdem
