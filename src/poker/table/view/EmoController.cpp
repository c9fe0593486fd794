/*
 * Shows pictures at the table, at most one per key, where the key is a seat or the table itself.
 * Everything goes through place, which removes the picture under that key before adding the next,
 * and clearEmoFromSit is the way out for both replaced and timed-out ones.
 */
#include "poker/table/view/EmoController.h"

#include "platform/scene/Art.h"
#include "poker/catalog/EmoLibrary.h"
#include "poker/table/view/TableLayout.h"

namespace holdem {
namespace {

// Lies outside the seat indexes, so a picture for the whole table does not push out one that
// belongs to a seat.
constexpr int kTableKey = 99;
constexpr Milliseconds kEmoticonTime = 7s;
constexpr Milliseconds kAnimationTime = 20s;

} // namespace

EmoController::EmoController(Node& layer) : layer_(layer)
{
    layer_.setPointerEnabled(false);
}

EmoController::~EmoController()
{
    layer_.disposeChildren();
}

void EmoController::sendEmo2(int senderSeat, int receiverSeat, int id)
{
    show(receiverSeat, id, table_layout::kSeats[static_cast<size_t>(senderSeat)].emoticon, kEmoticonTime);
}

void EmoController::sendEmo(int id)
{
    show(kTableKey, id, {}, kAnimationTime);
}

void EmoController::placeEmo2(bool viewerHidesGifts, int seat, int id)
{
    // An id of -1 takes the picture away. An unknown id, or one that the viewer's gift filter
    // hides, leaves the present picture alone. Without a time the picture stays until it is
    // replaced or cleared.
    if (id == -1)
        clearEmoFromSit(seat);
    else if (const EmoItem* item = EmoLibrary::GetInst().GetEmo(id); item && !(viewerHidesGifts && item->mbUserFilter))
        show(seat, id, table_layout::kSeats[static_cast<size_t>(seat)].emoticon, std::nullopt);
}

void EmoController::setPhoneIcon(int seat)
{
    auto icon = std::make_unique<Art>(u"tableView/phone"_s);
    icon->setObjectName(u"PhoneIcon"_s);
    place(seat, std::move(icon), table_layout::kSeats[static_cast<size_t>(seat)].emoticon, std::nullopt);
}

void EmoController::clearEmoFromSit(int seat)
{
    // Taking the entry out also ends its timer when this function returns, so the timer of an old
    // picture cannot remove its successor.
    const auto shown = aEmos.extract(seat);
    if (!shown)
        return;
    Node* picture = shown.mapped().picture;
    if (dynamic_cast<ItemInst*>(picture))
        EmoLibrary::GetInst().ReleaseEmoClip(picture); // the catalogue may hand it to somebody else
    else
        picture->dispose();
}

void EmoController::show(int key, int id, QPointF spot, std::optional<Milliseconds> time)
{
    // If the library makes no clip, the picture already there stays.
    if (auto picture = EmoLibrary::GetInst().CreateEmoClip(Catalog::knIMAGE_SIZE_40x40, id))
        place(key, std::move(picture), spot, time);
}

void EmoController::place(int key, std::unique_ptr<Node> picture, QPointF spot, std::optional<Milliseconds> time)
{
    picture->setPos(spot);
    // Must come before the new entry is made, or it would remove the new picture instead of the
    // old.
    clearEmoFromSit(key);
    Shown& shown = aEmos[key];
    shown.picture = layer_.addChild(std::move(picture));
    if (time)
        shown.showTimer.startOnce(*time, [this, key] { clearEmoFromSit(key); });
}

} // namespace holdem
