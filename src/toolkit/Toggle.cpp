/*
 * Builds a check box from two to four nodes and keeps its value in the visibility of the check
 * mark, so there is no second flag to keep in step. A click flips the value while `usable_` is
 * set; `setUsable` changes that flag with the cursor, focus and overlay that go with it, and ends
 * in `restyle`.
 */
#include "toolkit/Toggle.h"

#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Theme.h"

namespace holdem {
namespace {

Toggle::Pieces themedPieces()
{
    constexpr QRectF kRect(0, 0, 14, 14);
    constexpr double kRadius = 3.5;
    auto mark = std::make_unique<Shape>(kRect, ButtonFace::of(ButtonKind::Gold).fill, kRadius);
    auto* tick = mark->add<Art>(u"tick"_s, u"common/check"_s);
    tick->setRect(kRect);
    tick->setColor(theme::kOnGold);
    return {.back = std::make_unique<Shape>(kRect, theme::kWell, kRadius, QPen(theme::kMarkOutline)),
            .over = std::move(mark),
            .disabled = std::make_unique<Shape>(kRect, rgb(0x17212B, 1 - kDisabledOpacity), kRadius)};
}

} // namespace

Toggle::Toggle() : Toggle(themedPieces()) {}

Toggle::Toggle(Pieces pieces) : back_(addChild(std::move(pieces.back))), over_(addChild(std::move(pieces.over)))
{
    if (pieces.disabled)
        disabled_ = addChild(std::move(pieces.disabled));
    if (pieces.hotspot)
        addChild(std::move(pieces.hotspot))->setOpacity(0);
    over_->setPointerEnabled(false); // or the mark would come between the two clicks of a double click
    setValue(false);
    enable();

    // Connected in the constructor, and so ahead of any listener of the owner: slots run in the
    // order of connection, which is why a listener already reads the new value.
    connect(this, &Node::clicked, this, [this] {
        if (usable_)
            setValue(!value());
    });
}

void Toggle::setUsable(bool usable)
{
    usable_ = usable;
    setHandCursor(usable);
    setFocusable(usable);
    if (disabled_)
        disabled_->setVisible(!usable);
    restyle();
}

void Toggle::restyle()
{
    // An unusable toggle is drawn from a default state, so it shows no hover, press or focus.
    const ControlState look = usable_ ? state() : ControlState{};
    setTint(look.pressed ? Tint{rgb(0x000000), 0.2} : Tint{rgb(0xFFFFFF), look.hovered ? 0.12 : 0});
    back_->setGlow(look.focused ? std::optional(Shadow{.color = theme::kGold, .strength = 3}) : std::nullopt);
}

} // namespace holdem
