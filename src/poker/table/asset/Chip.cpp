/*
 * Splits amounts into chips and paints a single chip. One table of denominations serves both:
 * breakdown() walks it from the highest value down, and a chip finds its colours in it by value. A
 * chip settles its two rotations when it is made and names its pixmap after them and its value.
 * render() depends on just these three, which is what lets chips of the same name look alike.
 */
#include "poker/table/asset/Chip.h"

#include "platform/core/Random.h"
#include "platform/scene/Theme.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace holdem {
namespace {

enum class Metal { None, Gold, Silver, Red };

// `face` counts only while `metal` is None. An empty `decoration` or `ridges` means that this part
// is not painted.
struct ChipLook {
    Amount value;
    unsigned face = 0;
    std::optional<unsigned> decoration;
    Metal metal = Metal::None; ///< a gradient in place of the face colour
    std::optional<unsigned> ridges = 0xFFFFFF;
};

constexpr unsigned kSilver = 0xFFFFFF;
constexpr unsigned kGold = 0xFFEA00;
constexpr unsigned kBlack = 0x222222;
constexpr unsigned kRed = 0xCC0000;

// Keep the values ascending, since breakdown() relies on it, and keep 1 in front: it pays out the
// last units and lends its look to unknown values.
constexpr std::array<ChipLook, 23> kDenominations{{
    {1, 0xDDDDDD},
    {5, 0xFF0000},
    {10, 0x1166FF},
    {25, 0x00CC00},
    {100, 0x222222},
    {500, 0x9A00FF},
    {1'000, 0xAA0022},
    {5'000, 0x854606},
    {10'000, 0xE6DB00},
    {25'000, 0x00CC00, kSilver},
    {50'000, 0xFF7700, kSilver},
    {100'000, 0x222222, kSilver},
    {1'000'000, 0xDDDDDD, kGold},
    {5'000'000, 0xFF0000, kGold},
    {10'000'000, 0x1166FF, kGold},
    {25'000'000, 0x00CC00, kGold},
    {100'000'000, 0x222222, kGold},
    {500'000'000, 0x9A00FF, kGold},
    {1'000'000'000, 0, kSilver, Metal::Gold},
    {10'000'000'000, 0, kBlack, Metal::Gold, kBlack},
    {25'000'000'000, 0, kRed, Metal::Gold, kRed},
    {100'000'000'000, 0, kBlack, Metal::Silver, std::nullopt},
    {1'000'000'000'000, 0, kSilver, Metal::Red, std::nullopt},
}};

constexpr double kRadius = 10;
// The rim repeats after this many degrees: six ridges of 24 degrees with gaps of 36.
constexpr int kRidgePeriod = 60;
/// Angles are taken in steps too small to see, so that all chips of a value share a few pixmaps.
constexpr int kAngleStep = 10;

// The reference points into the constant table, so it stays valid.
const ChipLook& lookOf(Amount value)
{
    const auto look = std::ranges::find(kDenominations, value, &ChipLook::value);
    return look != kDenominations.end() ? *look : kDenominations.front();
}

// The stops are given on a scale of 0 to 255. The axis runs through the chip's centre from rim to
// rim; an angle of 90 leads from the top to the bottom.
QBrush metalGradient(double angle, std::initializer_list<std::pair<double, unsigned>> stops)
{
    const QPointF reach = QTransform().rotate(angle).map(QPointF(kRadius, 0));
    QLinearGradient gradient(-reach, reach);
    for (const auto& [ratio, color] : stops)
        gradient.setColorAt(ratio / 255, rgb(color));
    return gradient;
}

QBrush faceOf(const ChipLook& look)
{
    switch (look.metal) {
    case Metal::Gold:
        return metalGradient(90, {{50, 0xFFEC1A}, {255, 0xBF8F00}});
    case Metal::Silver:
        // Two stops almost at the same place make a sharp edge across the middle instead of a
        // smooth change.
        return metalGradient(75, {{0, 0xB3B3B3}, {127, 0xFFFFFF}, {127.1, 0xDDDDDD}, {255, 0x808080}});
    case Metal::Red:
        return metalGradient(75, {{0, 0xA60000}, {127, 0xFF6666}, {128, 0xDB0000}, {255, 0x7A0000}});
    case Metal::None:
        break;
    }
    return rgb(look.face);
}

void paintMark(QPainter& painter, unsigned color, int rotation)
{
    const QPolygonF mark = QTransform().rotate(rotation).map(QPolygonF{{0, -4.5}, {3.6, 0}, {0, 4.5}, {-3.6, 0}});
    painter.setPen(Qt::NoPen);
    // The two light colours get a dark copy one unit lower, as a shadow; black and red marks go
    // without.
    if (color == kSilver || color == kGold) {
        painter.setBrush(rgb(0, 0.45));
        painter.drawPolygon(mark.translated(0, 1));
    }
    painter.setBrush(rgb(color));
    painter.drawPolygon(mark);
}

void paintRidges(QPainter& painter, unsigned color, int rotation)
{
    constexpr int kArcUnits = 16; // QPainter counts sixteenths of a degree
    const double radius = kRadius - 1.5;
    painter.setPen(QPen(rgb(color), 2.6, Qt::SolidLine, Qt::FlatCap));
    // The angle is negated because drawArc() counts counter-clockwise, while a QTransform turns
    // clockwise on the screen.
    for (int angle = rotation; angle < rotation + 360; angle += kRidgePeriod)
        painter.drawArc(QRectF(-radius, -radius, 2 * radius, 2 * radius), -angle * kArcUnits, 24 * kArcUnits);
}

} // namespace

// Takes the highest value that still fits, again and again. 1,180 gives 1000, 100, 25, 25, 25 and
// 5, returned in reverse; with `most` at 3 only 25, 100 and 1000 remain and the rest is dropped.
std::vector<Amount> ChipCalc::breakdown(Amount amount, size_t most)
{
    std::vector<Amount> chips;
    for (auto look = kDenominations.rbegin(); look != kDenominations.rend(); ++look) {
        for (; amount >= look->value && chips.size() < most; amount -= look->value)
            chips.push_back(look->value);
    }
    std::ranges::reverse(chips);
    return chips;
}

// Any rotation is allowed, also a negative one: -7 becomes 53 and is then cut to 50. A value
// without a decoration keeps a mark rotation of 0, so that it needs no extra pixmaps.
Chip::Chip(Amount value, int ridgeRotation)
    : value_(value),
      ridgeRotation_((ridgeRotation % kRidgePeriod + kRidgePeriod) % kRidgePeriod / kAngleStep * kAngleStep),
      markRotation_(lookOf(value).decoration ? Random::current().below(4) * kAngleStep - 15 : 0)
{
    // Whatever render() comes to depend on must go into this name too. The rectangle has to hold
    // the shadow, which reaches 11 * 0.8 = 8.8 sideways and 14.5 * 0.6 = 8.7 down.
    refresh({-10, -8, 20, 18}, u"chip %1 %2 %3"_s.arg(numberText(value)).arg(ridgeRotation_).arg(markRotation_));
}

void Chip::render(QPainter& painter)
{
    const ChipLook& look = lookOf(value_);
    const auto disc = [&painter](double drop, double radius, const QBrush& fill, const QPen& edge = Qt::NoPen) {
        painter.setPen(edge);
        painter.setBrush(fill);
        painter.drawEllipse(QPointF(0, drop), radius, radius);
    };
    painter.scale(0.8, 0.6);
    disc(3.5, kRadius + 1, rgb(0, 0.25));
    // The same face 2.5 units lower, darkened by the next disc, shows below the top face as the
    // chip's edge.
    disc(2.5, kRadius, faceOf(look));
    disc(2.5, kRadius, rgb(0, 0.55));
    disc(0, kRadius, faceOf(look));
    disc(0, 5.6, rgb(0xFFFFFF, 0.1), QPen(rgb(0xFFFFFF, 0.45), 0.7));
    if (look.decoration)
        paintMark(painter, *look.decoration, markRotation_);
    if (look.ridges)
        paintRidges(painter, *look.ridges, ridgeRotation_);
}

} // namespace holdem
