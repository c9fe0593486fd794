/*
 * Draws a pill with an up or down arrow whose tint tells whether it is inactive, ready or under
 * the pointer. setActive sets the enabled state, opacity and resting tint together, and restyle
 * then handles hover and focus for an enabled button.
 */
#include "poker/popups/modules/buddy/PageButton.h"

#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Theme.h"
#include "platform/scene/Tween.h"

namespace holdem {
namespace {

constexpr Tint kActive{rgb(0x333333), 1};
constexpr Tint kHovered{rgb(0x003399), 1};
constexpr Tint kInactive{rgb(0xBBBBBB), 1};

} // namespace

PageButton::PageButton(bool up, QPointF position)
{
    place({position, kSize});
    add<Shape>(u"grad"_s, contentRect(), verticalGradient(theme::kPaper, theme::kPaperStripe), kSize.height() / 2);
    tinter_ = add<Art>(u"tinter"_s, up ? u"common/chevronUp"_s : u"common/chevronDown"_s);
    tinter_->setPos(contentRect().center());
    setActive(true);
}

void PageButton::setActive(bool active)
{
    setEnabled(active);
    setOpacity(active ? 1 : kDisabledOpacity);
    tween(tinter_, {.tint = active ? kActive : kInactive}, {});
}

void PageButton::restyle()
{
    const ControlState look = state();
    // A disabled button is left alone here, so it keeps the pale tint that setActive gave it.
    if (look.enabled) {
        tween(tinter_, {.tint = look.hovered || look.focused ? kHovered : kActive},
              {.time = 0.15, .ease = Ease::OutSine});
    }
}

} // namespace holdem
