/*
 * Turns seat presses and server messages about seats into requests, popups and changes to the
 * players in the model. Asking for a seat does not fill it: the player is added when the server's
 * answer reaches onSitJoined. onStandUp raises a flag that keeps the next onUserLost from offering
 * a new buy-in. Stacks are set to the values the server names and are not calculated here.
 */
#include "poker/table/duties/Seating.h"

#include "poker/core/PokerControl.h"
#include "poker/core/PokerGlobalData.h"
#include "poker/protocol/Message.h"
#include "poker/protocol/Request.h"
#include "poker/table/TableController.h"
#include "poker/table/view/JackpotBoard.h"
#include "poker/table/view/TableView.h"

namespace holdem {

bool Seating::handle(const Message& message)
{
    return message.deliver(this, &Seating::onSitJoined, &Seating::onUserLost, &Seating::onBuyIn,
                           &Seating::onSitPermissionRefused, &Seating::onUpdateChips, &Seating::onSendGiftChips,
                           &Seating::onUserVip, &Seating::onAchieved);
}

void Seating::onSitPressed(int seat)
{
    // In a shootout a press on a free seat does nothing, as autoSit asks for the seat there.
    if (const PokerUser* player = model().getUserBySit(seat))
        send(SGetCardOptions{player->qid});
    else if (!model().viewerUser() && pgData.dispMode != DisplayMode::Shootout)
        pControl.regPopup(TableBuyInRequest{seat});
}

void Seating::onStandUp()
{
    view().clearPreAction();
    model().clearHoleCards();
    // The next onUserLost for an occupied seat lowers this flag.
    bStandUp_ = true;
    emit table.stopSound();
    emit table.standUp();
}

void Seating::autoSit()
{
    // The flag skips one automatic request and is used up by it, so the next call goes on.
    if (std::exchange(pgData.joiningShootout, false))
        return;
    const Amount least = 10 * model().nBigblind;
    if (pgData.dispMode == DisplayMode::Shootout) {
        send(SSitShootout{.buyIn = model().nBuyFee, .round = pgData.soRound});
        return;
    }
    // With a big blind of 10 and a maximum buy-in of 2000, 240 points give a third of 80, raised
    // to 100; 3000 points give 1000; 9000 points give 3000, cut to 2000. If the two limits cross,
    // a third below the minimum still yields the minimum.
    const Amount third = nearest(pgData.points / 3);
    send(SSit{.buyIn = third < least ? least : std::min(third, model().nMaxBuyIn)});
}

void Seating::onSitJoined(const RSitJoined& joined)
{
    const PokerUser& player = joined.user;
    // addUser may name a seat that has become empty; the view clears it before it shows the player
    // at the new one.
    if (const auto left = model().addUser(player))
        view().playerLeft(*left);
    view().playerSat(player.nSit);
    if (player.qid != model().viewer.qid)
        return;
    view().jackpots().showBoxes(true);
    // The flag stays up until the first deal, so sitting down again before that is not counted
    // twice.
    if (pgData.isJoinFriend && !std::exchange(pgData.isJoinFriendSit, true))
        reportFriendStep(u"FriendsTableSat"_s);
}

void Seating::onUserLost(const RUserLost& lost)
{
    if (!model().getUserBySit(lost.sit))
        return;
    // This is noted before removeUser, after which the seat no longer tells whose it was.
    const bool isViewer = model().isViewerSeat(lost.sit);
    table.endTurnOf(lost.sit);
    model().setPlayerStatus(lost.sit, {});
    if (isViewer) {
        model().clearHoleCards();
        view().jackpots().showBoxes(false);
    }
    view().playerLeft(lost.sit);
    model().removeUser(lost.sit);

    const bool couldBuyInAgain =
        model().room->gameType == u"Challenge" && pgData.tourneyId <= -1 && pgData.points >= model().nBigblind;
    // The exchange stands first so that the flag is lowered whatever the other tests say; behind
    // them, short-circuiting could leave it up.
    if (!std::exchange(bStandUp_, false) && isViewer && couldBuyInAgain) {
        playSound(u"onUserLost"_s);
        emit table.popupEvent({u"showTableBuyIn"_s, TBPopupEvent{lost.sit}});
    }
}

void Seating::onBuyIn(const RBuyIn& order)
{
    if (order.points > 0)
        send(SSit{.buyIn = order.points, .sitId = order.sit});
}

void Seating::onSitPermissionRefused(const RSitPermissionRefused&)
{
    pControl.regErrorPopup(
        {.upper = u"Can't Sit"_s, .mess = u"This tournament has already started. Feel free to observe the game!"_s});
}

void Seating::onUpdateChips(const RUpdateChips& update)
{
    for (const RUpdateChips::Entry& entry : update.playerChips) {
        model().updateUserTotal(entry.sit, entry.chips, entry.total);
        view().updateUserTotal(entry.sit);
        // autoSit and the buy-in test in onUserLost work from these points, so they have to follow
        // the viewer's total.
        if (model().isViewerSeat(entry.sit))
            pgData.points = entry.total;
    }
}

void Seating::onSendGiftChips(const RSendGiftChips& gift)
{
    const auto restack = [this](int seat, Amount chips) {
        if (PokerUser* player = model().getUserBySit(seat))
            player->nChips = chips;
        view().updateUserTotal(seat);
    };
    // Both stacks arrive as final values; the amount is only passed to the view.
    restack(gift.fromSit, gift.fromChips);
    restack(gift.toSit, gift.toChips);
    view().sendChips(gift.amount, gift.fromSit, gift.toSit);
}

void Seating::onUserVip(const RUserVip& vip)
{
    if (PokerUser* player = model().getUserByQid(vip.qid))
        player->bIsVip = vip.hideFlag != 0;
    view().showUserVIP(vip.qid);
}

void Seating::onAchieved(const RAchieved& achievement)
{
    PokerUser* player = model().getUserBySit(achievement.nSit);
    // Seat and id must both match, or points for a player who has left would go to the next one in
    // that seat.
    if (!player || player->qid != achievement.sQid)
        return;
    player->nTotalPoints = achievement.nPoints;
    if (player == model().viewerUser())
        pgData.callPage(u"open_shout"_s, {achievement.nAchievmentId});
}

} // namespace holdem
