/*
 * Draws one invite as a row of stacked backgrounds, a picture, a name and a status icon that
 * follows the mark. setApproval is the single place that changes the mark, and it moves the icon
 * in the same step so the two agree. Hovering and selecting work by fading the upper backgrounds
 * over the plain one.
 */
#include "poker/popups/modules/buddy/InviteListItem.h"

#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "platform/scene/Tween.h"
#include "toolkit/SafeImageLoader.h"

namespace holdem {
namespace {

constexpr QRectF kPicture{5, 5, 50, 50};

void fade(Node* layer, double alpha)
{
    tween(layer, {.alpha = alpha}, {.time = 0.2, .ease = Ease::OutSine});
}

} // namespace

InviteListItem::InviteListItem(const BuddyInvite& invite) : invite_(invite)
{
    addLayer(u"plain"_s, 0x3F3F3F, 0x0C0C0C)->setShadow(Shadow{.alpha = 0.75, .blur = 5, .distance = 1});
    hover_ = addLayer(u"hover"_s, 0x002266, 0x000C22);
    selected_ = addLayer(u"selected"_s, 0x005566, 0x001C22);

    // The placeholder is added first and stays as it is when the invite has no picture address; a
    // loaded picture is laid over the same spot.
    add<Art>(u"BlankPlayer"_s, u"BuddyDialog/BlankPlayer"_s)->setPos(kPicture.topLeft());
    if (!invite.sPicUrl.isEmpty()) {
        auto* picture = add<SafeImageLoader>(u"picture"_s);
        picture->setPos(kPicture.topLeft());
        picture->fitTo(kPicture.size(), theme::kCardRadius);
        picture->load(invite.sPicUrl);
    }
    add<Text>(u"NameLine"_s, invite.sName, theme::kStrong, QRectF(62, 21, 112, 18));
    addStatusIcon();
}

Node* InviteListItem::addLayer(const QString& name, unsigned top, unsigned bottom)
{
    return add<Shape>(name, kRect, verticalGradient(rgb(top), rgb(bottom)), theme::kControlRadius);
}

void InviteListItem::addStatusIcon()
{
    statusIcon_ = add<Clip>(u"StatusIcon"_s);
    statusIcon_->setPos(188, kRect.center().y());
    // The blank frame must come first, as it stands for Mark::None.
    statusIcon_->addFrame(u"none"_s);
    const auto addMark = [this](const QString& name, const QString& glyph, const QColor& color) {
        statusIcon_->addFrame<Shape>(name, QRectF(-10, -10, 20, 20), color, 10)
            ->add<Art>(u"glyph"_s, glyph)
            ->setColor(theme::kWell);
    };
    addMark(u"accept"_s, u"common/check"_s, theme::kSuccess);
    addMark(u"deny"_s, u"common/close"_s, theme::kWarning);
    addMark(u"ignore"_s, u"common/minus"_s, theme::kMuted);
}

void InviteListItem::setApproval(Mark mark)
{
    approved_ = mark;
    // Marks count from 0 and frames from 1, so Deny, which is 2, shows frame 3. A change in the
    // order of the enum needs the same change in addStatusIcon.
    statusIcon_->gotoFrame(static_cast<int>(mark) + 1);
}

void InviteListItem::makeSelected(bool selected)
{
    isSelected_ = selected;
    // The hover layer is cleared because fadeHover ignores a selected row and would leave it lit.
    tween(hover_, {.alpha = 0}, {});
    if (selected)
        setApproval(Mark::None);
    setHandCursor(!selected);
    fade(selected_, selected ? 1 : 0);
}

void InviteListItem::fadeHover(double alpha)
{
    if (!isSelected_)
        fade(hover_, alpha);
}

} // namespace holdem
