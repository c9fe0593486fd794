#pragma once

// One collectible, as the viewer sees their own and as they see a friend's.

#include "platform/core/Value.h"
#include "platform/scene/Theme.h"
#include "poker/popups/modules/profile/HoverTips.h"
#include "poker/popups/modules/profile/ProfileEvent.h"

namespace holdem {

class Text;

/// Turns a picture into its grey silhouette.
inline constexpr Tint kGreyedOut{rgb(0xA1A1A1), 0.95};

/// What both kinds share: the picture with the holder's count on it, the name, a glow, and a button to send the item.
class CollectionTile : public ProfileNode {
public:
    double id() const { return id_; }
    int count() const { return count_; }
    void setCount(int count);
    void setLocked(bool locked);

protected:
    /// `record` has `id`, `name`, `flashUrl` and `shareOnlySeconds`. The derived constructor draws the first state.
    CollectionTile(const Value& record, double width, const QColor& glow);

    virtual void redraw();
    virtual bool canTrade() const = 0;
    virtual bool glows() const = 0;
    virtual ProfileEvent tradeEvent() const;
    /// The tooltip of the picture; its place is filled in.
    virtual HoverTips::Tip pictureTip() const = 0;

    /// Adds a button to the tile's foot, `column` places from the right.
    Node* addButton(const QString& name, const QString& icon, int column, const QString& tip, int tipWidth);
    bool isLocked() const { return locked_; }
    /// Special: found only in the feeds that friends share.
    bool isSharedOnly() const { return sharedOnly_; }

private:
    void addPicture(const QString& address, const QColor& glow);

    double id_;
    double width_;
    bool sharedOnly_;
    int count_ = 0;
    bool locked_ = false;
    HoverTips tips_{*this};
    Node* glowAnimation_ = nullptr;
    Node* picture_ = nullptr;
    Node* shader_ = nullptr;
    Text* countTextField_ = nullptr;
    Node* tradeButton_ = nullptr;
};

class ProfileCollectionItem : public CollectionTile {
public:
    explicit ProfileCollectionItem(const Value& record);

    /// Found recently.
    void setFound(bool found);
    void setSharedFrom(const QString& firstName) { senderFirstName_ = firstName; }

private:
    void redraw() override;
    bool canTrade() const override { return count() > 0; }
    bool glows() const override { return found_; }
    HoverTips::Tip pictureTip() const override;

    bool found_ = false;
    QString senderFirstName_;
    Node* wishlistButton_;
};

/// Its count is the friend's.
class ProfileCollectionItemFriend : public CollectionTile {
public:
    explicit ProfileCollectionItemFriend(const Value& record);

    void setOwnCount(int count);
    /// The friend has asked for the item.
    void setWishlist(bool wanted);

private:
    bool canTrade() const override { return ownCount_ > 0; }
    bool glows() const override { return wishlist_; }
    ProfileEvent tradeEvent() const override;
    HoverTips::Tip pictureTip() const override;

    int ownCount_ = 0;
    bool wishlist_ = false;
    Text* ownCountTextField_;
};

} // namespace holdem
