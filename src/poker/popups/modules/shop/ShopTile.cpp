/*
 * Builds a tile in layers and animates two of them: the plate's opacity follows the pointer, and
 * the gold frame grows in when the tile is selected. The tile keeps no selected flag; whoever owns
 * the selection calls setSelected on the tiles concerned.
 */
#include "poker/popups/modules/shop/ShopTile.h"

#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "platform/scene/Tween.h"

namespace holdem {
namespace {

constexpr QRectF kPlate{-38, -30, 76, 96};
/// The emoticons' still pictures have the well's colour as their ground.
constexpr QRectF kWell{-34, -26, 68, 61};
constexpr QRectF kInfo{-34, 35, 68, 28};
constexpr double kPictureBase = 25.5;

constexpr double kRestingAlpha = 0.25;
constexpr double kHoverAlpha = 0.75;
constexpr double kSelectedScale = 1.1;
constexpr double kTweenTime = 0.5;

} // namespace

ShopTile::ShopTile(int id, const QString& info) : ID(id)
{
    setHitArea(kPlate);
    setHandCursor(true);

    bg = add<Shape>(u"bg"_s, kPlate, theme::kControlOutline, theme::kControlRadius);
    bg->setOpacity(kRestingAlpha);

    // The frame is drawn smaller so that it matches the plate once grown: 76 / 1.1 is about 69.1
    // wide, and scaling by 1.1 gives 76 again. It is centred on its own origin, so it grows from
    // the middle.
    const QSizeF unscaled = kPlate.size() / kSelectedScale;
    overlay = add<Shape>(u"overlay"_s, QRectF(-QRectF({}, unscaled).center(), unscaled), Qt::NoBrush,
                         theme::kControlRadius, QPen(theme::kGold, 1.8));
    overlay->setPos(kPlate.center());
    overlay->setOpacity(0);
    overlay->setScale(0);

    add<Shape>(u"well"_s, kWell, theme::kWell, theme::kCardRadius);
    pic = add(u"pic"_s);
    pic->setY(kPictureBase);
    add<Text>(u"info"_s, QString(), theme::kBody.sized(12).centered(), kInfo, Text::Overflow::Shrink)->setMarkup(info);
    // The parts let the pointer through, so that the tile's own hit area takes hover and click.
    for (Node* part : childNodes())
        part->setPointerEnabled(false);

    connect(this, &Node::pointerEntered, this, [this] { tween(bg, {.alpha = kHoverAlpha}, {.time = kTweenTime}); });
    connect(this, &Node::pointerLeft, this, [this] { tween(bg, {.alpha = kRestingAlpha}, {.time = kTweenTime}); });
}

void ShopTile::setSelected(bool selected)
{
    tween(overlay, {.alpha = selected ? 1 : 0, .scale = selected ? kSelectedScale : 0}, {.time = kTweenTime});
}

void ShopTile::disable()
{
    bg->hide();
    setPointerEnabled(false);
}

} // namespace holdem
