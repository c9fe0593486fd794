/*
 * Builds the horizontal arrows, handle and track on top of the themed scroll skin, with pieces
 * that fade between half and full opacity as the pointer comes and goes.
 */
#include "poker/table/asset/ChatScrollSkin.h"

#include "platform/scene/Shape.h"
#include "platform/scene/Theme.h"
#include "platform/scene/Tween.h"

namespace holdem {
namespace {

constexpr QRectF kCell{0, -8, 16, 16};

/// A dark figure that takes the pointer in `area` and brightens under it.
std::unique_ptr<Node> piece(const QPolygonF& figure, const QRectF& area)
{
    QPainterPath path;
    path.addPolygon(figure);
    auto node = std::make_unique<Shape>(area);
    node->add<Shape>({}, path, rgb(0x333333));
    node->setOpacity(0.5);
    // The handlers keep a bare pointer to the node that also sends the signals, so the connections
    // end with it.
    const auto fadeTo = [target = node.get()](double alpha) {
        return [target, alpha] { tween(target, {.alpha = alpha}, {.time = 0.25, .ease = Ease::OutSine}); };
    };
    QObject::connect(node.get(), &Node::pointerEntered, fadeTo(1));
    QObject::connect(node.get(), &Node::pointerLeft, fadeTo(0.5));
    return node;
}

} // namespace

ScrollSkin chatScrollSkin()
{
    const QRectF handle(0, -4, 16, 8);
    ScrollSkin skin = ScrollSkin::themed();
    skin.arrowLeft = piece({{4, 0}, {12, 4}, {12, -4}}, kCell);
    // This arrow is drawn left of its origin, from -12 to -4, so its cell moves to -16 to 0.
    skin.arrowRight = piece({{-4, 0}, {-12, 4}, {-12, -4}}, kCell.translated(-16, 0));
    skin.handleH = piece(handle, handle);
    skin.trackH = std::make_unique<Shape>(kCell);
    return skin;
}

} // namespace holdem
