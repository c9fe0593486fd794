#pragma once

#include "platform/scene/Node.h"
#include "poker/records/CardData.h"

namespace holdem {

class Art;
class Text;

/// A playing card, centred on its origin, that shows its face or its back and can turn and fly. It starts face down.
class Card : public Node {
public:
    Card();

    /// Gives the card its value; the side that shows stays.
    void init(const CardData& value);
    const CardData& value() const { return value_; }

    bool isUp() const { return isUp_; }
    // These two end a flip that is under way.
    void showFace() { showSide(true); }
    void showBack() { showSide(false); }
    /// Turns the card over in 0.4 s, unless it is turning already.
    void flipCard();

    /// Slides a flop card from where it is to `target`, turning it over on the way.
    void flopCard(QPointF target, double delay);
    /// Throws the turn or the river from where it is to `target`.
    void moveCard(QPointF target);
    /// Ends every motion and puts the card down at `place`.
    void placeAt(QPointF place);
    void foldCard();
    /// Puts the card away at `home`: hidden, face down, upright and transparent.
    void clearCard(QPointF home);

private:
    void showSide(bool up);

    CardData value_;
    Node* back_;
    Node* face_;
    Text* cardNumber_;
    Art* smallSuit_;
    Art* bigSuit_;
    bool isUp_ = false;
    bool isFlip_ = false;
};

} // namespace holdem
