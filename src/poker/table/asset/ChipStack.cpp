/*
 * Shows a bet or a pot as a short column of chips with a label, and animates its life. The
 * constructor makes the chips and label unseen; pile(), stackUp() or standInstantly() then brings
 * them up. updateChips() fades the column and rebuilds it from `stackVal_` by way of the timer
 * `next_`. chipsToPot() ends in dissolveChips(), which stops that timer and disposes of the stack.
 */
#include "poker/table/asset/ChipStack.h"

#include "platform/core/Random.h"
#include "platform/scene/Tween.h"
#include "poker/table/asset/Chip.h"
#include "poker/table/asset/ChipLabel.h"

namespace holdem {
namespace {

constexpr int kMostChips = 5;
constexpr double kChipPitch = 3;
constexpr double kChipMove = 0.2;
constexpr double kChipFade = 0.15;
constexpr double kStagger = 1.0 / 20;
/// From the start of a fade to the moment its last chip has gone.
constexpr double kFadeLength = (kMostChips - 1) * kStagger + kChipFade;

} // namespace

ChipStack::ChipStack(Amount amount, Kind kind, QPointF spot)
    : kind_(kind), stackVal_(amount), column_(add(u"column"_s)),
      theLabel_(kind == Kind::Pot ? add<ChipLabel>(u"theLabel"_s, 0, ChipLabel::Kind::Pot)
                                  : add<ChipLabel>(u"theLabel"_s, amount, ChipLabel::Kind::Bet))
{
    setPos(spot);
    setPointerEnabled(false);
    theLabel_->setPos(kind == Kind::Pot ? QPointF(20, 0) : QPointF(0, 18));
    theLabel_->setOpacity(0);
    // A pot's label starts at 0 and runs up to the amount; a bet's label already has it, so the
    // number doesn't change.
    theLabel_->countUp(amount);
    makeChips();
}

// The new chips are transparent until one of the ways of appearing is run on them.
void ChipStack::makeChips()
{
    column_->disposeChildren();
    Amount last = 0;
    int rotation = 0;
    for (const Amount value : ChipCalc::breakdown(stackVal_, kMostChips)) {
        // Chips of equal value are each turned 7 degrees further than the one below; a new value
        // starts at a random angle.
        rotation = std::exchange(last, value) == value ? rotation - 7 : Random::current().below(60);
        column_->add<Chip>({}, value, rotation)->setOpacity(0);
    }
}

// Chip 0 lies at the bottom and holds the smallest value, as the breakdown is sorted that way. A
// pot's column moves left to make room for the label on its right.
QPointF ChipStack::placeOf(int chip) const
{
    return {kind_ == Kind::Pot ? -20.0 : 0.0, -kChipPitch * chip};
}

void ChipStack::pile(QPointF start)
{
    tween(theLabel_, {.alpha = 1}, {.time = 0.15, .ease = Ease::InOutSine});
    // The moment the last chip has landed: 0.24 seconds for five chips. The sorting tweens start
    // later than that, so they don't overlap the throw.
    const double allLanded = kChipMove + (column_->childCount() - 1) / 100.0;
    for (int index = 0; Node * chip : column_->childNodes()) {
        // `start` is a point of the parent, while chips are placed relative to the stack.
        chip->setPos(start - pos());
        tween(chip, {.x = 0, .y = 11, .alpha = 1}, {.time = kChipMove, .delay = index / 100.0, .ease = Ease::OutSine});
        tween(chip, {.x = placeOf(index).x(), .y = placeOf(index).y()},
              {.time = kChipMove, .delay = allLanded + index * kStagger + 1.0 / 7, .ease = Ease::In});
        ++index;
    }
}

void ChipStack::stackUp(double delay)
{
    tween(theLabel_, {.alpha = 1}, {.time = kChipMove, .delay = delay, .ease = Ease::InOutSine});
    for (int index = 0; Node * chip : column_->childNodes()) {
        chip->setPos(placeOf(index) + QPointF(0, 5));
        tween(chip, {.y = placeOf(index).y(), .alpha = 1},
              {.time = kChipMove, .delay = delay + index * kStagger, .ease = Ease::OutSine});
        ++index;
    }
}

void ChipStack::standInstantly()
{
    theLabel_->setOpacity(1);
    for (int index = 0; Node * chip : column_->childNodes()) {
        chip->setPos(placeOf(index++));
        chip->setOpacity(1);
    }
}

// Goes from the top down as if the column were full: of five chips the top one starts at once and
// the bottom one 0.2 seconds later.
void ChipStack::fadeChips(double delay)
{
    for (int index = 0; Node * chip : column_->childNodes())
        tween(chip, {.alpha = 0}, {.time = kChipFade, .delay = delay + (kMostChips - 1 - index++) * kStagger});
}

void ChipStack::updateChips(Amount amount, double delay)
{
    if (std::exchange(stackVal_, amount) == amount || amount == 0)
        return;
    // An update that is still waiting builds the stack for the latest amount, so the label never falls behind.
    if (next_.isRunning())
        return;
    const bool hasChips = column_->childCount() > 0;
    fadeChips(delay);
    // 0.4 seconds cover the whole fade of 0.35. With no chips to fade the stack is built without
    // any delay.
    next_.startOnce(hasChips ? fromSeconds(delay + 0.4) : 0ms, [this] {
        makeChips();
        stackUp(0);
        theLabel_->countUp(stackVal_);
    });
}

void ChipStack::chipsToPot(QPointF target, double delay)
{
    // A re-stack that is still to come goes ahead, but without its label.
    theLabel_->hide();
    const QPointF goal = target - pos();
    // Only the column travels, so the goal is taken relative to the stack, whose own position
    // stays.
    tween(column_, {.x = goal.x(), .y = goal.y(), .alpha = 0},
          {.time = 1, .delay = delay, .ease = Ease::OutSine, .onComplete = [this] { dissolveChips(); }});
}

void ChipStack::dissolveChips(double delay)
{
    // Otherwise a waiting update could build new chips in the middle of the fade.
    next_.stop();
    fadeChips(delay);
    tween(this, {.alpha = 0},
          {.time = 0.2, .delay = delay + (column_->childCount() > 0 ? kFadeLength : 0), .onComplete = [this] {
               dispose();
           }});
}

} // namespace holdem
