/*
 * Makes the themed art that `ScrBar` arranges. Each piece is a node of its own, drawn relative to
 * the origin by which the bar will place it, and the caller owns it until a bar takes it.
 */
#include "toolkit/scroll/ScrollSkin.h"

#include "platform/controls/Button.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Theme.h"

namespace holdem {
namespace {

constexpr double kSide = ScrollSkin::kThickness;

std::unique_ptr<Node> arrow(const QString& icon, QPointF corner)
{
    auto piece = std::make_unique<Node>();
    auto* button = piece->add<Button>(u"face"_s, QString(), QRectF(corner, QSizeF(kSide, kSide)));
    button->setIcon(icon, 10);
    button->setFocusable(false);
    button->setHandCursor(false);
    return piece;
}

std::unique_ptr<Node> handle(QSizeF size)
{
    const QRectF rect({}, size);
    // The transparent shape gives the handle its full size for layout and pointer, while the
    // visible grip is 2 smaller on each side. The grip's radius of 5 is half its thickness of 10,
    // so its ends are round.
    auto piece = std::make_unique<Shape>(rect, Qt::transparent);
    auto* grip = piece->add<Shape>(u"grip"_s, rect.adjusted(2, 2, -2, -2), theme::kMuted, kSide / 2 - 2);
    QObject::connect(piece.get(), &Node::pointerEntered, grip, [grip] { grip->setFill(theme::kGold); });
    QObject::connect(piece.get(), &Node::pointerLeft, grip, [grip] { grip->setFill(theme::kMuted); });
    return piece;
}

std::unique_ptr<Node> track()
{
    // A square is enough, because the bar stretches it along its axis.
    return std::make_unique<Shape>(QRectF(0, 0, kSide, kSide), theme::kWell);
}

} // namespace

ScrollSkin ScrollSkin::themed()
{
    return {.arrowUp = arrow(u"common/chevronUp"_s, {}),
            .arrowDown = arrow(u"common/chevronDown"_s, {0, -kSide}),
            .handleV = handle({kSide, kHandleLength}),
            .trackV = track(),
            .arrowLeft = arrow(u"common/chevronLeft"_s, {}),
            .arrowRight = arrow(u"common/chevronRight"_s, {-kSide, 0}),
            .handleH = handle({kHandleLength, kSide}),
            .trackH = track()};
}

} // namespace holdem
