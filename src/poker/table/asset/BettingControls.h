#pragma once

#include "platform/core/Convert.h"
#include "platform/core/Timer.h"
#include "platform/scene/Node.h"
#include "poker/table/TableModel.h"

#include <array>

namespace holdem {

class Button;
class Langs;
class PrebetControl;
class PressGuard;
class Shape;
class SliderControl;
class Text;

/// Where the viewer acts: Fold, Call or Check, and Raise with its slider; between turns, the pre-action boxes.
/// The buttons report one action for each option that the server has offered. Only the first click of a double or
/// triple click counts, whatever lies under the others and whatever came up between them; a click elsewhere on the
/// panel meanwhile is one of its own. When the boxes and the buttons take each other's place before the viewer's eyes,
/// the panel takes no click until a double click's time has passed since the other face was last in sight: such a
/// click was aimed at what lay there before. So was a press that is down as a box acts, the turn moves or the panel
/// turns, comes or goes: its release ticks, unticks and presses nothing, wherever it comes up.
class BettingControls : public Node {
    Q_OBJECT

public:
    BettingControls();

    void setLabels(const Langs& langs);
    void showRaiseOption(Amount minimum, Amount maximum, Amount callAmount, Amount bigBlind);
    void showCallOption(Amount callAmount);
    /// Shows the pre-action boxes, or else the buttons, with a flash.
    void showPreBet(bool boxes);
    /// The viewer's turn has come: carries out what the ticked box does there, or shows the buttons. The box is spent.
    void takeTurn(TurnPlay play);
    /// Forgets what belonged to the last hand: the ticked box, and the buttons with their amounts.
    void reset();
    /// A turn has come, the viewer's or another's.
    void turnMoved() { dropPress(); }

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
    /// Lets no click through until the desktop's double click has had its time since the face that does not show now
    /// was last in sight.
    void holdClicks();
    /// Lets no click through before that moment, nor before any later one that an earlier call asked for.
    void holdClicksUntil(Milliseconds end);
    /// The guard stands while a hold lasts, and no longer, unless it holds back the click under way.
    void fitGuard();
    /// Holds back the rest of a click that goes on a double or triple click.
    void takePress(const PointerEvent& event);
    /// Holds back the rest of the click under way on the panel, if any: what it was aimed at has changed.
    void dropPress();
    /// When the boxes, or else the buttons, were last in sight.
    Milliseconds& lastSeen(bool boxes) { return lastSeen_[boxes ? 0 : 1]; }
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
    PressGuard* clickGuard_;
    Timer clickGuardTime_;
    Milliseconds heldUntil_{0};
    QString calltext_;
    QString cektext_;
    bool runButton_ = true; ///< An action has been sent for the current option, or there is no option yet.
    bool boxes_ = true;     ///< The boxes show, not the buttons.
    /// Long ago for a face not seen yet, and far enough from the clock's bound that an interval added cannot pass it.
    std::array<Milliseconds, 2> lastSeen_{Milliseconds::min() / 2, Milliseconds::min() / 2};
};

} // namespace holdem
