#pragma once

#include "platform/core/Convert.h"
#include "poker/records/Seats.h"

#include <QString>

#include <array>

namespace holdem {

class ChipStack;
class Node;

/// The chips on the felt: the bets of the round, the pots, and chips on their way to a seat. It only draws.
/// It lives as long as one table is shown, and empties its layers when it ends. Seats and pot ids are valid indexes.
class ChipController {
public:
    /// The amounts won go on `wonCont`, which lies above the cards and the seats, so that nothing hides them.
    ChipController(Node& chipCont, Node& wonCont);
    ~ChipController();
    Q_DISABLE_COPY_MOVE(ChipController)

    /// A new bet in front of the seat, thrown in from it or, when `instant`, standing there at once.
    void makeChipsFromPlayer(int seat, Amount amount, bool instant = false);
    /// The seat's whole bet of the round has become `bet` by that action.
    void updateChipsFromPlayer(int seat, Amount bet, const QString& action);
    /// The bets fly to the middle and dissolve.
    void pushChipStacksToPot();
    void makePot(int id, Amount amount, bool instant);
    /// Chips fly from the pot to the seat. Paying the main pot clears the felt.
    void payoutChips(int seat, int pot, Amount amount);
    void sendChips(Amount amount, int fromSeat, int toSeat);

    /// The pot's chips have gone into the other pots: it fades as they take them.
    void dissolvePot(int id);
    void clearAllUserChips();
    void clearChips();

private:
    Node& chipCont_;
    Node& wonCont_;
    /// Beneath the pots, so that no chip in flight passes over a pot's amount; the bets lie beneath it.
    Node* flights_;
    std::array<ChipStack*, kSeatCount> bets_{};
    std::array<ChipStack*, kPotCount> aPots_{};
};

} // namespace holdem
