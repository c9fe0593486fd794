#pragma once

#include "poker/popups/modules/profile/ProfileEvent.h"
#include "poker/records/CatalogEntries.h"

#include <QPointer>

namespace holdem {

class ProfilePanelGiftItem;
class SafeImageLoader;
class Text;

/// The profile's Items tab: the player's gifts, fifteen to a page, of which one or none is chosen to stand at the seat.
/// The choice outlives paging and a new list.
class ItemsView : public ProfileNode {
public:
    ItemsView();

    /// Lists those of the gifts that the catalogue knows, from the first page. `pic` is the viewer's picture.
    void setItems(const QList<HeldGift>& gifts, const QString& pic, int shownGiftID);
    /// Hands every gift picture back to the catalogue.
    void releaseGifts();

private:
    static constexpr int kNoGift = -1;

    struct Entry {
        int giftID = kNoGift;
        QString markup;
    };

    void addPaging();
    void addAnswers();
    void showPage(int page);
    void clearTiles();
    void addTile(const Entry& entry, int place);
    void select(ProfilePanelGiftItem* tile, int giftID);
    void loadPortrait();
    void showInSlot(int giftID);

    QList<Entry> entries_;
    int page_ = 1;
    QString pic_;
    int shownGiftID_ = kNoGift;
    std::optional<int> selectedGiftID_;
    QPointer<ProfilePanelGiftItem> selectedTile_;

    /// The pictures borrowed for tiles. Those of earlier pages wait in `pagedAway_`.
    std::vector<Node*> pool_;
    Node* pagedAway_;
    Node* itemsArea_;
    Node* portraits_;
    SafeImageLoader* portrait_ = nullptr; ///< The one that has arrived last.
    Node* slot_;
    Node* emptyChickletButton_;
    Node* buttonLeft_ = nullptr;
    Node* buttonRight_ = nullptr;
    Text* paginationLabel_ = nullptr;
};

} // namespace holdem
