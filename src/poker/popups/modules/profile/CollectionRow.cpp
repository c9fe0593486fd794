/*
 * Builds the rows of a profile's collections: a shared base with a title, a lock overlay and
 * lookup of tiles by id, and two kinds on top of it. The profile's own row adds a reward and a
 * claim button, and works out again whether the set is complete when an item count or the gift
 * picture changes. The friend's row has tiles alone and passes counts and wishes on to them.
 */
#include "poker/popups/modules/profile/CollectionRow.h"

#include "platform/controls/Button.h"
#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "poker/popups/modules/profile/ProfileLook.h"
#include "toolkit/SafeImageLoader.h"
#include "toolkit/format/AsDollars.h"

#include <algorithm>

namespace holdem {
namespace {

constexpr QRectF kGift{10, 42, 60, 60};
constexpr QPointF kStar{104, 68};
constexpr QRectF kClaimButton{10, 109, 122, 26};

// For centre (104, 68) and size 48 by 40 the top left corner is (80, 48).
QRectF centredOn(QPointF centre, QSizeF size)
{
    return {centre - QPointF(size.width(), size.height()) / 2, size};
}

// A part that is not above zero is left out, so a reward of 20 XP without points reads +20XP on
// one line. With neither part the text is empty, and addReward then draws no star.
QString rewardText(const Value& reward)
{
    QStringList lines;
    if (const Amount points = reward["points"].toNumber(); points > 0)
        lines.append(AsDollars::giveMe(points));
    if (reward["xp"].toNumber() > 0)
        lines.append(u"+%1XP"_s.arg(reward["xp"].toText()));
    return lines.join(u'\n');
}

} // namespace

CollectionRow::CollectionRow(const Value& record)
    : id_(record["id"].toNumber()), label_(record["name"].toText()), unlockedAfter_(record["unlockedAfter"].toNumber()),
      lockOverlay_(add<Shape>(u"lockOverlay"_s, kRect, rgb(0x17212B, 0.45), theme::kControlRadius))
{
    add<Shape>(u"background"_s, kRect, profile::kCard, theme::kControlRadius, QPen(profile::kLine));
    add<Text>(u"labelTextField"_s, label_, profile::kHeading, QRectF(10, 4, 400, 20));

    constexpr QRectF kLockLine(0, 75, kRect.width(), 20);
    lockOverlay_->add<Shape>(u"band"_s, kLockLine.adjusted(0, -11, 0, 11), theme::kPanel);
    lockTextField_ = lockOverlay_->add<Text>(u"lockTextField"_s, QString(), theme::kBody.sized(14).centered(),
                                             kLockLine, Text::Overflow::Shrink);
    lockOverlay_->setPointerEnabled(false);
    lockOverlay_->hide();
}

void CollectionRow::setLocked(bool locked, const QString& text)
{
    lockTextField_->setText(text);
    lockOverlay_->setVisible(locked);
    // The overlay is created before the background and the tiles, so it must be raised to cover
    // them.
    lockOverlay_->bringToFront();
    for (CollectionTile* item : items_)
        item->setLocked(locked);
}

// Gives null for an id that has no tile in this row.
CollectionTile* CollectionRow::findTile(double itemId) const
{
    const auto found = std::ranges::find(items_, itemId, &CollectionTile::id);
    return found == items_.end() ? nullptr : *found;
}

ProfileCollection::ProfileCollection(const Value& record) : CollectionRow(record)
{
    addReward(record["filledReward"]);

    auto* claim = add<HintedButton>(u"claimButton"_s, u"Claim"_s, kClaimButton, ButtonKind::Gold);
    claimButton_ = claim->button;
    raiseOnClick(claimButton_, {.type = ProfileEvent::Type::CLAIM_COLLECTION, .collectionId = id()});
    tips_.attach(claim, [] {
        return HoverTips::Tip{u"Exchange one complete set to claim reward."_s, 210, {kClaimButton.center().x(), 82}};
    });

    addTiles<ProfileCollectionItem>(record["items"], 140, 88);
    // Comes last because it reads the tiles and changes the button, the gift and its text, which
    // must all exist by then.
    renewClaim();
}

void ProfileCollection::addReward(const Value& reward)
{
    gift_ = profile::addPicture(*this, u"gift"_s, reward["giftURL"].toText());
    gift_->setPos(kGift.topLeft());
    gift_->setCornerRadius(theme::kCardRadius);
    connect(gift_, &SafeImageLoader::complete, this, [this] {
        // The box size is applied once the picture has loaded. The claim state is renewed as well,
        // since the text over the gift depends on there being an image.
        gift_->setSize(kGift.size());
        renewClaim();
    });
    mysteryGiftTextField_ = add<Text>(u"mysteryGiftTextField"_s, u"Mystery\nGift"_s, profile::kInk.sized(13).centered(),
                                      centredOn(kGift.center(), {70, 42}));

    const QString text = rewardText(reward);
    if (text.isEmpty())
        return;
    add<Art>(u"star"_s, u"ProfilePanel/star"_s)->setPos(kStar);
    add<Text>(u"rewardTextField"_s, text, profile::kHeading.colored(theme::kOnGold).centered(),
              centredOn(kStar, {48, 40}), Text::Overflow::Shrink);
}

// An unknown id changes no tile.
void ProfileCollection::setItemCount(double itemId, int count, bool found)
{
    if (ProfileCollectionItem* item = getItem(itemId)) {
        item->setCount(count);
        item->setFound(found);
    }
    renewClaim();
}

void ProfileCollection::setItemSharedFrom(double itemId, const QString& firstName)
{
    if (ProfileCollectionItem* item = getItem(itemId))
        item->setSharedFrom(firstName);
}

void ProfileCollection::renewClaim()
{
    // One of each item is enough: counts of 3, 1 and 1 are complete, 5, 1 and 0 are not. A row
    // without tiles counts as complete.
    const bool complete = std::ranges::all_of(items(), [](const CollectionTile* item) { return item->count() > 0; });
    claimButton_->setEnabled(complete);
    gift_->setTint(complete ? Tint{} : kGreyedOut);
    // The text lies over the greyed gift, so it waits until there is an image and goes away once
    // the set is complete.
    mysteryGiftTextField_->setVisible(!complete && !gift_->image().isNull());
}

ProfileCollectionFriend::ProfileCollectionFriend(const Value& record) : CollectionRow(record)
{
    addTiles<ProfileCollectionItemFriend>(record["items"], 6, 114);
}

void ProfileCollectionFriend::setItemCount(double itemId, int count)
{
    if (ProfileCollectionItemFriend* item = getItem(itemId))
        item->setCount(count);
}

// Kept apart from setItemCount: a friend's tile takes two counts, and setting one leaves the other
// alone.
void ProfileCollectionFriend::setItemOwnCount(double itemId, int count)
{
    if (ProfileCollectionItemFriend* item = getItem(itemId))
        item->setOwnCount(count);
}

void ProfileCollectionFriend::setItemWishlist(double itemId, bool wanted)
{
    if (ProfileCollectionItemFriend* item = getItem(itemId))
        item->setWishlist(wanted);
}

} // namespace holdem
