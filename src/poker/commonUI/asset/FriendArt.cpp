/*
 * Builds the parts that the friends panel and the notices are made of, and switches which of them
 * show.
 */
#include "poker/commonUI/asset/FriendArt.h"

#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"

namespace holdem {
namespace {

constexpr QRectF kLamp{0, 0, 6, 6};
constexpr QRectF kPlate{-14, 0, 46, 20};
// kPlate spans y 0 to 20; moved up by 10 it spans -10 to 10, so a button that stands alone is
// centred vertically on the origin.
constexpr QRectF kCentredPlate = kPlate.translated(0, -10);
constexpr double kLabelSize = 11;

} // namespace

PlayerStatus::PlayerStatus()
    : psOff(add<Shape>(u"psOff"_s, kLamp, theme::kMuted, 3)), psOn(add<Shape>(u"psOn"_s, kLamp, theme::kFeltCentre, 3))
{
    setPointerEnabled(false);
}

void PlayerStatus::setOnline(bool online) const
{
    psOn->setVisible(online);
    psOff->setVisible(!online);
}

PlayerCTA::PlayerCTA()
    : ctaJoin(add<Button>(u"ctaJoin"_s, u"Join"_s, kPlate, ButtonKind::Call)), ctaLiveInvite(add(u"ctaLiveInvite"_s)),
      invite(ctaLiveInvite->add<Button>(u"invite"_s, u"Invite"_s, kPlate)),
      invited(ctaLiveInvite->add<Text>(u"invited"_s, u"Invited"_s,
                                       theme::kStrong.sized(kLabelSize).colored(theme::kCall).centered(), kPlate)),
      ctaCards(add<Art>(u"ctaCards"_s, u"commonUI/cards"_s)),
      ctaNotify(add<Button>(u"ctaNotify"_s, u"Notify"_s, kCentredPlate)),
      ctaInvite(add<Button>(u"ctaInvite"_s, u"Invite"_s, kCentredPlate))
{
    for (Button* button : {ctaJoin, invite, ctaNotify, ctaInvite})
        button->setLabelSize(kLabelSize);
    setHandCursor(true);
    ctaLiveInvite->setPointerCursor(Qt::ArrowCursor);
    hideAll();
    // hideAll leaves the two parts inside ctaLiveInvite as they are; this keeps them from both
    // showing when it appears.
    setInvited(false);
}

void PlayerCTA::hideAll() const
{
    // Reaches direct children only, so invite and invited keep the state that setInvited gave them
    // while ctaLiveInvite is hidden.
    for (Node* part : childNodes())
        part->hide();
}

void PlayerCTA::setInvited(bool isInvited) const
{
    invite->setVisible(!isInvited);
    invited->setVisible(isInvited);
}

CloseButton::CloseButton(QPointF position) : Button({}, QRectF(position, QSizeF(16, 16)))
{
    setIcon(u"common/close"_s, 12);
}

adMC::adMC()
{
    add<Art>(u"banner"_s, u"commonUI/banner"_s);
}

} // namespace holdem
