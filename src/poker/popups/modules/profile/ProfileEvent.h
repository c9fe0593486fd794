#pragma once

#include "platform/scene/Node.h"
#include "poker/core/ProfilePanelTab.h"

namespace holdem {

/// What the viewer has asked for in the profile popup.
struct ProfileEvent {
    enum class Type {
        DISPLAY_TAB,   ///< `tab`
        ITEM_SELECTED, ///< `itemSelectedGiftId`
        ITEM_CANCELED,
        CASINO_SHOP_CLICK,
        SEND_CHIPS_CLICK,
        CLAIM_COLLECTION,         ///< `collectionId`
        TRADE_COLLECTION_ITEM,    ///< `itemId`, `wishlist`
        WISHLIST_COLLECTION_ITEM, ///< `itemId`
        SKIP,
    };

    Type type = Type::DISPLAY_TAB;
    ProfilePanelTab tab = ProfilePanelTab::ITEMS;
    int itemSelectedGiftId = -1; ///< -1 for none.
    double collectionId = 0;
    double itemId = 0;
    bool wishlist = false; ///< The friend has asked for the item.

    bool operator==(const ProfileEvent&) const = default;
};

/// The profile popup or a piece of it. An event that one raises is heard on every such node above it as well.
class ProfileNode : public Node {
    Q_OBJECT

signals:
    void raised(const holdem::ProfileEvent& event);

protected:
    void raise(const ProfileEvent& event)
    {
        for (Node* node = this; node; node = node->parentNode()) {
            if (auto* hearer = qobject_cast<ProfileNode*>(node))
                emit hearer->raised(event);
        }
    }

    void raiseOnClick(Node* control, const ProfileEvent& event)
    {
        connect(control, &Node::clicked, this, [this, event] { raise(event); });
    }
};

} // namespace holdem
