#include "poker/table/asset/BettingControls.h"

#include "platform/controls/Button.h"
#include "platform/core/Clock.h"
#include "platform/core/Desktop.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "platform/scene/Tween.h"
#include "poker/records/Langs.h"
#include "poker/table/asset/CheckGroup.h"
#include "poker/table/asset/PressGuard.h"
#include "poker/table/asset/SliderControl.h"
#include "toolkit/format/StringUtility.h"

namespace holdem {
namespace {

constexpr QRectF kFoldButton{0, 0, 120, 54};
constexpr QRectF kCallButton{132, 0, 120, 54};
constexpr QRectF kRaiseButton{264, 0, 120, 54};
constexpr double kLabelSize = 17;
constexpr double kGlowRadius = 10;
constexpr TextStyle kCallStyle = theme::kHeading.sized(kLabelSize).centered();

} // namespace

BettingControls::BettingControls()
    : flasher_(add<Shape>(u"flasher"_s, QRectF(), rgb(0xE3B85C, 0.55))),
      prebetControls_(add<PrebetControl>(u"prebetControls"_s)), betButtons_(add(u"betButtons"_s)),
      callButton_(betButtons_->add<Button>(u"callButton"_s, QString(), kCallButton, ButtonKind::Call)),
      raiseButton_(betButtons_->add<Button>(u"raiseButton"_s, QString(), kRaiseButton, ButtonKind::Gold)),
      calltxt_(callButton_->add<Text>(u"calltxt"_s, QString(), kCallStyle)),
      valTxt_(
          callButton_->add<Text>(u"valTxt"_s, QString(), kCallStyle, QRectF(6, 28, 108, 20), Text::Overflow::Shrink)),
      slider_(betButtons_->add<SliderControl>(u"slider"_s)),
      clickGuard_(add<PressGuard>(u"clickGuard"_s, *this, kFoldButton | kRaiseButton))
{
    auto* foldButton = betButtons_->addChild(std::make_unique<Button>(u"Fold"_s, kFoldButton, ButtonKind::Fold), 0);
    foldButton->setObjectName(u"foldButton"_s);
    foldButton->setLabelSize(kLabelSize);
    raiseButton_->setLabelSize(kLabelSize);
    slider_->setPos(kRaiseButton.right() + 2, -286);
    // The glow is blurred once for each option and then only faded: blurring it anew for every frame would cost most
    // of a frame.
    flasher_->setFilters({.blur = 25});
    flasher_->setPointerEnabled(false);
    frameButtons();
    connect(this, &QGraphicsObject::visibleChanged, this, [this] {
        if (isVisible())
            holdClicks();
        else
            lastSeen(boxes_) = Clock::current().now();
    });

    connect(this, &Node::pressed, this, &BettingControls::takePress);
    connect(foldButton, &Node::clicked, this, [this] {
        if (claimAction())
            emit foldPressed();
    });
    connect(callButton_, &Node::clicked, this, [this] {
        if (claimAction())
            emit callPressed();
    });
    connect(raiseButton_, &Node::clicked, this, &BettingControls::onRaiseButton);
    connect(slider_, &SliderControl::raiseAction, this, &BettingControls::onRaiseButton);
    connect(slider_, &SliderControl::closeRequested, this, [this] {
        if (!runButton_)
            slider_->hide();
    });
    reset();
}

void BettingControls::setLabels(const Langs& langs)
{
    calltext_ = langs["l_call"];
    cektext_ = langs["l_cek"];
    raiseButton_->setLabel(langs["l_raise"]);
    prebetControls_->setLabels(cektext_, calltext_, langs["l_fold2"]);
}

void BettingControls::reset()
{
    runButton_ = true;
    slider_->hide();
    prebetControls_->clearChecks();
    showPreBet(true);
}

void BettingControls::showRaiseOption(Amount minimum, Amount maximum, Amount callAmount, Amount bigBlind)
{
    setCallButton(!(callAmount > 0), callAmount);
    slider_->init(minimum, maximum, bigBlind);
    raiseButton_->show();
    frameButtons();
}

void BettingControls::showCallOption(Amount callAmount)
{
    setCallButton(false, callAmount);
    raiseButton_->hide();
    frameButtons();
}

void BettingControls::frameButtons()
{
    const QRectF buttons = kFoldButton | (raiseButton_->isVisibleTo(betButtons_) ? kRaiseButton : kCallButton);
    flasher_->setRect(buttons.adjusted(-3, -3, 3, 3), kGlowRadius);
}

void BettingControls::setCallButton(bool check, Amount amount)
{
    const QString text = StringUtility::StringToMoney(amount, true);
    valTxt_->setStyle(kCallStyle.sized(text.size() > 8 ? 12 : text.size() > 4 ? 13 : 15));
    valTxt_->setText(text);
    valTxt_->setVisible(!check);
    calltxt_->setText(check ? cektext_ : calltext_);
    calltxt_->setBox(check ? QRectF(6, 0, 108, 54) : QRectF(6, 7, 108, 22), Text::Overflow::Shrink);
    slider_->hide();
    runButton_ = false;
}

void BettingControls::showPreBet(bool boxes)
{
    // Turned out of sight, the panel judges as it comes into sight how lately the other face was seen.
    if (std::exchange(boxes_, boxes) != boxes) {
        dropPress();
        if (isVisible()) {
            lastSeen(!boxes) = Clock::current().now();
            holdClicks();
        }
    }
    prebetControls_->setVisible(boxes);
    betButtons_->setVisible(!boxes);
    if (!boxes) {
        triggerFlash();
    } else {
        // The glow belongs to the buttons; a quick action would otherwise leave it around the boxes.
        stopTweens(flasher_);
        flasher_->setOpacity(0);
    }
}

void BettingControls::triggerFlash()
{
    stopTweens(flasher_);
    flasher_->setOpacity(0);
    tween(flasher_, {.alpha = 1}, {.time = 0.5, .ease = Ease::OutSine});
    tween(flasher_, {.alpha = 0}, {.time = 0.4, .delay = 0.8, .ease = Ease::OutSine});
}

void BettingControls::holdClicks()
{
    // The second click of a double click on Call would tick the box that takes its place as the turn moves on, and a
    // click meant for a box would act on the button that comes up with the viewer's turn.
    holdClicksUntil(lastSeen(!boxes_) + Desktop::current().doubleClickInterval());
}

void BettingControls::holdClicksUntil(Milliseconds end)
{
    const Milliseconds now = Clock::current().now();
    if (end <= now || (clickGuardTime_.isRunning() && end <= heldUntil_))
        return;
    heldUntil_ = end;
    clickGuardTime_.startOnce(end - now, [this] { fitGuard(); });
    fitGuard();
}

void BettingControls::fitGuard()
{
    clickGuard_->setHeld(clickGuardTime_.isRunning());
}

void BettingControls::takePress(const PointerEvent& event)
{
    // The second click of a double click on a box would tick it again after it has acted, and the third click of a
    // triple click on Call would tick the box that comes up in its place: either would bet what nobody chose. The
    // guard goes up while the mouse button is still down, so that the click ends on it and reaches nothing beneath.
    if (event.repeat)
        dropPress();
}

void BettingControls::dropPress()
{
    // A press on Call Any as the turn comes would, after the box has called, tick it again at its release, and the
    // box would call the next raise by itself.
    clickGuard_->dropPress();
}

void BettingControls::takeTurn(TurnPlay play)
{
    prebetControls_->clearChecks();
    switch (play) {
    case TurnPlay::Decide:
        showPreBet(false);
        break;
    case TurnPlay::Call:
        emit callPressed();
        break;
    case TurnPlay::Fold:
        emit foldPressed();
        break;
    }
}

bool BettingControls::claimAction()
{
    return !std::exchange(runButton_, true);
}

void BettingControls::onRaiseButton()
{
    if (!slider_->isVisibleTo(betButtons_)) {
        slider_->show();
    } else if (claimAction()) {
        slider_->killBIFocus();
        emit raisePressed(slider_->betAmount());
    }
}

} // namespace holdem
