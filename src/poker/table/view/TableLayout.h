#pragma once

// Where things stand on the table screen, in stage units. Seat 0 is on the left and the others follow clockwise.

#include "poker/records/Seats.h"

#include <QPointF>
#include <QRectF>

#include <array>

namespace holdem::table_layout {

struct SeatPlaces {
    QPointF anchor;               ///< where chips, envelopes and gifts leave the seat or arrive at it
    QPointF clock;                ///< the turn clock's corner; the seat widget stands inside its ring
    std::array<QPointF, 2> cards; ///< the hole cards
    QPointF cardBack;             ///< the small back that stands for them
    double showdownShift;         ///< how far the hole cards move sideways at the showdown
    QPointF bet;
    QPointF dealer;
    QPointF gift;
    QPointF emoticon;
    QPointF bubble;
};

// clang-format off
inline constexpr std::array<SeatPlaces, kSeatCount> kSeats{{
    // anchor    clock       hole cards                  back        shift bet         dealer      gift        emoticon    bubble
    {{56, 251},  {11, 188},  {{{88, 260}, {108, 262}}},  {108, 262}, -39, {131, 202}, {116, 304}, {175, 265}, {56, 218},  {107, 167}},
    {{100, 98},  {55, 35},   {{{134, 106}, {154, 108}}}, {154, 108}, -39, {110, 173}, {162, 152}, {175, 142}, {100, 95},  {115, 12}},
    {{300, 68},  {215, 5},   {{{293, 78}, {313, 80}}},   {313, 80},  -39, {347, 106}, {228, 142}, {295, 92},  {300, 35},  {311, 8}},
    {{540, 68},  {485, 5},   {{{480, 78}, {500, 80}}},   {475, 91},  39,  {592, 112}, {472, 122}, {465, 92},  {540, 35},  {533, 8}},
    {{680, 98},  {635, 35},  {{{637, 104}, {657, 106}}}, {628, 110}, 39,  {661, 173}, {621, 156}, {575, 142}, {680, 65},  {693, 12}},
    {{730, 251}, {685, 188}, {{{688, 257}, {707, 259}}}, {677, 259}, 39,  {669, 300}, {672, 214}, {585, 265}, {730, 218}, {696, 175}},
    {{560, 343}, {515, 280}, {{{595, 351}, {615, 353}}}, {615, 353}, -39, {622, 275}, {502, 316}, {465, 337}, {560, 310}, {566, 262}},
    {{395, 343}, {350, 280}, {{{430, 350}, {449, 352}}}, {449, 352}, -39, {333, 310}, {452, 298}, {340, 342}, {395, 310}, {399, 258}},
    {{205, 343}, {160, 280}, {{{239, 350}, {260, 352}}}, {260, 352}, -39, {283, 295}, {218, 268}, {295, 337}, {205, 310}, {256, 258}},
}};
// clang-format on

/// The middle of the top edge of each seat's win panel. Each lies clear of the seats, the dealer button's places, the
/// pots, the board and the amounts won, so that two winners' panels never meet either.
inline constexpr std::array<QPointF, kSeatCount> kWinPanels{
    {{53, 313}, {93, 155}, {386, 50}, {408, 88}, {707, 155}, {744, 313}, {656, 372}, {301, 372}, {111, 372}}};

/// The middle of a seat widget, from its clock's corner.
inline constexpr QPointF kSeatFromClock{45, 63};
inline constexpr double kShowdownRise = 19;

inline constexpr std::array<QPointF, 5> kBoard{{{275, 210}, {337, 210}, {399, 210}, {461, 210}, {523, 210}}};
inline constexpr QPointF kDealOrigin{380, 75};

inline constexpr std::array<QPointF, kPotCount> kPots{
    {{399, 150}, {510, 150}, {600, 213}, {510, 265}, {399, 265}, {285, 265}, {200, 213}, {285, 150}}};
/// Where the bets fly when a betting round ends.
inline constexpr QPointF kGatheringPoint{380, 180};

inline constexpr QPointF kInbox{325, 504};
/// The strip under the felt that holds the player's controls.
inline constexpr QRectF kBar{0, 420, 800, 110};

} // namespace holdem::table_layout
