#pragma once

#include "poker/records/BuddyInvite.h"
#include "poker/records/CardData.h"
#include "poker/records/Langs.h"
#include "poker/records/PokerUser.h"
#include "poker/records/Pot.h"
#include "poker/records/RoomItem.h"
#include "poker/records/UserPresence.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace holdem {

enum class MuteAction { Add, Remove };
enum class JoinList { Friends, Networks };

/// What the viewer can do in the betting now.
enum class ViewerBet {
    None,      ///< Nothing: he watches or sits the hand out, has folded or is all in, the betting is over or can no
               ///< longer come to him, or after his own turn the server has not yet said whose turn follows.
    PreAction, ///< He waits for the betting to come to him, and may choose a pre-action.
    Act,       ///< His turn: he bets, or the pre-action that he chose bets for him.
};

/// What the viewer may choose to do when his turn comes, in the order of the boxes.
enum class PreAction { Check, CallAny, CheckFold };

/// What the viewer's turn does with the pre-action that he chose.
enum class TurnPlay {
    Decide, ///< The buttons come up for him.
    Call,   ///< The pre-action calls, or checks with nothing to call.
    Fold,
};

/// The state of the joined table. The table controller makes one for every table and is its writer; the screen and
/// the popups read it. An update for an empty seat changes nothing.
struct TableModel {
    /// The seated players and the players of the hand are the same records, and a player may leave in mid-hand.
    using Player = std::shared_ptr<PokerUser>;

    static constexpr int kBoardSize = 5;

    TableModel(const QList<PokerUser>& players, User tableViewer, RoomItemPtr tableRoom);

    // Null when there is none.
    PokerUser* getUserBySit(int seat, bool inHand = false) const;
    PokerUser* getUserByQid(const QString& qid, bool inHand = false) const;
    PokerUser* viewerUser() const { return getUserByQid(viewer.qid); }
    /// The player whose `field` holds `key`, such as `&PokerUser::nSit`; null when there is none.
    template <class Key, class Field>
    Player findPlayer(const Key& key, Field field, bool inHand = false) const
    {
        const QList<Player>& players = inHand ? aUsersInHand : aUsers;
        const auto found = std::ranges::find(players, key, field);
        return found != players.end() ? *found : nullptr;
    }
    const Pot* getPotById(int id) const;

    bool isViewerSeat(int seat) const;
    /// The one rule for the viewer's part in the betting: the betting panel, its pre-action boxes and its glow show
    /// it, and an action of the viewer goes out only at `ViewerBet::Act`.
    ViewerBet viewerBet() const;
    /// At his turn, what the pre-action that he chose does: it acts only on an option that the server has offered
    /// for this turn. The choice is spent at the turn, whatever it does.
    TurnPlay playAtTurn(std::optional<PreAction> chosen) const;
    bool checkUserInRoom(const QString& qid) const { return aUsersInRoom.contains(qid); }
    bool isUserMuted(const QString& qid) const { return aBlockedUsers.contains(qid); }
    // 0 for someone who has no seat.
    Amount getPlayerChips(const QString& qid) const;
    Amount getPlayerTotalChips(const QString& qid) const;
    QString getRankName(int rank) const { return aRankNames.value(rank); }
    qsizetype getTotalPlayers() const { return aUsers.size(); }
    const QList<UserPresence>& joinList(JoinList list) const;

    /// Seats the player. The viewer has one seat: seated at another, he moves there and leaves the hand that he was
    /// dealt at the first. Gives the seat that he left.
    std::optional<int> addUser(const PokerUser& player);
    void removeUser(int seat);

    /// Starts a hand with everyone who is seated, and its betting.
    void resetModel();
    /// The server has marked the seat's turn; the betting is under way. Another's turn ends the viewer's option.
    void markTurn(int seat);
    /// A hand under way has been restored to the viewer, and its betting with it.
    void resumeBetting() { bBetting = true; }
    /// The seat's turn, if it is the current one, is over, and with the viewer's his option.
    void endTurnOf(int seat);
    /// The hand's betting is over: its winners are known, or the hand has ended.
    void endBetting();
    /// Takes the viewer's hole cards and, unless `firstSeat` is `kNoSeat`, orders the deal from that seat.
    void setupNewHand(const CardData& first, const CardData& second, int firstSeat = kNoSeat);
    void clearHoleCards();
    void setFlopCards(const CardData& first, const CardData& second, const CardData& third);
    void setStreetCard(const CardData& card) { board[3] = card; }
    void setRiverCard(const CardData& card) { board[4] = card; }
    void setPot(int id, Amount amount);
    /// Forgets the pots from id `count` on.
    void keepPots(int count);

    void updateBlind(int seat, Amount blind, Amount chips);
    void setPlayerStatus(int seat, const QString& status);
    void setHoleCards(int seat, const CardData& first, const CardData& second);
    void updatePlayerAction(int seat, Amount chips, Amount bet, const QString& status);
    /// The player at the seat has won the pot, which leaves him `chips`: his `lastWin` says what it brought him.
    void updateWinner(int seat, int pot, Amount chips, const CardData& first, const CardData& second,
                      const QStringList& handCards, const QString& handWording);
    /// As `updateWinner`, for a win of everything when all the others have folded.
    void updateDefaultWinner(int seat, Amount chips, const QList<Amount>& potsWon);
    void updateUserTotal(int seat, Amount chips, Amount total);
    /// Also writes the room's record, so the lobby sees the new blinds. The buy-in limits stay.
    void updateBlinds(Amount small, Amount big);
    void muteToggle(const QString& qid, MuteAction action);

    User viewer;
    RoomItemPtr room;
    Langs langs;
    QStringList aRankNames;
    const QList<BuddyInvite>* aBuddyInvites = nullptr; ///< The shared state's list, which outlives the model.
    QString sTableUrl;                                 ///< The background picture.
    int nTourneyId = -1;
    QString sTourneyMode;
    bool isShootout = false; ///< The lobby's display mode at the join was "shootout".
    bool bTableSoundMute = false;
    double nQuadrinFriends = 0;

    QList<Player> aUsers;       ///< The seated players, in order of arrival.
    QList<Player> aUsersInHand; ///< Those who were seated when the hand began.
    QList<Player> aDealOrder;
    int nDealerSit = kNoSeat;
    int nCurrentTurn = kNoSeat; ///< `kNoSeat` also once the viewer has acted.
    int nLastTurn = kNoSeat;    ///< The seat whose turn the server marked last in this hand, over or not.
    bool bBetting = false;      ///< A hand is under way, and its betting is not over.
    int nHandId = 0;

    std::optional<CardData> holeCard1;
    std::optional<CardData> holeCard2;
    std::array<std::optional<CardData>, kBoardSize> board; ///< The flop, the turn and the river.
    QList<Pot> aPots;

    /// What the server's option for the viewer's coming or current turn leaves him to call. None until that option
    /// comes, and none again once his turn is over or another's is marked: nothing is called on an older one.
    std::optional<Amount> nCallAmt;
    Amount nMinBet = 0;
    Amount nMaxBet = 0;
    Amount nSmallblind = 0;
    Amount nBigblind = 0;
    Amount nMinBuyIn = 0;
    Amount nMaxBuyIn = 0;
    Amount nBuyFee = 0;
    QString nOwner; ///< The qid of whoever rents the table; "" or "null" when nobody does.

    QStringList aBlockedUsers; ///< The qids whose chat the viewer has muted.
    QStringList aUsersInRoom;  ///< The server lists each user by one text, which is both qid and name.
    QStringList aUsersWaiting;
    QList<UserPresence> aJoinFriends;
    QList<UserPresence> aJoinNetworks;

private:
    /// Whether the player is in the hand under way: dealt into it, or seated again in it.
    bool isDealtIn(const PokerUser& player) const;
    /// Whether the betting of this hand may still ask something of the viewer: dealt in, neither folded nor all in nor
    /// out of chips, and against at least one other such player.
    bool viewerCanBet() const;
    /// Gives the player at the seat a new stack. Null for an empty seat.
    PokerUser* restack(int seat, Amount chips);
    /// Gives the winner of the pot his new stack and records what the win brought him.
    PokerUser* takeWin(int seat, int pot, Amount chips);
};

} // namespace holdem
