#pragma once

#include "platform/core/Convert.h"
#include "platform/scene/Node.h"

namespace holdem {

class Button;
class Langs;
class PrebetControl;
class Shape;
class SliderControl;
class Text;

/// Where the viewer acts: Fold, Call or Check, and Raise with its slider; between turns, the pre-action boxes.
/// The buttons report one action for each option that the server has offered.
class BettingControls : public Node {
    Q_OBJECT

public:
    BettingControls();

    void setLabels(const Langs& langs);
    void showRaiseOption(Amount minimum, Amount maximum, Amount callAmount, Amount bigBlind);
    void showCallOption(Amount callAmount);
    /// Shows the pre-action boxes, or else the buttons, with a flash.
    void showPreBet(bool boxes);
    /// The viewer's turn has come: carries out the ticked box, or shows the buttons.
    void takeTurn(Amount callAmount);
    /// Forgets what belonged to the last hand: the ticked box, and the buttons with their amounts.
    void reset();

    PrebetControl& prebetControls() const { return *prebetControls_; }

signals:
    void callPressed();
    void foldPressed();
    void raisePressed(holdem::Amount amount);

private:
    void setCallButton(bool check, Amount amount);
    /// Fits the glow to the buttons that the option shows.
    void frameButtons();
    void triggerFlash();
    bool claimAction();
    void onRaiseButton();

    Shape* flasher_;
    PrebetControl* prebetControls_;
    Node* betButtons_;
    Button* callButton_;
    Button* raiseButton_;
    Text* calltxt_;
    Text* valTxt_;
    SliderControl* slider_;
    QString calltext_;
    QString cektext_;
    bool runButton_ = true; ///< An action has been sent for the current option, or there is no option yet.
};

} // namespace holdem
