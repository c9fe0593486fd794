/*
 * Draws the inbox on one layer, with the envelopes in flight above it and a separate hitter on top
 * that takes the pointer for it. The count is read from the model at construction, on checkInbox
 * and whenever an envelope lands. A flight is a row of tweens set apart by delays, and the last of
 * them disposes the envelope.
 */
#include "poker/table/view/InviteController.h"

#include "platform/controls/Look.h"
#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "platform/scene/Tween.h"
#include "poker/table/view/TableLayout.h"

namespace holdem {
namespace {

using namespace table_layout;

/// It stands on its place: below that runs the running text.
constexpr QRectF kInboxRect{-29, -24, 58, 24};

} // namespace

InviteController::InviteController(const TableModel& model, Node& invCont)
    : model_(model), cont_(invCont),
      inbox_(invCont.add<Shape>(u"inbox"_s, kInboxRect, theme::kControl, theme::kControlRadius, QPen(theme::kGold))),
      count_(inbox_->add<Text>(u"count"_s, QString(), theme::kAmount.sized(14).centered(), QRectF(4, -24, 23, 24),
                               Text::Overflow::Shrink)),
      envCont_(invCont.add(u"envCont"_s)), hitter_(invCont.add<Shape>(u"hitter"_s, kInboxRect.translated(kInbox)))
{
    inbox_->setPos(kInbox);
    inbox_->add<Art>(u"enve"_s, u"tableView/envelope"_s)->setPos(-10, -12);
    envCont_->setPointerEnabled(false);
    hitter_->setHandCursor(true);
    // Only inbox_ grows under the pointer. hitter_ keeps its 58 by 24 at (296, 480), so the growth
    // does not shift the edge where the pointer enters and leaves.
    connect(hitter_, &Node::pointerEntered, this,
            [this] { tween(inbox_, {.scale = 1.25}, {.time = 0.25, .ease = Ease::OutBack}); });
    connect(hitter_, &Node::pointerLeft, this,
            [this] { tween(inbox_, {.scale = 1}, {.time = 0.2, .ease = Ease::OutSine}); });
    connect(hitter_, &Node::clicked, this, &InviteController::invitePressed);
    checkInbox();
}

InviteController::~InviteController()
{
    cont_.disposeChildren();
}

void InviteController::checkInbox()
{
    // A model without a list of invites counts as zero, which hides the inbox.
    updateInboxCount(model_.aBuddyInvites ? model_.aBuddyInvites->size() : 0);
}

void InviteController::updateInboxCount(qsizetype count)
{
    count_->setText(QString::number(count));
    inbox_->setVisible(count > 0);
    hitter_->setVisible(count > 0);
}

void InviteController::setActive(bool active)
{
    // A hover tween still running would overwrite the scale set next.
    stopTweens(inbox_);
    inbox_->setScale(1);
    inbox_->setOpacity(active ? 1 : kDisabledOpacity);
    hitter_->setEnabled(active);
}

void InviteController::sendBI(int fromSit, int toSit, bool toYou)
{
    constexpr double kFlight = 1.5;
    constexpr double kToInbox = 1;
    Node* envelope = envCont_->add<Art>(u"envelope"_s, u"tableView/envelope"_s);
    // Both seats index kSeats unchecked, so they must be real seats.
    envelope->setPos(kSeats[fromSit].anchor);
    envelope->setScale(0.5);
    envelope->setOpacity(0.5);

    const QPointF seat = kSeats[toSit].anchor;
    tween(envelope, {.alpha = 1, .scale = 1.25}, {.time = 0.2, .ease = Ease::InSine});
    tween(envelope, {.x = seat.x(), .y = seat.y()}, {.time = kFlight, .ease = Ease::InOutSine});
    if (toYou)
        tween(envelope, {.x = kInbox.x(), .y = kInbox.y()},
              {.time = kToInbox, .delay = kFlight, .ease = Ease::InOutSine});
    const auto landed = [this, envelope] {
        envelope->dispose();
        checkInbox();
    };
    // The fade starts as the last leg ends: after 1.5 seconds between seats, or 2.5 when the
    // envelope goes on to the inbox. It is disposed 0.2 seconds later, and the count is read again
    // then.
    tween(envelope, {.alpha = 0, .scale = 0.5},
          {.time = 0.2, .delay = kFlight + (toYou ? kToInbox : 0), .ease = Ease::InSine, .onComplete = landed});
}

} // namespace holdem
