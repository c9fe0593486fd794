/*
 * Queues notices in two lists and shows the front of the combined queue in three fixed slots.
 * admit wires a new notice and redraws; depart takes one out, whether the player or the timer
 * asked for it, and redraws so that a waiting one can move up.
 */
#include "poker/commonUI/notifs/Notifications.h"

#include "platform/scene/Tween.h"

#include <algorithm>
#include <array>

namespace holdem {
namespace {

constexpr std::array kSlots{400.0, 370.0, 340.0};

/// Every move of a notice takes the same time.
Timing after(double delay, std::function<void()> onComplete = {})
{
    return {.time = 0.25, .delay = delay, .ease = Ease::OutSine, .onComplete = std::move(onComplete)};
}

} // namespace

void Notifications::addInviteNotif(const FriendEntryPtr& entry)
{
    invites_.append(add<InviteNotif>(u"inviteNotif"_s, entry, inLobby_));
    admit(invites_.last());
}

void Notifications::addJoinedNotif(const FriendEntryPtr& entry)
{
    if (std::ranges::find(joined_, entry->uid, &BaseNotif::qid) != joined_.end())
        return;
    joined_.append(add<JoinedTableNotif>(u"joinedNotif"_s, entry));
    admit(joined_.last());
}

void Notifications::updateNotifButtons(Place place)
{
    inLobby_ = place == Place::Lobby;
    for (const InviteNotif* notif : std::as_const(invites_))
        inLobby_ ? notif->hideInvite() : notif->showInvite();
}

void Notifications::admit(BaseNotif* notif)
{
    notif->setPointerEnabled(false); // while it waits, unseen
    connect(notif, &BaseNotif::closeNotif, this, [this, notif] { depart(notif); });
    // Trades places with the last child, the one in front; its position in the queue and its slot
    // stay the same.
    connect(notif, &BaseNotif::frontRequested, this, [this, notif] { swapChildren(notif, childNodes().back()); });
    redrawNotifs();
}

void Notifications::redrawNotifs()
{
    // With two invitations and two joined notices, the second joined one is fourth and gets no
    // slot until another notice leaves.
    const QList<BaseNotif*> queue = QList<BaseNotif*>(invites_.cbegin(), invites_.cend()) + joined_;
    for (qsizetype slot = 0; slot < std::min(queue.size(), qsizetype(kSlots.size())); ++slot) {
        if (!queue[slot]->displayed)
            display(queue[slot]);
        tween(queue[slot], {.y = kSlots.at(size_t(slot))}, after(0.1));
    }
}

void Notifications::display(BaseNotif* notif)
{
    notif->displayed = true;
    notif->setPointerEnabled(true);
    tween(notif, {.alpha = 1}, after(0.5));
    // The notice fades in from 0.5 to 0.75 seconds and out from 10 to 10.25, and then departs.
    tween(notif, {.alpha = 0}, after(10, [this, notif] { depart(notif); }));
}

void Notifications::depart(BaseNotif* notif)
{
    auto* invite = qobject_cast<InviteNotif*>(notif);
    // A notice that is not in its list is already leaving, so a second request does nothing.
    if (!(invite ? invites_.removeOne(invite) : joined_.removeOne(notif)))
        return;
    notif->setPointerEnabled(false);
    stopTweens(notif, {u"alpha"_s}); // a fade that still waits would take this one over
    tween(notif, {.alpha = 0}, after(0, [notif] { notif->dispose(); }));
    // The notice still exists for the listeners, since dispose waits for the fade.
    if (invite)
        emit closeInvite(invite);
    redrawNotifs();
}

} // namespace holdem
