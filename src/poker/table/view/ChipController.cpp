/*
 * Keeps at most one bet stack per seat and one stack per pot, and sends short-lived chip flights
 * between them. A null slot means that no stack stands there, and the next bet or pot creates one.
 * In a round, bets are made or raised, then pushed to the middle while makePot changes the pots
 * after a delay, and at the end payoutChips sends them to the winners.
 */
#include "poker/table/view/ChipController.h"

#include "poker/table/asset/ChipFlight.h"
#include "poker/table/asset/ChipStack.h"
#include "poker/table/view/TableLayout.h"

namespace holdem {
namespace {

using namespace table_layout;

/// A pot changes only when the bets have reached it.
constexpr double kPotDelay = 1.5;
constexpr double kGatherDelay = 1;

} // namespace

ChipController::ChipController(Node& chipCont, Node& wonCont)
    : chipCont_(chipCont), wonCont_(wonCont), flights_(chipCont.add(u"flights"_s))
{
    flights_->setPointerEnabled(false);
}

ChipController::~ChipController()
{
    chipCont_.disposeChildren();
    wonCont_.disposeChildren();
}

void ChipController::makeChipsFromPlayer(int seat, Amount amount, bool instant)
{
    discard(bets_[seat]);
    auto* stack = bets_[seat] =
        chipCont_.addChild(std::make_unique<ChipStack>(amount, ChipStack::Kind::Bet, kSeats[seat].bet), 0);
    stack->setObjectName(u"bet%1"_s.arg(seat));
    if (instant)
        stack->standInstantly();
    else
        stack->pile(kSeats[seat].anchor);
}

void ChipController::updateChipsFromPlayer(int seat, Amount bet, const QString& action)
{
    ChipStack* stack = bets_[seat];
    // Without a stack, for instance after the last round was gathered, the whole bet is thrown in,
    // whatever the action says.
    if (!stack) {
        makeChipsFromPlayer(seat, bet);
        return;
    }
    const bool raised = action == u"raise";
    if (!raised && action != u"check" && action != u"call" && action != u"allin")
        return;
    // Only the difference flies. With 50 standing and a bet of 120, chips for 70 leave the seat
    // and the stack then becomes 120.
    if (const Amount added = bet - stack->stackVal(); added > 0)
        flights_->add<ChipFlury>(u"flurry"_s, added, kSeats[seat].anchor, kSeats[seat].bet);
    stack->updateChips(bet, raised ? 0.33 : 0.2);
}

void ChipController::pushChipStacksToPot()
{
    // The slots are emptied at once, so bets of the next round get stacks of their own while these
    // are still flying. The new name keeps them apart from those bets.
    for (ChipStack* stack : std::exchange(bets_, {})) {
        if (stack) {
            stack->setObjectName(u"gathered"_s);
            stack->chipsToPot(kGatheringPoint, kGatherDelay);
        }
    }
}

void ChipController::makePot(int id, Amount amount, bool instant)
{
    // An existing pot takes the new amount after the delay; `instant` matters only for a pot that
    // is being created.
    if (aPots_[id]) {
        aPots_[id]->updateChips(amount, kPotDelay);
        return;
    }
    aPots_[id] = chipCont_.add<ChipStack>(u"pot%1"_s.arg(id), amount, ChipStack::Kind::Pot, kPots[id]);
    if (instant)
        aPots_[id]->standInstantly();
    else
        aPots_[id]->stackUp(kPotDelay);
}

void ChipController::payoutChips(int seat, int pot, Amount amount)
{
    if (amount > 0)
        flights_->add<ChipFlury>(u"payout"_s, amount, kPots[pot], kSeats[seat].anchor, &wonCont_);
    // Side pots have to be paid before pot 0, since this removes every pot stack. The payout just
    // started goes on, because it belongs to flights_, and sharing pot 0 among several winners
    // works as the flight needs only the pot's position.
    if (pot == 0)
        clearChips();
}

void ChipController::sendChips(Amount amount, int fromSeat, int toSeat)
{
    flights_->add<ChipGift>(u"chipGift"_s, amount, kSeats[fromSeat].anchor, kSeats[toSeat].anchor);
}

void ChipController::dissolvePot(int id)
{
    // The slot is freed before the fade ends, so a pot made under this id meanwhile gets a new
    // stack.
    if (aPots_[id])
        std::exchange(aPots_[id], nullptr)->dissolveChips(kPotDelay);
}

void ChipController::clearAllUserChips()
{
    for (ChipStack*& stack : bets_)
        discard(stack);
}

void ChipController::clearChips()
{
    clearAllUserChips();
    for (ChipStack*& stack : aPots_)
        discard(stack);
}

} // namespace holdem
