/*
 * Plays two animations of chips crossing the table. A flury breaks its amount into single chips
 * that start one after another and scatter around the end point; a gift slides one whole stack
 * across. Both set up all their tweens in the constructor and need no further call. The flury ends
 * by a timer set to its longest part, the gift when its label has faded.
 */
#include "poker/table/asset/ChipFlight.h"

#include "platform/core/Random.h"
#include "platform/core/Timer.h"
#include "platform/scene/Tween.h"
#include "poker/table/asset/Chip.h"
#include "poker/table/asset/ChipLabel.h"
#include "poker/table/asset/ChipStack.h"

namespace holdem {
namespace {

/// More than any amount below ten trillion breaks down into; it only keeps a wild number from filling the memory.
constexpr size_t kMostChips = 100;
constexpr double kChipStagger = 1.0 / 25;
constexpr double kFadeAfter = 0.6;

// Moves a coordinate by up to 10 units either way, so that the chips don't land on one spot.
double scattered(double coordinate)
{
    return nearest(coordinate + 10 - 20 * Random::current().real());
}

ChipLabel* addHiddenLabel(Node& parent, Amount amount, QPointF place)
{
    auto* label = parent.add<ChipLabel>(u"theLabel"_s, amount, ChipLabel::Kind::Payout);
    label->setPos(place);
    label->setOpacity(0);
    return label;
}

} // namespace

ChipFlury::ChipFlury(Amount amount, QPointF start, QPointF end, Node* wonLayer)
{
    setPointerEnabled(false);
    const double fade = wonLayer ? 0.15 : 0.1;
    double delay = 0;
    Amount last = 0;
    int rotation = 0;
    for (const Amount value : ChipCalc::breakdown(amount, kMostChips)) {
        // Equal values are neighbours in the breakdown, so each run of them shares one rotation.
        // No chip is worth 0, so the first one draws a rotation too.
        if (std::exchange(last, value) != value)
            rotation = Random::current().below(60);
        auto* chip = add<Chip>({}, value, rotation);
        chip->setPos(start);
        chip->setOpacity(0);
        tween(chip, {.x = scattered(end.x()), .y = scattered(end.y())},
              {.time = 0.5, .delay = delay, .ease = Ease::InSine});
        tween(chip, {.alpha = 1}, {.time = 0.15, .delay = delay, .ease = Ease::InSine});
        tween(chip, {.alpha = 0}, {.time = fade, .delay = delay + kFadeAfter, .ease = Ease::OutSine});
        delay += kChipStagger;
    }

    // `delay` is already one step past the last chip. Three chips that join a bet give 0.12 + 0.6
    // + 0.1 = 0.82 seconds, and the last has faded at 0.78.
    double length = delay + kFadeAfter + fade;
    if (wonLayer) {
        ChipLabel* label = addHiddenLabel(*wonLayer, amount, end);
        label->setPointerEnabled(false);
        label_ = label;
        tween(label, {.alpha = 1}, {.time = 0.33, .ease = Ease::Linear});
        tween(label, {.y = end.y() + 30}, {.time = 1, .ease = Ease::OutSine});
        tween(label, {.alpha = 0}, {.time = 0.25, .delay = 5, .ease = Ease::Linear});
        // The label's fade starts at 5 seconds and takes 0.25, which outlasts a small cloud of
        // chips.
        length = std::max(length, 5.25);
    }
    Timer::after(fromSeconds(length), this, [this] { dispose(); });
}

// The label is a child of the other layer, so it doesn't go with this node and has to be disposed
// of here.
ChipFlury::~ChipFlury()
{
    if (label_ && label_->parentNode())
        label_->dispose();
}

ChipGift::ChipGift(Amount amount, QPointF start, QPointF end)
{
    setPointerEnabled(false);
    auto* stack = add<ChipStack>(u"theStack"_s, amount, ChipStack::Kind::Bet, start);
    // A new stack is invisible; without this call an empty slide would be seen.
    stack->standInstantly();
    tween(stack, {.x = end.x(), .y = end.y()}, {.time = 1, .ease = Ease::OutSine});
    tween(stack, {.alpha = 0}, {.time = 0.33, .delay = 1, .ease = Ease::Linear});

    ChipLabel* label = addHiddenLabel(*this, amount, end);
    label->setScale(1.5);
    tween(label, {.alpha = 1}, {.time = 0.33, .delay = 0.35, .ease = Ease::Linear});
    tween(label, {.y = end.y() - 20}, {.time = 2, .delay = 0.35, .ease = Ease::OutSine});
    tween(label, {.alpha = 0}, {.time = 0.25, .delay = 4, .ease = Ease::Linear, .onComplete = [this] { dispose(); }});
}

} // namespace holdem
