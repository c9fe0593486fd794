/*
 * Keeps the state of a joined table and works out from it what the viewer may do in the betting.
 * resetModel opens a hand by copying the seated list into aUsersInHand; both lists point to the
 * same records, so a new stack or status shows in both. markTurn, endTurnOf and endBetting move
 * the turn fields and drop nCallAmt once it no longer applies, and viewerBet and playAtTurn decide
 * from those fields. Updates by seat look the player up first and leave an empty seat alone.
 */
#include "poker/table/TableModel.h"

#include "platform/core/Literals.h"

#include <algorithm>

namespace holdem {

// tableRoom must not be null. The amounts are read from the member room, which therefore has to
// stay declared ahead of them.
TableModel::TableModel(const QList<PokerUser>& players, User tableViewer, RoomItemPtr tableRoom)
    : viewer(std::move(tableViewer)), room(std::move(tableRoom)), nSmallblind(room->smallBlind),
      nBigblind(room->bigBlind), nMinBuyIn(room->minBuyin()), nMaxBuyIn(room->maxBuyin), nBuyFee(room->entryFee),
      nOwner(room->tabowner)
{
    // Going through addUser keeps the viewer to one seat even if the list names him twice; the
    // later record wins.
    for (const PokerUser& player : players)
        addUser(player);
    aUsersInHand = aUsers;
}

PokerUser* TableModel::getUserBySit(int seat, bool inHand) const
{
    // The pointer is borrowed from the list. Don't keep it across removeUser or resetModel, which
    // may release the record.
    return findPlayer(seat, &PokerUser::nSit, inHand).get();
}

PokerUser* TableModel::getUserByQid(const QString& qid, bool inHand) const
{
    return findPlayer(qid, &PokerUser::qid, inHand).get();
}

const Pot* TableModel::getPotById(int id) const
{
    const auto pot = std::ranges::find(aPots, id, &Pot::nPotId);
    // This points into aPots, so a later setPot or keepPots can make it invalid.
    return pot != aPots.end() ? &*pot : nullptr;
}

bool TableModel::isViewerSeat(int seat) const
{
    const PokerUser* player = getUserBySit(seat);
    return player && player->qid == viewer.qid;
}

ViewerBet TableModel::viewerBet() const
{
    // Say the viewer sits at 3. With nCurrentTurn at 3 he gets Act. After endTurnOf(3)
    // nCurrentTurn is kNoSeat but nLastTurn is still 3, which gives None. Once markTurn(5) has run
    // he gets PreAction, provided that viewerCanBet agrees.
    const PokerUser* own = viewerUser();
    if (!own || !bBetting || !isDealtIn(*own) || own->sStatusText == u"fold" || own->sStatusText == u"allin")
        return ViewerBet::None;
    // At his turn the server waits for his answer, whoever else can still bet.
    if (nCurrentTurn == own->nSit)
        return ViewerBet::Act;
    // Once his turn is over, what his answer leaves to do is for the server to say with the next turn.
    if (nLastTurn == own->nSit)
        return ViewerBet::None;
    return viewerCanBet() ? ViewerBet::PreAction : ViewerBet::None;
}

TurnPlay TableModel::playAtTurn(std::optional<PreAction> chosen) const
{
    using enum PreAction;
    const PokerUser* own = viewerUser();
    // A stack not yet known is not an empty one; with none left, he answers the server himself.
    if (!chosen || !own || own->nChips <= 0 || !nCallAmt)
        return TurnPlay::Decide;
    // With 20 to call, Check gives Decide, CheckFold gives Fold and CallAny gives Call. With 0 to
    // call all three give Call, which then amounts to a check.
    const bool facingBet = *nCallAmt != 0;
    if (chosen == Check && facingBet)
        return TurnPlay::Decide;
    return chosen == CheckFold && facingBet ? TurnPlay::Fold : TurnPlay::Call;
}

// The dealt players are compared by the address of the record, not by qid. Someone who left and
// was seated anew has a new record and is out of the hand, unless reSit is "1".
bool TableModel::isDealtIn(const PokerUser& player) const
{
    // One who is joining sat down after the deal; one who took his seat back plays on in the hand.
    return player.reSit == u"1" ||
           (player.sStatusText != u"joining" &&
            std::ranges::any_of(aUsersInHand, [&player](const Player& dealt) { return dealt.get() == &player; }));
}

bool TableModel::viewerCanBet() const
{
    // The form `!(nChips <= 0)` differs from `nChips > 0` for a value that compares false with
    // everything, such as NaN: here it passes.
    const auto canBet = [this](const PokerUser& player) {
        // A stack not yet known is not an empty one.
        return isDealtIn(player) && !(player.nChips <= 0) && player.sStatusText != u"fold" &&
               player.sStatusText != u"allin";
    };
    const PokerUser* own = viewerUser();
    // One opponent who can still bet is enough. If all the others are all in or have folded, the
    // viewer has nothing left to wait for.
    return own && canBet(*own) &&
           std::ranges::any_of(aUsers, [&](const Player& other) { return other.get() != own && canBet(*other); });
}

Amount TableModel::getPlayerChips(const QString& qid) const
{
    const PokerUser* player = getUserByQid(qid);
    return player ? player->nChips : 0;
}

Amount TableModel::getPlayerTotalChips(const QString& qid) const
{
    const PokerUser* player = getUserByQid(qid);
    return player ? player->nTotalPoints : 0;
}

const QList<UserPresence>& TableModel::joinList(JoinList list) const
{
    return list == JoinList::Friends ? aJoinFriends : aJoinNetworks;
}

std::optional<int> TableModel::addUser(const PokerUser& player)
{
    PokerUser* own = player.qid == viewer.qid ? viewerUser() : nullptr;
    if (own && own->nSit == player.nSit) {
        // Seated again where he sits: the record takes the new word and stays the one that was dealt in.
        *own = player;
        return std::nullopt;
    }
    std::optional<int> left;
    if (own) {
        // The seat is read before removeUser, which may free the record that own points to. A
        // viewer at 2 who is seated at 6 makes this return 2. His cards go because the new record
        // was not dealt in.
        left = own->nSit;
        removeUser(own->nSit);
        clearHoleCards();
    }
    aUsers.append(std::make_shared<PokerUser>(player));
    return left;
}

void TableModel::removeUser(int seat)
{
    // Only the seated list shrinks. The record stays in aUsersInHand until the next resetModel, so
    // lookups with inHand still find a player who left in mid-hand.
    aUsers.removeIf([seat](const Player& player) { return player->nSit == seat; });
}

void TableModel::resetModel()
{
    aUsersInHand = aUsers;
    // After the assignment both lists share their storage; as_const keeps the loop from detaching
    // a needless copy.
    for (const Player& player : std::as_const(aUsers)) {
        player->sStatusText.clear();
        player->nCurBet = 0;
        player->lastWin.reset();
    }
    aPots.clear();
    clearHoleCards();
    board = {};
    nMinBet = nMaxBet = 0;
    nCallAmt.reset();
    // nLastTurn has to go as well: if the viewer acted last in the previous hand, viewerBet would
    // otherwise go on giving None at the start of this one.
    nCurrentTurn = nLastTurn = kNoSeat;
    bBetting = true;
}

void TableModel::markTurn(int seat)
{
    // At the viewer's own turn nCallAmt is kept, since his option may have come before the mark.
    if (!isViewerSeat(seat))
        nCallAmt.reset();
    nCurrentTurn = nLastTurn = seat;
    bBetting = true;
}

void TableModel::endTurnOf(int seat)
{
    // A late report for another seat is ignored: with the turn at 4, ending 3 changes nothing.
    // nLastTurn is left alone because viewerBet needs it to tell that the viewer has just acted.
    if (nCurrentTurn != seat)
        return;
    if (isViewerSeat(seat))
        nCallAmt.reset();
    nCurrentTurn = kNoSeat;
}

void TableModel::endBetting()
{
    nCallAmt.reset();
    nCurrentTurn = kNoSeat;
    // viewerBet gives None from here until resetModel, markTurn or resumeBetting sets the flag
    // again.
    bBetting = false;
}

void TableModel::setupNewHand(const CardData& first, const CardData& second, int firstSeat)
{
    holeCard1 = first;
    holeCard2 = second;
    // Without a first seat only the cards change, and the deal order stays as it was.
    if (firstSeat == kNoSeat)
        return;
    aDealOrder.clear();
    for (int step = 0; step < kSeatCount; ++step) {
        // The remainder wraps the round past the last seat to seat 0. Only players in aUsersInHand
        // are taken, so resetModel must have run for this hand first; empty seats are skipped.
        const int seat = (firstSeat + step) % kSeatCount;
        if (Player player = findPlayer(seat, &PokerUser::nSit, true))
            aDealOrder.append(std::move(player));
    }
}

void TableModel::clearHoleCards()
{
    holeCard1.reset();
    holeCard2.reset();
}

void TableModel::setFlopCards(const CardData& first, const CardData& second, const CardData& third)
{
    board[0] = first;
    board[1] = second;
    board[2] = third;
}

void TableModel::setPot(int id, Amount amount)
{
    if (const auto pot = std::ranges::find(aPots, id, &Pot::nPotId); pot != aPots.end())
        pot->nAmt = amount;
    else
        aPots.append({id, amount});
}

void TableModel::keepPots(int count)
{
    // The comparison is by pot id and not by place in the list: a count of 2 keeps ids 0 and 1.
    aPots.removeIf([count](const Pot& pot) { return pot.nPotId >= count; });
}

PokerUser* TableModel::restack(int seat, Amount chips)
{
    PokerUser* player = getUserBySit(seat);
    if (player)
        player->nChips = chips;
    return player;
}

PokerUser* TableModel::takeWin(int seat, int pot, Amount chips)
{
    PokerUser* player = getUserBySit(seat);
    if (!player)
        return nullptr;
    // The same pot told again with the stack that it left is the same win, and brought what it brought; a later pot
    // that leaves the stack as it was brought nothing.
    const std::optional<PokerUser::Win>& last = player->lastWin;
    // A stack of 500 that pot 0 raises to 800 records a win of 300. The same message again returns
    // here and keeps the 300, where a new calculation would give 0. Pot 1 with 800 goes on and
    // records 0.
    if (last && last->pot == pot && last->chips == chips && player->nChips == chips)
        return player;
    // The exchange sets the new stack and hands back the old one, so the amount is the difference
    // between them.
    player->lastWin =
        PokerUser::Win{.pot = pot, .chips = chips, .amount = chips - std::exchange(player->nChips, chips)};
    return player;
}

void TableModel::updateBlind(int seat, Amount blind, Amount chips)
{
    if (PokerUser* player = restack(seat, chips))
        player->nBlind = player->nCurBet = blind;
}

void TableModel::setPlayerStatus(int seat, const QString& status)
{
    if (PokerUser* player = getUserBySit(seat))
        player->sStatusText = status;
}

void TableModel::setHoleCards(int seat, const CardData& first, const CardData& second)
{
    if (PokerUser* player = getUserBySit(seat)) {
        player->holecard1 = first;
        player->holecard2 = second;
    }
}

void TableModel::updatePlayerAction(int seat, Amount chips, Amount bet, const QString& status)
{
    if (PokerUser* player = restack(seat, chips)) {
        player->nCurBet = bet;
        player->sStatusText = status;
    }
}

void TableModel::updateWinner(int seat, int pot, Amount chips, const CardData& first, const CardData& second,
                              const QStringList& handCards, const QString& handWording)
{
    setHoleCards(seat, first, second);
    // takeWin returns the player for a repeated message too, so the cards and wording are
    // refreshed while the recorded amount stays.
    if (PokerUser* player = takeWin(seat, pot, chips)) {
        player->aHandString = handCards;
        player->sStatusText = u"winner"_s;
        player->sWinningHand = handWording;
    }
}

void TableModel::updateDefaultWinner(int seat, Amount chips, const QList<Amount>& potsWon)
{
    // Everything goes to him, out of the main pot.
    if (PokerUser* player = takeWin(seat, 0, chips)) {
        player->sStatusText = u"winner"_s;
        player->aPotsWon = potsWon;
    }
}

void TableModel::updateUserTotal(int seat, Amount chips, Amount total)
{
    if (PokerUser* player = restack(seat, chips))
        player->nTotalPoints = total;
}

void TableModel::updateBlinds(Amount small, Amount big)
{
    room->smallBlind = nSmallblind = small;
    room->bigBlind = nBigblind = big;
}

void TableModel::muteToggle(const QString& qid, MuteAction action)
{
    // Removing first keeps a qid in the list at most once, however often it is added.
    aBlockedUsers.removeAll(qid);
    if (action == MuteAction::Add)
        aBlockedUsers.append(qid);
}

} // namespace holdem
