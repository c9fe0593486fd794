/*
 * Turns the node's pointer, focus and key signals into three flags, from which `state()` derives
 * the look. Each change of a flag calls `restyle`, and an accepted key becomes the same `clicked`
 * signal that a pointer gives.
 */
#include "platform/controls/Control.h"

#include "platform/scene/Stage.h"

namespace holdem {

Control::Control()
{
    setHandCursor(true);
    setFocusable(true);

    const auto setting = [this](bool& flag, bool value) {
        return [this, &flag, value] {
            flag = value;
            restyle();
        };
    };
    connect(this, &Node::pointerEntered, this, setting(hovered_, true));
    connect(this, &Node::pointerLeft, this, setting(hovered_, false));
    // Relies on the focus having moved before `pressed` arrives, because `focusChanged` clears
    // this flag.
    connect(this, &Node::pressed, this, [this] { focusedByPress_ = isFocused(); });
    connect(this, &Node::pressed, this, setting(held_, true));
    connect(this, &Node::dragEnded, this, setting(held_, false));
    connect(this, &Node::shownChanged, this, setting(held_, false));
    connect(this, &Node::enabledChanged, this, setting(held_, false));
    connect(this, &Node::focusChanged, this, setting(focusedByPress_, false));
    connect(this, &Node::keyPressed, this, &Control::clickByKey);
}

ControlState Control::state() const
{
    if (!isEnabled())
        return {.enabled = false};
    const bool hovered = hovered_ && isHovered();
    // A press dragged off the control stops looking pressed, though `held_` stays set until the
    // drag ends.
    return {
        .hovered = hovered, .pressed = held_ && hovered, .focused = isFocused() && Stage::current().isFocusVisible()};
}

void Control::place(const QRectF& rect)
{
    setPos(rect.topLeft());
    setContentRect({{}, rect.size()});
}

void Control::clickByKey(const KeyEvent& event)
{
    if ((event.key != Qt::Key_Space && !event.isEnter()) || !isFocused() || focusedByPress_)
        return;
    // Repeats are stopped too but emit nothing, so holding the key down clicks once.
    event.stop();
    if (!event.autoRepeat)
        emit clicked({.target = this, .stagePos = mapToScene(contentRect().center())});
}

} // namespace holdem
