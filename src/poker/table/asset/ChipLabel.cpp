/*
 * Shows an amount on a pill and lets it run to a new total. countUp() stores the goal at once and
 * picks a number of steps, and a repeating timer then writes one value every 50 ms until the goal
 * is reached.
 */
#include "poker/table/asset/ChipLabel.h"

#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "toolkit/format/StringUtility.h"

#include <array>
#include <cmath>

namespace holdem {
namespace {

constexpr QRectF kPill{-30, -7.5, 60, 16};
constexpr Milliseconds kCountPeriod = 50ms;
constexpr int kMostSteps = 24;

struct Colors {
    unsigned backing;
    unsigned text;
};

/// By `ChipLabel::Kind`.
constexpr std::array<Colors, 3> kColors{{{0x00FF00, 0x000000}, {0x000000, 0xFFFFFF}, {0x00CC00, 0xFFFFFF}}};

/// Two steps for each power of ten that the difference exceeds.
int stepsFor(Amount difference)
{
    // A difference of 10 or less, or a negative one, takes one step; 11 takes two and 1,000 takes
    // four.
    int steps = 0;
    for (Amount bound = 10; difference > bound && steps < kMostSteps; bound *= 10)
        steps += 2;
    return std::max(steps, 1);
}

} // namespace

ChipLabel::ChipLabel(Amount amount, Kind kind) : theTotal_(amount)
{
    const Colors colors = kColors[static_cast<size_t>(kind)];
    add<Shape>(u"backing"_s, kPill, rgb(colors.backing, 0.8), kPill.height() / 2);
    const TextStyle style{.size = 15, .color = rgb(colors.text), .weight = QFont::DemiBold, .align = Align::Center};
    text_ = add<Text>(u"theTF"_s, QString(), style, kPill.adjusted(3, 0, -3, 0), Text::Overflow::Shrink);
    showAmount(amount);
}

void ChipLabel::countUp(Amount amount)
{
    // During a running count this is the former goal, not the number on show.
    const Amount from = std::exchange(theTotal_, amount);
    stepsLeft_ = stepsFor(amount - from);
    counter_.startRepeating(kCountPeriod, [this, from] {
        const int share = stepsLeft_--;
        if (share == 1)
            counter_.stop();
        // From 0 to 1,000 the four steps show 250, 334, 500 and 1,000. The last one takes the
        // total itself, so rounding can't miss it.
        showAmount(share == 1 ? theTotal_ : from + std::ceil((theTotal_ - from) / share));
    });
}

void ChipLabel::showAmount(Amount amount)
{
    text_->setText(StringUtility::StringToMoney(amount, true));
}

} // namespace holdem
