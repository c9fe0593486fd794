/*
 * Paints the three looks once, as frames, and then only switches between them. An unpainted pad
 * over the whole button takes the pointer, and its enabled flag doubles as the button's own state.
 */
#include "toolkit/BasicButton.h"

#include "platform/controls/Look.h"
#include "platform/scene/Raster.h"
#include "platform/scene/Text.h"

namespace holdem {

BasicButton::BasicButton(QSizeF size) : active{.glow = Shadow{.color = theme::kGold, .blur = 8}}
{
    const QRectF rect({}, size);
    const auto addLook = [&](const QString& label, ControlState state) {
        addFrame<Canvas>(label, rect, [rect, state](QPainter& painter) {
            ButtonFace::of(ButtonKind::Plain).paint(painter, rect, controlRadius(rect), state);
        });
    };
    addLook(u"standby"_s, {});
    addLook(u"over"_s, {.hovered = true});
    addLook(u"disabled"_s, {.enabled = false});
    // The text keeps 4 units free at either side and shrinks to fit: a button 80 wide leaves it
    // 72.
    field_ =
        add<Text>(u"field"_s, QString(), theme::kStrong.centered(), rect.adjusted(4, 0, -4, 0), Text::Overflow::Shrink);
    pad_ = add(u"pad"_s);
    pad_->setHitArea(rect);
    pad_->setHandCursor(true);

    connect(pad_, &Node::pointerEntered, this, [this] { gotoFrame(u"over"); });
    connect(pad_, &Node::pointerLeft, this, [this] {
        // Without the enabled test, a button disabled under the pointer would look ready again as
        // soon as the pointer left.
        if (!stuck_ && pad_->isEnabled())
            gotoFrame(u"standby");
    });
    connect(pad_, &Node::pressed, this, &BasicButton::PRESSED);
}

void BasicButton::enable()
{
    gotoFrame(u"standby");
    pad_->setEnabled(true);
    field_->setOpacity(1);
}

void BasicButton::disable()
{
    gotoFrame(u"disabled");
    pad_->setEnabled(false);
    field_->setOpacity(kDisabledOpacity);
}

void BasicButton::setText(const QString& text)
{
    field_->setText(text);
}

} // namespace holdem
