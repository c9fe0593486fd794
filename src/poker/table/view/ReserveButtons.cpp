/*
 * Builds four controls in the constructor, hides them there, and afterwards only updates their
 * looks when told to. Clicks on the friends button, the report button and the sound switch are
 * passed on as signals. The friends caption starts with the count in nQuadrinFriends and is later
 * taken from the size of aJoinFriends.
 */
#include "poker/table/view/ReserveButtons.h"

#include "platform/scene/Art.h"
#include "platform/scene/Clip.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Theme.h"
#include "platform/scene/Tween.h"
#include "toolkit/PokerButton.h"
#include "toolkit/draw/Box.h"

namespace holdem {
namespace {

QString onlineCaption(double friends)
{
    return u"Online (%1)"_s.arg(numberText(friends));
}

/// A dot that is grey in frame 1 and green in frame 2.
std::unique_ptr<Node> onlineBadge()
{
    auto badge = std::make_unique<Clip>();
    for (const QColor& color : {theme::kMuted, theme::kFeltCentre})
        badge->addFrame<Shape>({}, QRectF(3, 3, 8, 8), color, 4);
    badge->setPos(2, 5);
    return badge;
}

} // namespace

ReserveButtons::ReserveButtons(const TableModel& model) : model_(model)
{
    using enum PokerButton::Size;
    auto triangle = AutoTriangle::make(rgb(0x111111));
    triangle->setRotation(-90);
    triangle->setPos(80, 11);
    add<PokerButton>(u"changePassButton"_s, Medium, u"Ubah Sandi"_s, PokerButton::Options{.width = 100, .textX = 3},
                     std::move(triangle))
        ->setPos(652, 55);

    const PokerButton::Options wide{.width = 117};
    joinButton_ = add<PokerButton>(u"joinButton"_s, Large, onlineCaption(model.nQuadrinFriends), wide, onlineBadge());
    joinButton_->setPos(395, 500);
    connect(joinButton_, &Node::clicked, this, &ReserveButtons::friendNetPressed);

    auto* reportButton = add<PokerButton>(u"reportButton"_s, Large, u"Report Error"_s, wide);
    reportButton->setPos(395, 500);
    connect(reportButton, &Node::clicked, this, [this, reportButton] {
        // Hidden before the signal goes out, the button cannot be clicked again while the report
        // is handled.
        reportButton->hide();
        emit reportPressed();
    });

    auto* muter = add<Shape>(u"muter"_s, QRectF(0, 0, 28, 28), theme::kPaper, theme::kControlRadius);
    muter->setPos(52, 8);
    muteGfx_ = muter->add<Art>(u"muteGfx"_s, u"tableView/sound"_s);
    muteGfx_->setPos(6, 6);
    connect(muter, &Node::clicked, this, &ReserveButtons::soundMutePressed);

    // This must stay after the last add, since it hides only the children that exist by now.
    for (Node* control : childNodes())
        control->hide();
}

void ReserveButtons::showSelectorOpen(bool open)
{
    // The flag is inverted: an open panel passes false.
    joinButton_->setSelectquarvenLive(!open);
}

void ReserveButtons::refreshJoinButton(JoinList list)
{
    const int friends = static_cast<int>(model_.aJoinFriends.size());
    // The caption follows only the friends list, while the status below is set from the friends'
    // count whichever list has changed.
    if (list == JoinList::Friends)
        joinButton_->changeText(onlineCaption(friends));
    joinButton_->setQLStatus(friends);
}

void ReserveButtons::showMuted(bool muted)
{
    // Muted is red, otherwise near black; at 0.01 seconds the change looks immediate.
    tween(muteGfx_, {.tint = Tint{rgb(muted ? 0xFF0000 : 0x111111), 1}}, {.time = 0.01});
}

} // namespace holdem
