/*
 * Opens a tooltip when the pointer enters an attached element and deletes it when the pointer
 * leaves or the owner's visibility changes.
 */
#include "poker/popups/modules/profile/HoverTips.h"

#include "platform/scene/Shape.h"
#include "platform/scene/Stage.h"
#include "toolkit/Tooltip.h"

namespace holdem {

HoverTips::HoverTips(Node& owner) : owner_(owner)
{
    connect(&owner, &Node::shownChanged, this, &HoverTips::hide);
}

void HoverTips::attach(Node* element, std::function<Tip()> tip)
{
    // The tip is built at each entry, so it reflects the state of that moment.
    connect(element, &Node::pointerEntered, this, [this, tip = std::move(tip)] { show(tip()); });
    connect(element, &Node::pointerLeft, this, &HoverTips::hide);
}

void HoverTips::show(const Tip& tip)
{
    hide();
    if (tip.text.isEmpty() || !owner_.isShown())
        return;
    shown_ = Stage::current().topLayer().add<Tooltip>(u"tooltip"_s, tip.width, escapeMarkup(tip.text));
    // Centres the box on tip.top: a width of 120 around x = 40 starts at x = -20.
    shown_->setPos(owner_.mapToScene(tip.top - QPointF(tip.width / 2.0, 0)));
}

HintedButton::HintedButton(const QString& label, const QRectF& rect, ButtonKind kind)
{
    // A disabled button is see-through, and its label would be lost on paper.
    add<Shape>(u"ground"_s, rect, rgb(0x56626D), controlRadius(rect));
    button = add<Button>(u"button"_s, label, rect, kind);
}

} // namespace holdem
