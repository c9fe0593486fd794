#pragma once

#include "platform/core/Timer.h"
#include "platform/core/Value.h"
#include "poker/popups/modules/profile/ProfileEvent.h"

namespace holdem {

class CollectionRow;
class ProfileCollection;
class ScrollPane;

/// The profile's Collections tab: the sets of collectibles, one to a row, with what the viewer or a friend holds of
/// them. A set may be locked until the viewer has claimed the reward of another.
class ProfileCollectionsView : public ProfileNode {
public:
    /// With `firstTimeCollections` the first filling explains the collections unasked.
    explicit ProfileCollectionsView(bool firstTimeCollections = false);

    /// Rebuilds the tab; with `friendData` it shows the friend's collections.
    ///
    /// `catalogue` lists the records of `CollectionRow`, each with `enabled`. A player's record has
    /// `inventory.collection`, a list of {`id`, `timeLastClaimed`, `loot`: a list of {`id`, `cnt`, `newCnt`,
    /// `howReceived`}}, and a friend's also `wishlist`, a list of {`collectionId`, `lootId`}.
    void setCollections(const Value& catalogue, const Value& ownData, const Value& friendData = {});
    /// The viewer has found one more. Does nothing while a friend's collections show.
    void incrementCollectionItemCount(double itemId);

private:
    Node* addLegend(const QString& name, const QString& icon, const QString& text, double x);
    template <class Row>
    std::vector<Row*> addRows(const Value& catalogue);
    void showOwn(const Value& catalogue, const Value& ownData);
    void showFriend(const Value& catalogue, const Value& ownData, const Value& friendData);
    void lockRows(const Value& ownData);
    void hideHowItWorks();

    bool explainUnasked_;
    std::vector<CollectionRow*> collections_;
    std::vector<ProfileCollection*> ownCollections_;
    Node* howItWorks_ = nullptr;
    Node* buddyInfo_ = nullptr;
    Node* wishlistButtonInfo_ = nullptr;
    ScrollPane* collectionsScrollPane_ = nullptr;
    Node* howItWorksToolTip_ = nullptr;
    Timer howItWorksToolTipTimer_;
};

} // namespace holdem
