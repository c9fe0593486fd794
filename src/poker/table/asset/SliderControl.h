#pragma once

#include "platform/core/Convert.h"
#include "platform/scene/Node.h"

namespace holdem {

class Shape;
class Text;
class TextInput;

/// Chooses the amount of a raise, by a vertical slider or by typing. The amount on show is always `betAmount()`.
class SliderControl : public Node {
    Q_OBJECT

public:
    // The handle's y at the two ends of the track.
    static constexpr double kSlideMinY = 235;
    static constexpr double kSlideMaxY = 40;

    SliderControl();

    /// Sets the range and places its minimum. `step` is what the plus and minus buttons add.
    void init(Amount minimum, Amount maximum, Amount step);
    Amount betAmount() const { return betAmount_; }

    /// Places an amount, kept inside the range.
    void updateText(Amount amount);
    /// Settles the amount: ends typing, placing what was typed, and halts a handle that is still moving.
    void killBIFocus();
    /// Shows or hides the plus and minus buttons.
    void initAdjButtons(bool attach);
    bool returnMinReq() const { return betAmount_ >= minValue_; }
    /// Shows the minimum without moving the handle.
    void setToMin() { showAmount(minValue_); }

signals:
    /// Enter committed a typed amount.
    void raiseAction();
    /// The panel behind the track was clicked.
    void closeRequested();

private:
    void buildTrack();
    void buildAmount();
    void followPointer(const PointerEvent& event);
    void moveHandle(double y);
    void showAmount(Amount amount);
    void startTyping();
    void endTyping();

    Amount minValue_ = 0;
    Amount maxValue_ = 0;
    Amount blindValue_ = 0;
    Amount betAmount_ = 0;
    Shape* level_ = nullptr;
    Node* handle_ = nullptr;
    Node* hitter_ = nullptr;
    Text* betDisplay_ = nullptr;
    Node* betHitter_ = nullptr;
    TextInput* betInput_ = nullptr;
    Node* adjButtons_ = nullptr;
    bool typing_ = false;
};

} // namespace holdem
