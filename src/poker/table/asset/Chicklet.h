#pragma once

#include "platform/scene/Node.h"
#include "poker/records/PokerUser.h"

namespace holdem {

class Text;

/// One seat, centred on its origin: free to be taken, holding a player, or blank.
class Chicklet : public Node {
    Q_OBJECT

public:
    static constexpr QRectF kRect{-41, -59, 82, 118};

    Chicklet();

    void showSit() { setState(State::Free); }
    void showLeave() { setState(State::Blank); }
    /// Seats the player: name, chips, picture and VIP badge.
    void setPlayerInfo(const PokerUser& player);
    bool isSeated() const { return state_ == State::Seated; }

    void updateChips(Amount chips);
    void setVip(bool vip);
    /// Shows a word in place of the name; an empty one brings the name back.
    void showAction(const QString& word);

signals:
    void seatPressed();
    void vipBadgeClicked();

private:
    enum class State { Free, Seated, Blank };

    void setState(State state);
    void loadPicture(const QString& address);

    State state_ = State::Blank;
    Node* playerSit_;
    Node* player_;
    Node* playerImg_;
    Text* nameTF_;
    Text* popupTF_;
    Text* chipsTF_;
    Node* hitter_;
    Node* vipBadge_;
};

/// What a seat has won: the hand, the amount and the fee. Its origin is the middle of its top edge.
class WinPanel : public Node {
public:
    static constexpr QRectF kRect{-52, 0, 104, 36};

    WinPanel();

    void showWin(const QString& hand, Amount amount, Amount fee);

private:
    Text* winTF_;
    Text* valTF_;
    Text* feeTF_;
};

} // namespace holdem
