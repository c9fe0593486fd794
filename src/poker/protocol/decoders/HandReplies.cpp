#include "poker/protocol/decoders/HandReplies.h"

#include "poker/protocol/decoders/Reading.h"

#include <cmath>

namespace holdem::replies {
namespace {

/// How the showdown numbers the main pot; the side pots follow it.
constexpr double kMainPotNumber = 3;

} // namespace

RTurnChanged onTurnChanged(const Value& reply)
{
    return {.sit = readSeat(reply[2]),
            .handId = reply[3].toWhole(),
            .periode = reply[4].toWhole(),
            .jackpot = reply[5].toNumber()};
}

RPostBlind onPostBlind(const Value& reply)
{
    return {.sit = readSeat(reply[2]), .bet = reply[3].toNumber(), .chips = reply[4].toNumber()};
}

RDealHoles onDealHoles(const Value& reply)
{
    return {.sit = readSeat(reply[2]),
            .card1 = reply[3].toText(),
            .tip1 = reply[4].toNumber(),
            .card2 = reply[5].toText(),
            .tip2 = reply[6].toNumber(),
            .small = readSeat(reply[7])};
}

RMarkTurn onMarkTurn(const Value& reply)
{
    return {.sit = readSeat(reply[2]), .elapsed = reply[3].toNumber(), .time = reply[4].toNumber()};
}

namespace {

/// An amount that the viewer may be asked to put in: given, finite and not below 0.
std::optional<double> stake(const Value& value)
{
    const double amount = value.toNumber();
    return value.isPresent() && std::isfinite(amount) && amount >= 0 ? std::optional(amount) : std::nullopt;
}

} // namespace

std::optional<RRaiseOption> onRaiseOption(const Value& reply)
{
    // The answer to an offer carries its amounts, so an offer without them cannot be answered.
    const auto call = stake(reply[2]);
    const auto least = stake(reply[3]);
    const auto most = stake(reply[4]);
    if (!call || !least || !most)
        return std::nullopt;
    return RRaiseOption{.chipsCall = *call, .minVal = *least, .maxVal = *most};
}

std::optional<RCallOption> onCallOption(const Value& reply)
{
    const auto call = stake(reply[2]);
    return call ? std::optional(RCallOption{.chipsCall = *call}) : std::nullopt;
}

RFold onFold(const Value& reply)
{
    return {.sit = readSeat(reply[2])};
}

RCall onCall(const Value& reply)
{
    return {.sit = readSeat(reply[2]), .bet = reply[3].toNumber(), .chips = reply[4].toNumber()};
}

RRaise onRaise(const Value& reply)
{
    return {.sit = readSeat(reply[2]), .bet = reply[3].toNumber(), .chips = reply[4].toNumber()};
}

RAllin onAllin(const Value& reply)
{
    return {.sit = readSeat(reply[2]), .bet = reply[3].toNumber(), .chips = reply[4].toNumber()};
}

std::optional<RAllinWar> onAllinWar(const Value& reply)
{
    if (!reply[2].isCollection())
        return std::nullopt;
    const auto readHand = [](Run run) {
        return RAllinWar::Hand{.sit = readSeat(run[0]),
                               .card1 = run[1].toText(),
                               .tip1 = run[2].toNumber(),
                               .card2 = run[3].toText(),
                               .tip2 = run[4].toNumber()};
    };
    return RAllinWar{readSeatRuns(reply[2], kFirstValue, kValuesPerHand, readHand)};
}

RFlop onFlop(const Value& reply)
{
    return {.card1 = reply[2].toText(),
            .tip1 = reply[3].toNumber(),
            .card2 = reply[4].toText(),
            .tip2 = reply[5].toNumber(),
            .card3 = reply[6].toText(),
            .tip3 = reply[7].toNumber()};
}

RStreet onStreet(const Value& reply)
{
    return {.card1 = reply[2].toText(), .tip1 = reply[3].toNumber()};
}

RRiver onRiver(const Value& reply)
{
    return {.card1 = reply[2].toText(), .tip1 = reply[3].toNumber()};
}

RMakePot onMakePot(const Value& reply)
{
    const int count = reply[2].toWhole();
    return {.numPots = count, .pots = readPots(reply, 3, count)};
}

std::optional<RWinners> onWinners(const Value& reply)
{
    const Value& showdown = reply[2];
    if (!showdown.isCollection())
        return std::nullopt;
    const auto readWinner = [](Run run) {
        return RWinners::Winner{.sit = readSeat(run[0]),
                                .chips = run[1].toNumber(),
                                .card1 = run[2].toText(),
                                .tip1 = run[3].toNumber(),
                                .card2 = run[4].toText(),
                                .tip2 = run[5].toNumber(),
                                .handString = run[6].toText().split(u':'),
                                .fee = run[7].toNumber()};
    };
    return RWinners{.pot = readPot(showdown[2], kMainPotNumber),
                    .winningHand = showdown[3].toText(),
                    .winningHands = readSeatRuns(showdown, 4, kValuesPerWinner, readWinner),
                    .curJackpot = reply[3].toNumber(),
                    .winJackpot = readSeatTexts(reply[4])};
}

RDefaultWinners onDefaultWinners(const Value& reply)
{
    return {.sit = readSeat(reply[2]),
            .chips = reply[3].toNumber(),
            .fee = reply[4].toNumber(),
            .pots = readPots(reply, 5)};
}

std::optional<RReplayCards> onReplayCards(const Value& reply)
{
    if (!reply[2].isCollection())
        return std::nullopt;
    const auto readCard = [](Run run) {
        return RReplayCards::Card{.card = run[0].toNumber(), .suit = run[1].toNumber()};
    };
    return RReplayCards{readRuns(reply[2], kFirstValue, 2, readCard)};
}

std::optional<RReplayHoles> onReplayHoles(const Value& reply)
{
    // Cards for no seat are no one's.
    const int seat = readSeat(reply[2]);
    if (seat == kNoSeat)
        return std::nullopt;
    return RReplayHoles{.sit = seat,
                        .card1 = reply[3].toNumber(),
                        .suit1 = reply[4].toNumber(),
                        .card2 = reply[5].toNumber(),
                        .suit2 = reply[6].toNumber()};
}

RReplayPots onReplayPots(const Value& reply)
{
    const int count = reply[2].toWhole();
    return {.numPots = count, .pots = readPots(reply, 3, count)};
}

RReplayPlayers onReplayPlayers(const Value& reply)
{
    return {readSeatRuns(reply, kFirstValue, 1, [](Run run) { return readSeat(run[0]); })};
}

} // namespace holdem::replies
