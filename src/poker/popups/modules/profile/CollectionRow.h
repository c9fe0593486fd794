#pragma once

// One set of collectibles, as the viewer sees their own and as they see a friend's.
// An item id that a row does not hold changes nothing.

#include "poker/popups/modules/profile/CollectionTile.h"

namespace holdem {

class SafeImageLoader;

/// What both kinds share: the set's name, a tile for each enabled item, and the lock.
class CollectionRow : public ProfileNode {
public:
    static constexpr QRectF kRect{0, 0, 582, 142};

    double id() const { return id_; }
    const QString& label() const { return label_; }
    /// The collection whose reward must have been claimed first; there is none unless this is above 0.
    double unlockedAfterCollectionID() const { return unlockedAfter_; }

    /// Veils the row and says why. Trading and claiming stay possible.
    void setLocked(bool locked, const QString& text = {});

protected:
    /// `record` has `id`, `name`, `items` and `unlockedAfter`.
    explicit CollectionRow(const Value& record);

    template <class Tile>
    void addTiles(const Value& records, double left, double pitch)
    {
        for (const Value& record : records.elements()) {
            if (!record["enabled"].toFlag())
                continue;
            Tile* tile = add<Tile>(u"item"_s + record["id"].toText(), record);
            tile->setPos(left + pitch * static_cast<double>(items_.size()), 7);
            items_.push_back(tile);
        }
    }

    /// The first with that id, or null.
    CollectionTile* findTile(double itemId) const;
    const std::vector<CollectionTile*>& items() const { return items_; }

private:
    double id_;
    QString label_;
    double unlockedAfter_;
    std::vector<CollectionTile*> items_;
    Node* lockOverlay_;
    Text* lockTextField_ = nullptr;
};

/// It also shows the set's reward, which is a mystery until the set is complete and can then be claimed.
class ProfileCollection : public CollectionRow {
public:
    /// `record` also has `filledReward`, with `points`, `xp` and `giftURL`.
    explicit ProfileCollection(const Value& record);

    ProfileCollectionItem* getItem(double itemId) const
    {
        return static_cast<ProfileCollectionItem*>(findTile(itemId));
    }
    void setItemCount(double itemId, int count, bool found = false);
    void setItemSharedFrom(double itemId, const QString& firstName);

private:
    void addReward(const Value& reward);
    void renewClaim();

    HoverTips tips_{*this};
    SafeImageLoader* gift_ = nullptr;
    Node* mysteryGiftTextField_ = nullptr;
    Node* claimButton_ = nullptr;
};

class ProfileCollectionFriend : public CollectionRow {
public:
    explicit ProfileCollectionFriend(const Value& record);

    /// The friend's count.
    void setItemCount(double itemId, int count);
    void setItemOwnCount(double itemId, int count);
    void setItemWishlist(double itemId, bool wanted);

private:
    ProfileCollectionItemFriend* getItem(double itemId) const
    {
        return static_cast<ProfileCollectionItemFriend*>(findTile(itemId));
    }
};

} // namespace holdem
