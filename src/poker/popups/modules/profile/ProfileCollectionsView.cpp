/*
 * Fills the Collections tab with one row for each enabled catalogue record and writes a player's
 * holdings into the rows. Every call of setCollections throws the old rows away, builds either the
 * viewer's or a friend's kind of row, sets the counts and lastly locks rows by what the viewer has
 * claimed. collections_ holds the rows in both cases, while ownCollections_ is filled for the
 * viewer's own page alone, and later increments work on that second list. The rows belong to the
 * scroll pane's content, so both lists have to be emptied whenever that content is disposed.
 */
#include "poker/popups/modules/profile/ProfileCollectionsView.h"

#include "platform/controls/Button.h"
#include "platform/controls/ScrollPane.h"
#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"
#include "poker/popups/modules/profile/CollectionRow.h"
#include "poker/popups/modules/profile/ProfileLook.h"
#include "toolkit/Tooltip.h"

#include <algorithm>

namespace holdem {
namespace {

constexpr QRectF kPane{0, 34, 600, 326};
constexpr double kRowGap = 6;
constexpr double kLegendTop = 10;

/// Calls `visit(row, record)` for each record of a player's inventory and each row that it is about.
template <class Row, class Visit>
void forEachHolding(const Value& player, const std::vector<Row*>& rows, Visit visit)
{
    for (const Value& record : player["inventory"]["collection"].elements()) {
        // A record without loot is passed over whole, so lockRows does not see its timeLastClaimed
        // either.
        if (!record["loot"].isPresent())
            continue;
        // The search goes on after a match, so rows that share an id are all visited; a record
        // whose id has no row is ignored.
        for (Row* row : rows) {
            if (row->id() == record["id"].toNumber())
                visit(*row, record);
        }
    }
}

/// Calls `visit(row, itemId, loot)` for each loot entry of a player's inventory.
template <class Row, class Visit>
void forEachLoot(const Value& player, const std::vector<Row*>& rows, Visit visit)
{
    forEachHolding(player, rows, [&visit](Row& row, const Value& record) {
        for (const Value& loot : record["loot"].elements())
            visit(row, loot["id"].toNumber(), loot);
    });
}

// True when an item has a sender to name. All the fields must be there: a type of wonHand fails
// even with a sender, and a sender without a first name fails because setItemSharedFrom needs that
// name.
bool cameFromFriend(const Value& howReceived)
{
    return howReceived["type"].isPresent() && howReceived["type"].toText() != u"wonHand" &&
           howReceived["senderQid"].isPresent() && howReceived["senderFirstName"].isPresent();
}

} // namespace

ProfileCollectionsView::ProfileCollectionsView(bool firstTimeCollections) : explainUnasked_(firstTimeCollections)
{
    TextStyle link = theme::kStrong.colored(theme::kCall);
    link.underline = true;
    howItWorks_ = add<Text>(u"howItWorks"_s, u"How It Works"_s, link, QRectF(16, kLegendTop, 90, 16));
    howItWorks_->setHitArea(howItWorks_->bounds());
    // Lies in the same place as the How It Works link; setCollections shows exactly one of the
    // two.
    buddyInfo_ = add<Text>(u"buddyInfo"_s, u"Your friend has asked for the items that glow green."_s, profile::kNote,
                           QRectF(16, kLegendTop, 360, 16));
    // Kept in a member because a friend's page hides it, while the trade legend beside it stays in
    // both cases.
    wishlistButtonInfo_ = addLegend(u"wishlistButtonInfo"_s, u"ProfilePanel/wish"_s, u"Ask for item"_s, 290);
    addLegend(u"tradeButtonInfo"_s, u"ProfilePanel/trade"_s, u"Send to friend"_s, 400);
    raiseOnClick(add<Button>(u"skipButton"_s, u"Skip"_s, QRectF(528, 7, 60, 22)), {ProfileEvent::Type::SKIP});
    collectionsScrollPane_ = add<ScrollPane>(u"collectionsScrollPane"_s, kPane);
    collectionsScrollPane_->scrollBar().setSurface(Surface::Paper);

    const QString text = u"Collectibles can be found when you win hands (if you are lucky).  Find all 5 from a "
                         "collection and win the reward!\n\nSome collectibles are Special and can be found in your "
                         "friends' feeds - so keep a lookout!"_s;
    howItWorksToolTip_ = add<Tooltip>(u"howItWorksToolTip"_s, profile::tooltipWidthFor(text), text, u"How It Works"_s);
    howItWorksToolTip_->setPos(40, 40);
    howItWorksToolTip_->hide();
    connect(howItWorks_, &Node::pointerEntered, this, [this] { howItWorksToolTip_->show(); });
    // Leaving goes through hideHowItWorks, so that a running ten second timer ends together with
    // the tooltip.
    connect(howItWorks_, &Node::pointerLeft, this, &ProfileCollectionsView::hideHowItWorks);
}

// The icon is a child of the text, so hiding the returned node hides both. For x = 290 the text
// starts at 310 and the icon is placed at 298.
Node* ProfileCollectionsView::addLegend(const QString& name, const QString& icon, const QString& text, double x)
{
    auto* legend = add<Text>(name, text, profile::kNote);
    legend->setPos(x + 20, kLegendTop);
    auto* glyph = legend->add<Art>(u"icon"_s, icon);
    glyph->setColor(profile::kNote.color);
    glyph->setPos(-12, 8);
    return legend;
}

void ProfileCollectionsView::hideHowItWorks()
{
    howItWorksToolTip_->hide();
    howItWorksToolTipTimer_.stop();
}

void ProfileCollectionsView::setCollections(const Value& catalogue, const Value& ownData, const Value& friendData)
{
    const bool ofFriend = friendData.isPresent();
    buddyInfo_->setVisible(ofFriend);
    howItWorks_->setVisible(!ofFriend);
    wishlistButtonInfo_->setVisible(!ofFriend);
    // The exchange reads the flag and clears it in one step, so only the first filling opens the
    // tooltip unasked, whether it shows the viewer or a friend. The tooltip then closes after ten
    // seconds or when the pointer leaves the link.
    if (std::exchange(explainUnasked_, false)) {
        howItWorksToolTip_->show();
        howItWorksToolTipTimer_.startOnce(10s, [this] { hideHowItWorks(); });
    }

    Node& container = collectionsScrollPane_->content();
    // The lists hold plain pointers to the rows disposed here. Both are cleared at once, or
    // lockRows and incrementCollectionItemCount would follow pointers to rows that are gone.
    container.disposeChildren();
    collections_.clear();
    ownCollections_.clear();
    if (ofFriend)
        showFriend(catalogue, ownData, friendData);
    else
        showOwn(catalogue, ownData);
    // Needs the finished rows, and takes the viewer's data even on a friend's page: a lock depends
    // on what the viewer has claimed, not the friend.
    lockRows(ownData);

    // The height is measured before this shape joins the content, and the extra 40 lengthens the
    // content below the last row. The pane is refreshed after that, once everything is in place.
    container.add<Shape>(u"backing"_s, QRectF(0, 0, 10, container.bounds().height() + 40));
    collectionsScrollPane_->refresh();
    collectionsScrollPane_->setScrollPosition(0);
}

// Rows are stacked in catalogue order, the first at y = 6 and each next one a row's height plus 6
// further down. A disabled record gets no row and leaves no gap. The result keeps the exact row
// type for the caller, while collections_ gets the same rows for lockRows, which needs only their
// common base.
template <class Row>
std::vector<Row*> ProfileCollectionsView::addRows(const Value& catalogue)
{
    std::vector<Row*> rows;
    QPointF place(kRowGap, kRowGap);
    for (const Value& record : catalogue.elements()) {
        if (!record["enabled"].toFlag())
            continue;
        Row* row = collectionsScrollPane_->content().add<Row>(u"collection"_s + record["id"].toText(), record);
        row->setPos(place);
        place.ry() += CollectionRow::kRect.height() + kRowGap;
        rows.push_back(row);
        collections_.push_back(row);
    }
    return rows;
}

void ProfileCollectionsView::showOwn(const Value& catalogue, const Value& ownData)
{
    ownCollections_ = addRows<ProfileCollection>(catalogue);
    forEachLoot(ownData, ownCollections_, [](ProfileCollection& row, double itemId, const Value& loot) {
        // Without a cnt the row keeps the count it was made with; a cnt of 0 is present and is
        // written. The last argument tells whether any of the items are new.
        if (!loot["cnt"].isAbsent())
            row.setItemCount(itemId, loot["cnt"].toWhole(), loot["newCnt"].toNumber() > 0);
        if (const Value& howReceived = loot["howReceived"]; cameFromFriend(howReceived))
            row.setItemSharedFrom(itemId, howReceived["senderFirstName"].toText());
    });
}

void ProfileCollectionsView::showFriend(const Value& catalogue, const Value& ownData, const Value& friendData)
{
    using Row = ProfileCollectionFriend;
    const std::vector<Row*> rows = addRows<Row>(catalogue);
    // One loop serves both players, with the setter passed as a member pointer. If the friend
    // holds 3 of an item and the viewer 1, the same tile gets setItemCount with 3 and
    // setItemOwnCount with 1.
    const auto readCounts = [&rows](const Value& player, void (Row::*set)(double, int)) {
        forEachLoot(player, rows, [set](Row& row, double itemId, const Value& loot) {
            if (!loot["cnt"].isAbsent())
                (row.*set)(itemId, loot["cnt"].toWhole());
        });
    };
    readCounts(friendData, &Row::setItemCount);
    readCounts(ownData, &Row::setItemOwnCount);

    for (const Value& wish : friendData["wishlist"].elements()) {
        for (Row* row : rows) {
            // A wish names its collection and its item, so the row is found by the first and the
            // tile by the second.
            if (row->id() == wish["collectionId"].toNumber())
                row->setItemWishlist(wish["lootId"].toNumber(), true);
        }
    }
}

void ProfileCollectionsView::lockRows(const Value& ownData)
{
    // Gathers the claimed collections first, because a row may wait for one that comes later in
    // the list.
    QList<double> claimed;
    forEachHolding(ownData, collections_, [&claimed](const CollectionRow& row, const Value& record) {
        if (record["timeLastClaimed"].toNumber() > 0)
            claimed.append(row.id());
    });

    for (CollectionRow* row : collections_) {
        const double awaitedId = row->unlockedAfterCollectionID();
        // The negated test also takes NaN as no condition. A row that waits for collection 3 gets
        // past this line only while 3 is not among the claimed ones.
        if (!(awaitedId > 0) || claimed.contains(awaitedId))
            continue;
        const auto awaited = std::ranges::find(collections_, awaitedId, &CollectionRow::id);
        // The awaited collection may have no row here, for instance when its record is disabled;
        // the name is then left empty instead of reading past the end.
        const QString name = awaited == collections_.end() ? QString() : (*awaited)->label();
        row->setLocked(true, u"Complete the %1 collection to unlock."_s.arg(name));
    }
}

void ProfileCollectionsView::incrementCollectionItemCount(double itemId)
{
    for (ProfileCollection* row : ownCollections_) {
        // The tile holds the current count, so the new one is taken from there; a row without that
        // item returns null and is skipped. Adding 1.0 makes the sum a double, which cannot
        // overflow as an int would before toWhole converts it.
        if (const CollectionTile* item = row->getItem(itemId))
            row->setItemCount(itemId, toWhole(item->count() + 1.0), true);
    }
}

} // namespace holdem
