/*
 * Moves the dealer button by tweens. movePuck() starts the hop and the slide together, and the end
 * of the slide starts flash(); putAway() breaks all of it off.
 */
#include "poker/table/asset/DealerPuck.h"

#include "platform/scene/Theme.h"
#include "platform/scene/Tween.h"
#include "poker/table/view/TableLayout.h"

namespace holdem {
namespace {

// Colour and side match the lit glow, so a tween between the two changes only its strength and
// spread.
constexpr Shadow kUnlit{.color = rgb(0xFFFFFF), .alpha = 0, .blur = 0, .strength = 0, .inner = true};
constexpr Shadow kLit{.color = rgb(0xFFFFFF), .alpha = 0.85, .blur = 4, .strength = 2, .inner = true};

} // namespace

DealerPuck::DealerPuck() : Art(u"tableView/dealer"_s)
{
    setShadow(Shadow{.blur = 5});
    setPointerEnabled(false);
}

void DealerPuck::putAway()
{
    // Comes first, or a running hop would go on moving the button after the reset.
    stopTweens(this);
    setGlow({});
    setScale(1);
    setPos(table_layout::kDealOrigin);
    hide();
}

void DealerPuck::movePuck(QPointF target)
{
    show();
    tween(this, {.scale = 1.33}, {.time = 0.2, .ease = Ease::OutSine});
    // Shrinks from 0.3 to 0.5 seconds, so the button is back at its size just as the slide ends.
    tween(this, {.scale = 1}, {.time = 0.2, .delay = 0.3, .ease = Ease::OutSine});
    tween(this, {.x = target.x(), .y = target.y()},
          {.time = 0.5, .ease = Ease::InOutSine, .onComplete = [this] { flash(); }});
}

void DealerPuck::flash()
{
    setGlow(kUnlit);
    tween(this, {.glow = kLit}, {.time = 0.25, .ease = Ease::Linear});
    tween(this, {.glow = kUnlit}, {.time = 0.25, .delay = 0.25, .ease = Ease::Linear});
}

} // namespace holdem
