#include "poker/table/view/EmoController.h"

#include "poker/catalog/EmoLibrary.h"
#include "poker/table/view/TableLayout.h"

namespace holdem {
namespace {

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
    if (id == -1)
        clearEmoFromSit(seat);
    else if (const EmoItem* item = EmoLibrary::GetInst().GetEmo(id); item && !(viewerHidesGifts && item->mbUserFilter))
        show(seat, id, table_layout::kSeats[static_cast<size_t>(seat)].emoticon, std::nullopt);
}

void EmoController::clearEmoFromSit(int seat)
{
    if (const auto shown = aEmos.extract(seat))
        EmoLibrary::GetInst().ReleaseEmoClip(shown.mapped().picture);
}

void EmoController::show(int key, int id, QPointF spot, std::optional<Milliseconds> time)
{
    auto picture = EmoLibrary::GetInst().CreateEmoClip(Catalog::knIMAGE_SIZE_40x40, id);
    if (!picture)
        return;
    picture->setPos(spot);
    clearEmoFromSit(key);
    Shown& shown = aEmos[key];
    shown.picture = layer_.addChild(std::move(picture));
    if (time)
        shown.showTimer.startOnce(*time, [this, key] { clearEmoFromSit(key); });
}

} // namespace holdem
