/*
 * Keeps a set of dialog boxes in step with the events that boxes throw on the shared bus. `hear`
 * turns each event into a change of order, of the panel or of which boxes are enabled. Some events
 * count only for a box in `stack_`; others, such as ALONE and CLOSED, act on this layer whichever
 * box they come from.
 */
#include "toolkit/dialog/DialogLayer.h"

#include <algorithm>

namespace holdem {

DialogLayer::DialogLayer(double width, double height, std::unique_ptr<Node> panel, PanelAction showAction,
                         PanelAction hideAction)
    : size_(width, height), showAction_(std::move(showAction)), hideAction_(std::move(hideAction))
{
    if (panel) {
        panel_ = addChild(std::move(panel));
        // A panel 100 by 100 on a layer 400 by 300 is scaled by 4 and 3.
        panel_->setScale(width / panel_->width(), height / panel_->height());
        panel_->hide();
    }
    DialogBus::listen(this, [this](const DialogEvent& event) { hear(event); });
}

DialogBox* DialogLayer::add(std::unique_ptr<DialogBox> box)
{
    stack_.append(box.get());
    // Immediate, so that no hide effect plays for a box that has never been seen.
    box->hide(true);
    box->init();
    // Needs `init` first, which settles the box's size: a box 300 wide on a layer 800 wide stands
    // at x 250.
    box->setPos((size_.width() - box->realWide()) / 2, (size_.height() - box->realHigh()) / 2);
    return addChild(std::move(box));
}

void DialogLayer::prioritize(DialogBox* box)
{
    // Index 1 is just above the panel at 0; the minimum keeps the index in range when the box is
    // the only child.
    if (!locked_ && box->parentNode() == this)
        insertChild(box, std::min(1, childCount() - 1));
}

void DialogLayer::isolate(const DialogBox* box)
{
    // Also enables `box` itself, which an earlier isolation may have disabled.
    release();
    locked_ = true;
    for (DialogBox* other : std::as_const(stack_)) {
        if (other != box)
            other->disable();
    }
}

void DialogLayer::release()
{
    locked_ = false;
    for (DialogBox* box : std::as_const(stack_))
        box->enable();
}

void DialogLayer::alone(const DialogBox* box)
{
    for (DialogBox* other : QList(stack_)) { // a copy: whoever hears of a hidden box may add one
        other->enable();
        if (other != box)
            other->hide();
    }
}

void DialogLayer::hear(const DialogEvent& event)
{
    DialogBox* box = event.data;
    const bool held = stack_.contains(box);
    switch (event.type) {
    case DialogEvent::ACTIVE:
        prioritize(box);
        break;
    case DialogEvent::OPEN:
        if (held)
            updatePanel();
        // Has to come before `isolate`, which locks the layer and so stops any reordering.
        prioritize(box);
        // Not tied to `held`: a modal box of another layer disables the boxes of this one too.
        if (box->modal)
            isolate(box);
        break;
    case DialogEvent::ALONE:
        alone(box);
        break;
    case DialogEvent::CLOSED:
        if (held)
            updatePanel();
        release();
        break;
    case DialogEvent::CLOSE:
        box->hide();
        break;
    case DialogEvent::ISOLATE:
        if (held)
            isolate(box);
        break;
    case DialogEvent::RELEASE:
        if (held)
            release();
        break;
    }
}

void DialogLayer::updatePanel()
{
    if (!panel_)
        return;
    // Runs each time a held box opens or closes, so the show action may be called for a panel that
    // already shows.
    if (std::ranges::any_of(stack_, &DialogBox::shown)) {
        panel_->show();
        if (showAction_)
            showAction_(*panel_);
    } else if (hideAction_) {
        hideAction_(*panel_);
    } else {
        panel_->hide();
    }
}

} // namespace holdem
