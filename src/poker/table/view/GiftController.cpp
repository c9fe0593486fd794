/*
 * Keeps the icons beside the seats in two multimaps keyed by seat: aGifts for those that stand and
 * flying_ for gifts on their way. A sent gift enters flying_, and its map node moves to aGifts
 * when the flight's tween completes, after the standing icons there are released. Clearing a seat
 * empties it in both maps. Icons that are GiftItemInst go back to GiftLibrary, while plain ones
 * are disposed.
 */
#include "poker/table/view/GiftController.h"

#include "platform/scene/Art.h"
#include "platform/scene/Tween.h"
#include "poker/catalog/GiftLibrary.h"
#include "poker/table/view/TableLayout.h"

namespace holdem {
namespace {

constexpr int kNoGift = -1;

const table_layout::SeatPlaces& placesOf(int seat)
{
    return table_layout::kSeats[static_cast<size_t>(seat)];
}

std::unique_ptr<Node> makeIcon(const QString& name, const QString& art)
{
    auto icon = std::make_unique<Art>(art);
    icon->setObjectName(name);
    return icon;
}

} // namespace

GiftController::~GiftController()
{
    layer_.disposeChildren();
}

void GiftController::setPhoneIcon(int seat)
{
    Node* icon = addIcon(makeIcon(u"PhoneIcon"_s, u"tableView/phone"_s), seat);
    connect(icon, &Node::clicked, this, &GiftController::iphonePressed);
    aGifts.emplace(seat, icon);
}

void GiftController::sendGift2(int senderSeat, int receiverSeat, int giftId)
{
    auto picture = GiftLibrary::GetInst().CreateGiftClip(Catalog::knIMAGE_SIZE_40x40, giftId);
    if (!picture)
        return;
    Node* gift = addGift(std::move(picture), receiverSeat);
    // addGift has put the gift at the receiver's spot, so it is moved to the sender before the
    // tween starts.
    gift->setPos(placesOf(senderSeat).anchor);
    // The iterator stays valid while other gifts land. Whatever erases this entry must also end
    // the tween, or land would use a dead iterator.
    const auto land = [this, flight = flying_.emplace(receiverSeat, gift)] {
        release(aGifts, flight->first);
        aGifts.insert(flying_.extract(flight));
    };
    const QPointF spot = placesOf(receiverSeat).gift;
    tween(gift, {.x = spot.x(), .y = spot.y()}, {.time = 0.75, .ease = Ease::OutSine, .onComplete = land});
}

void GiftController::placeGift2(bool viewerHidesGifts, int seat, int giftId)
{
    std::unique_ptr<Node> icon;
    GiftLibrary& gifts = GiftLibrary::GetInst();
    if (giftId == kNoGift)
        icon = makeIcon(u"EmptyGiftIcon"_s, u"tableView/emptyGift"_s);
    else if (const GiftItem* gift = gifts.GetGift(giftId); gift && !(viewerHidesGifts && gift->mbUserFilter))
        icon = gifts.CreateGiftClip(Catalog::knIMAGE_SIZE_40x40, giftId);
    // An unknown or hidden gift leaves the seat's present icon standing, because clearing comes
    // after this test.
    if (!icon)
        return;
    clearGiftFromSit(seat);
    aGifts.emplace(seat, addGift(std::move(icon), seat));
}

void GiftController::clearGiftFromSit(int seat)
{
    release(flying_, seat);
    release(aGifts, seat);
}

Node* GiftController::addIcon(std::unique_ptr<Node> icon, int seat)
{
    icon->setPos(placesOf(seat).gift);
    icon->setHandCursor(true);
    return layer_.addChild(std::move(icon));
}

Node* GiftController::addGift(std::unique_ptr<Node> icon, int seat)
{
    connect(icon.get(), &Node::clicked, this, [this, seat] { emit giftPressed(seat); });
    return addIcon(std::move(icon), seat);
}

void GiftController::release(Icons& icons, int seat)
{
    // Each extract takes one entry, so with two gifts flying to seat 3 the loop body runs twice.
    while (const auto entry = icons.extract(seat)) {
        Node* icon = entry.mapped();
        if (!dynamic_cast<GiftItemInst*>(icon)) {
            icon->dispose();
            continue;
        }
        // The catalogue hands it to somebody else.
        stopTweens(icon);
        // Otherwise a click at the clip's next place would still emit giftPressed with the old
        // seat.
        icon->disconnect(this);
        GiftLibrary::GetInst().ReleaseGiftClip(icon);
    }
}

} // namespace holdem
