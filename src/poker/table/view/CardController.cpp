/*
 * Draws the hole cards, the board and the small card backs from what the table model holds. The
 * cards are made once, in the constructor, and then reused: a new hand only hides, moves and turns
 * them, while a back is created for each seat that gets cards and disposed of again. A repeating
 * timer drives the deal, one card a tick, through dealNextCard, dealCard and layDown. For a hand
 * already under way, replayDeal and showPlayerCards set up the seats without that timer.
 */
#include "poker/table/view/CardController.h"

#include "platform/core/Random.h"
#include "platform/scene/Art.h"
#include "platform/scene/Tween.h"
#include "poker/table/asset/Card.h"
#include "poker/table/view/TableLayout.h"

namespace holdem {
namespace {

using namespace table_layout;

constexpr Milliseconds kDealPeriod = 100ms;
constexpr double kHoleCardScale = 0.75;
constexpr double kCardBackScale = 0.4;
constexpr double kDimmed = 0.5;
constexpr double kFlopStagger = 0.25;
constexpr double kWinningRise = 10;
const Timing kGlide{.time = 0.33, .ease = Ease::OutSine};

} // namespace

CardController::CardController(const TableModel& model, Node& dummyCards, Node& cardCont)
    : model_(model), dummyCont_(dummyCards), cardCont_(cardCont)
{
    for (int seat = 0; seat < kSeatCount; ++seat) {
        for (const int which : {0, 1}) {
            holeCards_[seat][which] = cardCont.add<Card>(u"newcard%1%2"_s.arg(seat).arg(which));
            holeCards_[seat][which]->setScale(kHoleCardScale);
        }
    }
    for (int index = 0; index < TableModel::kBoardSize; ++index)
        board_[index] = cardCont.add<Card>(u"comcard%1"_s.arg(index));
    initCards();
}

CardController::~CardController()
{
    dummyCont_.disposeChildren();
    cardCont_.disposeChildren();
}

// Sends the reused cards back to their own places and restarts the deal count. It leaves the timer
// and the card backs alone; clearCards deals with those as well.
void CardController::initCards()
{
    for (int seat = 0; seat < kSeatCount; ++seat)
        clearPlayerCards(seat);
    for (int index = 0; index < TableModel::kBoardSize; ++index)
        board_[index]->clearCard(kBoard[index]);
    nDealCount_ = 0;
}

void CardController::clearCards()
{
    dealTimer_.stop();
    initCards();
    dummyCont_.disposeChildren();
    // The backs were just disposed of with their layer, so the pointers must go too. A stale one
    // would make dealDummyCard believe that the seat still has its back.
    dummyCards_ = {};
}

void CardController::clearCommCards(int index)
{
    if (toIndex(index, TableModel::kBoardSize))
        board_[index]->hide();
}

// The count has to be zero before the first tick, which initCards sees to. A back still lying at a
// seat stays there, since dealDummyCard adds none where one exists.
void CardController::dealHoleCards()
{
    initCards();
    dealTimer_.startRepeating(kDealPeriod, [this] { dealNextCard(); });
}

void CardController::dealNextCard()
{
    const qsizetype players = model_.aUsersInHand.size();
    // With nobody in the hand this is 0 >= 0, so the timer stops before the division below could
    // divide by zero.
    if (nDealCount_ >= 2 * players) {
        dealTimer_.stop();
        return;
    }
    // The count runs over two passes. With three players, counts 0 to 2 give each a first card
    // (which = 0), counts 3 to 5 a second (which = 1), and at 6 the timer stops.
    const int which = static_cast<int>(nDealCount_ / players);
    // The count moves on even if nobody can be served, so a player who left costs one tick and the
    // others keep their turn. value() yields an empty pointer when the deal order is shorter than
    // the hand.
    const TableModel::Player player = model_.aDealOrder.value(nDealCount_++ % players);

    // Since the deal began the player may have left or folded, and the viewer's cards may have been dropped.
    if (player && model_.getUserBySit(player->nSit) == player.get() && player->sStatusText != u"fold") {
        const auto& ownCard = which == 0 ? model_.holeCard1 : model_.holeCard2;
        if (!model_.isViewerSeat(player->nSit))
            dealCard(player->nSit, which, {});
        else if (ownCard)
            dealCard(player->nSit, which, *ownCard);
    }
    // Sent for a skipped turn too, so it marks the beat of the deal and not a card that was really
    // laid down.
    emit cardDealt();
}

void CardController::dealCard(int seat, int which, const CardData& value)
{
    // One back stands for the whole hand, so it comes with the first card and the second pass adds
    // nothing to it.
    if (which == 0)
        dealDummyCard(seat, true);
    Card& card = *holeCards_[seat][which];
    if (card.isVisible())
        return; // an all-in showed it before the deal came round
    layDown(card, seat);
    if (value.hasFace()) {
        card.init(value);
        card.flipCard();
    }
}

/// Only the viewer's hole cards are seen; a card back stands for anyone else's.
void CardController::layDown(Card& card, int seat)
{
    card.showBack();
    card.setOpacity(1);
    card.setVisible(model_.isViewerSeat(seat));
}

// The three cards start 0, 0.25 and 0.5 after one another. An index for which the model has no
// card yet is passed over, and the rest are still dealt.
void CardController::dealFlop()
{
    for (const int index : {0, 1, 2}) {
        if (!model_.board[index])
            continue;
        Card& card = *board_[index];
        card.init(*model_.board[index]);
        // The card is moved to the dealing spot first, so that its way to the board begins there
        // and not where the last hand left it.
        card.clearCard(kDealOrigin);
        card.flopCard(kBoard[index], kFlopStagger * index);
    }
}

void CardController::dealComCard(int index, bool instant)
{
    if (!toIndex(index, TableModel::kBoardSize) || !model_.board[index])
        return;
    Card& card = *board_[index];
    card.init(*model_.board[index]);
    if (instant) {
        card.placeAt(kBoard[index]);
        card.showFace();
        card.setOpacity(1);
        card.show();
    } else {
        card.clearCard(kDealOrigin);
        card.moveCard(kBoard[index]);
        card.flipCard();
    }
}

// Needs the viewer seated and both hole cards known; otherwise nothing changes. Dimming for a fold
// comes last because layDown sets full opacity.
void CardController::replayDeal()
{
    const PokerUser* own = model_.viewerUser();
    if (!own || !model_.holeCard1 || !model_.holeCard2)
        return;
    const int seat = own->nSit;
    dealDummyCard(seat, false);
    for (const int which : {0, 1}) {
        Card& card = *holeCards_[seat][which];
        layDown(card, seat);
        card.init(which == 0 ? *model_.holeCard1 : *model_.holeCard2);
        card.showFace();
    }
    if (own->sStatusText == u"fold")
        dimPlayerCards(seat);
}

void CardController::showPlayerCards(int seat)
{
    dealDummyCard(seat, false);
    for (Card* card : holeCards_[seat]) {
        // A card that already lies face up is left as it is, so calling this after a showdown does
        // not turn it over again.
        if (!card->isUp())
            layDown(*card, seat);
    }
}

void CardController::showWinningHand(const PokerUser& player)
{
    if (!player.holecard1 || !player.holecard2)
        return;
    for (const int which : {0, 1}) {
        Card& card = *holeCards_[player.nSit][which];
        card.init(which == 0 ? *player.holecard1 : *player.holecard2);
        // A card already face up gets its value but keeps its opacity, so one that was dimmed
        // stays dimmed.
        if (!card.isUp()) {
            card.setOpacity(1);
            card.show();
            card.flipCard();
        }
    }
}

void CardController::showWinningCards(const WinningCards& winning)
{
    // Tweens are left running: that keeps the cards of an earlier winner of the same pot lit.
    const auto dimAt = [](Card& card, QPointF place) {
        card.setPos(place);
        // A card at opacity 0 is not in play and must stay unseen; dimming it would bring it to
        // one half.
        if (card.opacity() > 0)
            card.setOpacity(kDimmed);
    };
    for (int seat = 0; seat < kSeatCount; ++seat) {
        for (const int which : {0, 1}) {
            Card& card = *holeCards_[seat][which];
            // Every hole card moves to the showdown place, so winning ones differ by their light
            // alone. On the board a winning card also rises by 10.
            dimAt(card, kSeats[seat].cards[which] + QPointF(kSeats[seat].showdownShift, -kShowdownRise));
            if (seat == winning.sit && winning.hole[which]) {
                card.show();
                tween(&card, {.alpha = 1}, kGlide);
            }
        }
    }
    for (int index = 0; index < TableModel::kBoardSize; ++index) {
        dimAt(*board_[index], kBoard[index]);
        if (winning.board[index]) {
            board_[index]->show();
            tween(board_[index], {.y = kBoard[index].y() - kWinningRise, .alpha = 1}, kGlide);
        }
    }
}

void CardController::foldPlayerCards(int seat)
{
    for (Card* card : holeCards_[seat])
        card->foldCard();
}

void CardController::dimPlayerCards(int seat)
{
    for (Card* card : holeCards_[seat])
        card->setOpacity(kDimmed);
}

void CardController::clearPlayerCards(int seat)
{
    for (const int which : {0, 1})
        holeCards_[seat][which]->clearCard(kSeats[seat].cards[which]);
}

void CardController::dealDummyCard(int seat, bool animate)
{
    if (dummyCards_[seat])
        return;
    Node* back = dummyCards_[seat] = dummyCont_.add<Art>(u"back%1"_s.arg(seat), u"tableView/cardBack"_s);
    back->setScale(kCardBackScale);
    // The back starts unseen and turned by 90 at the dealing spot, then glides to the seat while
    // it straightens and fades in. Without animation a default Timing replaces the 0.33 glide.
    back->setPos(kDealOrigin);
    back->setOpacity(0);
    back->setRotation(90);
    const QPointF spot = kSeats[seat].cardBack;
    tween(back, {.x = spot.x(), .y = spot.y(), .alpha = 1, .rotation = 0}, animate ? kGlide : Timing());
}

void CardController::foldDummyCard(int seat)
{
    // The slot is emptied before the flight, so the seat can get a new back while the old one is
    // still leaving. The lambda holds its own pointer and disposes of that old back alone.
    Node* back = std::exchange(dummyCards_[seat], nullptr);
    if (!back)
        return;
    Timing timing = kGlide;
    timing.onComplete = [back] { back->dispose(); };
    // The offset makes the final turn fall between -180 and 180, so folded backs leave in either
    // direction.
    tween(back,
          {.x = kDealOrigin.x(), .y = kDealOrigin.y(), .alpha = 0, .rotation = Random::current().below(361) - 180},
          timing);
}

} // namespace holdem
