#pragma once

#include "platform/scene/Node.h"
#include "poker/table/TableModel.h"

#include <memory>

namespace holdem {

class BettingControls;
class DealerPuck;
class JackpotBoard;
class OptionsPanel;
class TableInfo;
class Text;
class TurnClock;
struct WinningCards;

/// The table screen. One instance shows one table after another: `initView`, the operations, `cleanupTable`.
///
/// It reads the model, hands the work to a controller for each kind of widget, and reports the player's input through
/// its signals; it never talks to the server. A seat is 0 to 8 or `kNoSeat`, and a pot 0 to 7 or `kNoPot`, as the
/// decoders leave them: an operation on no seat or no pot, on a seat without the player it needs, or between two
/// tables, does nothing.
class TableView : public Node {
    Q_OBJECT

public:
    static constexpr QStringView kClassName = u"com.quarven.poker.table.TableView";

    TableView();
    ~TableView() override;

    void initView(const std::shared_ptr<TableModel>& model);
    void cleanupTable();
    /// Takes the table down and reports `leaveTable`, as the Lobby button does.
    void leave();

    // Seats and the turn.
    void playerSat(int seat);
    /// The model may still hold the player, or have moved the viewer from the seat already.
    void playerLeft(int seat);
    void updateUserTotal(int seat);
    void showUserVIP(const QString& qid);
    /// A hand begins: shows its period and its dealer, and forgets the pre-action of the last one.
    void startHand(const QString& period);
    /// Times are in seconds.
    void startPlayerTurn(int seat, double time, double elapsed);
    void killClock();
    void stopAllClock();

    // Betting.
    /// The betting panel shows what the model's `viewerBet` leaves the viewer to do: nothing, the pre-action boxes, or
    /// at his turn the buttons.
    void showViewerBet();
    /// A turn has been marked. At the viewer's own, the model's `playAtTurn` says what the box that he ticked does:
    /// it bets for him, inside this call, or else the buttons come up with their glow. Either way the tick is spent.
    void handleBetting();
    void setRaiseOption();
    void setCallOption();
    void clearPreAction();
    void updatePlayerAction(int seat);
    void playerFolded(int seat);
    void postBlind(int seat);

    // Cards.
    void dealHoleCards();
    void dealFlop();
    void dealStreet() { dealBoardCard(3); }
    void dealRiver() { dealBoardCard(4); }
    void showHoleCards(int seat);
    void replayHoles();
    void replayComCard(int index);
    void replayUserCards(int seat);
    void showWinningCards(const WinningCards& winning);

    // Chips, pots and winners.
    /// The main pot also gathers the bets.
    void makePot(int id);
    void replayPot(int id);
    /// The pots from this id on are gone: their chips are in the pots before them.
    void dropPotsFrom(int id);
    void clearBets();
    void clearTable();
    void showWinner(int seat, int pot, bool first);
    void showDefaultWinner(int seat);
    void showWinbg(int seat, const QString& hand, Amount amount, Amount fee);
    void sendChips(Amount amount, int fromSeat, int toSeat);

    // Chat.
    void newChatMessage(const QString& name, const QString& text, const QString& qid);
    void sendChat(const QString& text);
    void showMuteList();
    void showWaitList();

    // Emoticons and gifts.
    /// The id's first digit tells an emoticon (1) from a table animation (2).
    void sendEmo(int fromSeat, int toSeat, int id);
    void sendGift2(int fromSeat, int toSeat, int giftId);
    /// -1 shows the mark of a seat without a gift.
    void updateUserGift2(bool hideGifts, int seat, int giftId);

    // Buddy requests and friends.
    void incomingBI(const QString& qid);
    void outgoingBI(const QString& qid);
    void updateInbox();
    void refreshJoinUser(JoinList list);
    /// Shows the join panels, or hides them when they show. No control does.
    void showJoinPanels();
    void showJoinRefresh(JoinList list, bool shown);
    void showFriendSelectorOpen(bool open);

    // The panels.
    JackpotBoard& jackpots() const { return *jackpots_; }
    void updateBlinds();
    /// Moves the end of the room's rental on by that many days.
    void upExpDate(int days);

signals:
    void sitPressed(int seat);
    void callPressed();
    void foldPressed();
    void raisePressed(holdem::Amount amount);
    /// 1 to 3, or -1 for none.
    void betJackpotPressed(int selection);
    /// The view has cleaned itself up.
    void leaveTable();
    void standUp();
    void updateTable();
    void chatEntered(const QString& line);
    void emoPressed();
    void iphonePressed();
    void invitePressed();
    void vipBadgePressed();
    void cardDealt();
    /// The turn clock asks for a sound at that seat.
    void clockSound(const QString& handler, int seat);

    // The controls behind these are never shown.
    void giftPressed(int seat);
    void editTable();
    void mutePressed();
    void muteMod(const QString& qid, holdem::MuteAction action);
    void toggleMuteSound(bool mute);
    void refreshJoinUserPressed(holdem::JoinList list);
    void joinUserPressed(const holdem::UserPresence& contact);
    void friendNetPressed();
    void reportPressed();

private:
    struct Table;

    void buildLayers();
    void buildControls();
    void connectTable();
    void loadBackground(int attemptsLeft);
    /// The one place where the screen tells a seat from `kNoSeat`, before anything indexes with it.
    bool hasSeat(int seat) const { return table_ && seat != kNoSeat; }
    const PokerUser* playerAt(int seat) const;
    /// Null for `kNoPot` too: the model holds no such pot.
    const Pot* potAt(int id) const;
    void setDealer(int seat);
    void stopClockAt(int seat);
    void dealBoardCard(int index);
    void payWinner(const PokerUser& winner, const QString& action, int pot);
    void checkPhoneUser(int seat);
    void onEmoPressed();
    /// What only a seated viewer can use looks disabled while the viewer watches.
    void showSeated(bool seated);
    void sendEnvelope(const QString& fromQid, const QString& toQid);

    std::unique_ptr<Table> table_; ///< Null between two tables.

    // The layers that a table's controllers fill.
    Node* bgCont_ = nullptr;
    Node* seatCont_ = nullptr;
    Node* dummyCards_ = nullptr;
    Node* cardCont_ = nullptr;
    Node* chipCont_ = nullptr;
    Node* winCont_ = nullptr;
    Node* giftCont_ = nullptr;
    Node* emoCont_ = nullptr;
    Node* statCont_ = nullptr;
    Node* invCont_ = nullptr;
    Node* bubleCont_ = nullptr;
    Node* wonCont_ = nullptr;
    Node* btnCont_ = nullptr;
    Node* joinCont_ = nullptr;
    Node* chatCont_ = nullptr;

    Node* controls_ = nullptr;
    Node* overlay_ = nullptr;
    TurnClock* clock_ = nullptr;
    DealerPuck* dealerPuck_ = nullptr;
    TableInfo* tableInfo_ = nullptr;
    Text* curChat_ = nullptr;
    JackpotBoard* jackpots_ = nullptr;
    BettingControls* betControls_ = nullptr;
    OptionsPanel* opPanel_ = nullptr;
    Node* emoIcon_ = nullptr;
};

} // namespace holdem
