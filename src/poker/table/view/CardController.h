#pragma once

#include "platform/core/Timer.h"
#include "poker/table/TableModel.h"

#include <QObject>

#include <array>

namespace holdem {

class Card;
class Node;

/// Which of the seven cards that a winner can use make the winning hand.
struct WinningCards {
    int sit = kNoSeat;
    std::array<bool, 2> hole{};
    std::array<bool, TableModel::kBoardSize> board{};
};

/// The cards on the table: the hole cards, the board, and the small backs that stand for the hands of other players.
/// It lives as long as one table is shown, and takes its cards along when it ends. Seats are valid indexes.
class CardController : public QObject {
    Q_OBJECT

public:
    CardController(const TableModel& model, Node& dummyCards, Node& cardCont);
    ~CardController() override;

    /// Deals two cards to each player of the hand, one every 100 ms; the viewer's are the model's hole cards, at the
    /// one seat that the model gives him, whichever seat the server named.
    void dealHoleCards();
    void dealFlop();
    /// Deals the turn or the river, or with `instant` puts any card of the board down at once.
    void dealComCard(int index, bool instant = false);

    /// Puts the model's hole cards down at once at the viewer's seat, for a hand that is under way.
    void replayDeal();
    /// Shows at once that the seat holds cards.
    void showPlayerCards(int seat);

    /// Turns the cards of the player at that seat face up.
    void showWinningHand(const PokerUser& player);
    /// Moves every card to its showdown place, dimmed, and lights those of the winning hand.
    void showWinningCards(const WinningCards& winning);

    void foldPlayerCards(int seat);
    void dimPlayerCards(int seat);
    void clearPlayerCards(int seat);
    /// Hides one card of the board. Any other number hides nothing.
    void clearCommCards(int index);
    void foldDummyCard(int seat);
    /// Takes every card away and ends a deal that is under way.
    void clearCards();

signals:
    void cardDealt();

private:
    void initCards();
    void dealNextCard();
    void dealCard(int seat, int which, const CardData& value);
    void layDown(Card& card, int seat);
    void dealDummyCard(int seat, bool animate);

    const TableModel& model_;
    Node& dummyCont_;
    Node& cardCont_;
    std::array<std::array<Card*, 2>, kSeatCount> holeCards_{};
    std::array<Card*, TableModel::kBoardSize> board_{};
    std::array<Node*, kSeatCount> dummyCards_{};
    Timer dealTimer_;
    qsizetype nDealCount_ = 0; ///< over both passes
};

} // namespace holdem
