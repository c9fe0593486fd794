/*
 * Lets the player set an amount by sliding, by stepping with two buttons or by typing digits.
 * Stepped and typed amounts go through updateText(), which keeps them in the range and derives the
 * handle's place; followPointer() works the other way, from the handle's place to an amount. Both
 * end in showAmount(), which alone stores betAmount_. A moving handle and an open input would
 * compete for the amount, so updateText() and startTyping() both halt the handle first.
 */
#include "poker/table/asset/SliderControl.h"

#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Text.h"
#include "platform/scene/Tween.h"
#include "toolkit/format/MoneyText.h"
#include "toolkit/format/StringUtility.h"

#include <algorithm>
#include <cmath>

namespace holdem {
namespace {

// 235 - 40 = 195 units. The scene's y grows downwards, so the minimum is the larger y.
constexpr double kTrackLength = SliderControl::kSlideMinY - SliderControl::kSlideMaxY;
constexpr double kHandleSpeed = 350; // units a second
/// Narrow enough to stand between the right-hand seat and the edge of the stage.
constexpr QRectF kBackPanel{-13, 14, 26, 240};
constexpr QRectF kAmountBox{-122, 256, 120, 26};
/// Every number of this many digits is exact as an amount.
constexpr int kMostDigits = 15;

} // namespace

SliderControl::SliderControl()
{
    buildTrack();
    buildAmount();

    adjButtons_ = add(u"adjButtons"_s);
    const auto addStep = [this](const QString& name, const QString& icon, double y, int direction) {
        auto* button = adjButtons_->add<Button>(name, QString(), QRectF(-44, y, 26, 26));
        button->setIcon(icon, 14);
        // A step past either end lands on that end, because updateText() clamps it.
        connect(button, &Node::clicked, this, [this, direction] { updateText(betAmount_ + direction * blindValue_); });
    };
    addStep(u"adjPlus"_s, u"common/plus"_s, 196, 1);
    addStep(u"adjMinus"_s, u"common/minus"_s, 226, -1);
    initAdjButtons(false);
}

void SliderControl::buildTrack()
{
    auto* panelBack = add<Panel>(u"panelBack"_s, kBackPanel, Panel::Kind::Floating);
    connect(panelBack, &Node::clicked, this, &SliderControl::closeRequested);

    add<Shape>(u"track"_s, QRectF(-3, kSlideMaxY - 3, 6, kTrackLength + 6), theme::kWell, 3,
               QPen(theme::kControlOutline));
    level_ = add<Shape>(u"level"_s, QRectF(), theme::kGold);
    handle_ =
        add<Shape>(u"handle"_s, QRectF(-11, -9, 22, 18), verticalGradient(theme::kGoldTop, theme::kGoldBottom), 6);
    handle_->setShadow(Shadow{.alpha = 0.6, .blur = 4, .distance = 1});

    // Added after the handle, so it takes presses on the handle too, and it reaches 10 units past
    // both ends of the track.
    hitter_ = add<Shape>(u"hitter"_s, QRectF(-13, kSlideMaxY - 10, 26, kTrackLength + 20));
    hitter_->setHandCursor(true);
    connect(hitter_, &Node::pressed, this, &SliderControl::followPointer);
    connect(hitter_, &Node::dragged, this, &SliderControl::followPointer);
}

void SliderControl::buildAmount()
{
    const TextStyle style = theme::kAmount.sized(15).centered();
    add<Shape>(u"amountBack"_s, kAmountBox, theme::kWell, 6, QPen(theme::kGold));
    betDisplay_ =
        add<Text>(u"betDisplay"_s, QString(), style, kAmountBox.adjusted(5, 0, -5, 0), Text::Overflow::Shrink);
    betHitter_ = add<Shape>(u"betHitter"_s, kAmountBox);
    betHitter_->setPointerCursor(Qt::IBeamCursor);
    connect(betHitter_, &Node::clicked, this, &SliderControl::startTyping);

    betInput_ = add<TextInput>(u"betInput"_s, kAmountBox);
    betInput_->setStyle(style.sized(12));
    betInput_->setRestrict(TextInput::kDigits);
    betInput_->setMaxChars(kMostDigits);
    betInput_->hide();
    connect(betInput_, &TextInput::submitted, this, [this] {
        // Typing ends before the signal goes out, so that betAmount() already gives the typed
        // amount to whoever handles it.
        endTyping();
        emit raiseAction();
    });
    connect(betInput_, &Node::focusChanged, this, [this](bool focused) {
        if (!focused)
            endTyping();
    });
    connect(&Stage::current(), &Stage::aboutToPress, this, [this](const Node* target) {
        if (!betInput_->holds(target))
            endTyping();
    });
}

void SliderControl::init(Amount minimum, Amount maximum, Amount step)
{
    // Ended before the range changes: the typed text is placed in the old range, and the new
    // minimum then replaces it.
    endTyping();
    minValue_ = minimum;
    maxValue_ = maximum;
    blindValue_ = step;
    for (Node* input : {hitter_, betHitter_})
        input->setEnabled(minimum < maximum);
    updateText(minimum);
}

void SliderControl::updateText(Amount amount)
{
    stopTweens(this);
    // Without a range to choose from, the maximum is the only amount: a minimum of 40 with a
    // maximum of 25 shows 25, with the handle at the top.
    if (minValue_ >= maxValue_) {
        moveHandle(kSlideMaxY);
        showAmount(maxValue_);
        return;
    }
    amount = std::min(std::max(nearest(amount), minValue_), maxValue_);
    // In a range of 20 to 220, an amount of 60 gives 0.2, which is 39 units up the track and y
    // 196. An amount that is not a number passes through the clamp and makes the fraction not
    // finite; the handle then goes to the minimum end and 0 is shown.
    const double fraction = (amount - minValue_) / (maxValue_ - minValue_);
    moveHandle(kSlideMinY - (std::isfinite(fraction) ? nearest(fraction * kTrackLength) : 0));
    showAmount(std::isfinite(fraction) ? amount : 0);
}

void SliderControl::followPointer(const PointerEvent& event)
{
    const double target = std::clamp(mapFromScene(event.stagePos).y(), kSlideMaxY, kSlideMinY);
    const auto slideTo = [this](double y) {
        moveHandle(y);
        // At y 196 this gives 39 / 195 * 200 + 20 = 60 for a range of 20 to 220. One unit of track
        // is worth a 195th of the range, so a wide range skips amounts that only typing or
        // stepping can reach.
        showAmount(nearest(nearest(kSlideMinY - y) / kTrackLength * (maxValue_ - minValue_) + minValue_));
    };
    // The amount follows the moving handle, not the pointer, so until the handle arrives
    // betAmount() is a value on the way. The whole track takes about 0.56 seconds.
    tweenValue(this, u"handle"_s, [this] { return handle_->y(); }, slideTo, target,
               {.time = std::abs(target - handle_->y()) / kHandleSpeed, .ease = Ease::OutSine});
}

void SliderControl::moveHandle(double y)
{
    handle_->setY(y);
    level_->setRect({-2, y, 4, kSlideMinY - y + 2}, 2);
}

void SliderControl::showAmount(Amount amount)
{
    // Negative, infinite and not-a-number amounts are all stored as 0.
    betAmount_ = amount > 0 && std::isfinite(amount) ? amount : 0;
    betDisplay_->setText(StringUtility::StringToMoney(betAmount_));
}

void SliderControl::startTyping()
{
    // A handle still moving would go on changing betAmount_ behind the input.
    stopTweens(this);
    typing_ = true;
    betDisplay_->hide();
    betInput_->setText(shownNumber(betAmount_));
    betInput_->show();
    betInput_->takeFocus();
    betInput_->selectAll();
}

void SliderControl::endTyping()
{
    // The flag is cleared before the input is hidden, because losing the focus calls this method
    // again; that nested call returns here.
    if (!std::exchange(typing_, false))
        return;
    betInput_->hide();
    betDisplay_->show();
    updateText(toNumber(betInput_->text()));
}

void SliderControl::killBIFocus()
{
    endTyping();
    // endTyping() returns early when nobody is typing, so the handle has to be halted here as
    // well.
    stopTweens(this);
}

void SliderControl::initAdjButtons(bool attach)
{
    adjButtons_->setVisible(attach);
}

} // namespace holdem
