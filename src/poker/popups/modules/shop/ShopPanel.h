#pragma once

#include "platform/core/Timer.h"
#include "platform/scene/Node.h"
#include "poker/records/Langs.h"
#include "poker/records/PokerUser.h"

namespace holdem {

class Catalog;
class PokerButton;
class SafeImageLoader;
class ShopTab;
class ShopTile;
struct CatalogItem;

/// What the player has chosen to send.
struct ShopPurchase {
    QString sQid; ///< The player that the panel was opened for.
    int category = -1;
    int id = -1;
    QString name;
    bool bBuyForTable = false;
};

/// What the emoticon panel and the gift shop share: a tab of tiles for each category of a catalogue, one selection,
/// and send buttons that rest for a while after each use. Its roads fill, show and hide it.
class ShopPanel : public Node {
    Q_OBJECT

public:
    using Players = QList<std::shared_ptr<const PokerUser>>;

    enum class Mode {
        Buy,
        Select,  ///< The viewer picks which of the items that they were given stands at their seat.
        Display, ///< The viewer looks at another player's items.
    };

    /// `ids` are categories when buying. Otherwise they are items, and `senders` names who gave each.
    void populate(const QList<int>& ids, const Players& users, const QStringList& senders = {}, Mode mode = Mode::Buy);
    /// Refills the current tab from the catalogue; the selection keeps its value.
    void populate_current_tab();
    /// Hands every picture back to the catalogue, and takes the tiles and the selection away.
    void clear_all_tabs();
    void setPokerUsers(const Players& users) { users_ = users; }
    /// The address of the target player's picture; empty for none.
    void setIcon(const QString& address);

    virtual Catalog& catalog() const = 0;
    /// -1 without a tab, and outside `Mode::Buy`.
    int GetCurrentTabCategoryId() const;
    /// False for a filtered item, unless both the viewer and the target accept such items.
    bool isIdAllowed(int id) const;
    /// How many players at the table the item can go to.
    int getAllowedPlayers(int id) const;

    QString sQid; ///< The player that the item is for.
    QString sViewerQid;

signals:
    void buy(const holdem::ShopPurchase& purchase);
    void cancel();
    /// The tile's position, not the item's id.
    void displaySelected(int position);
    void displayNone();
    /// A header was clicked. `refreshCategory` follows.
    void dsgUpdate();
    void refreshCategory(int nCatIndex);
    void feedCheck();

protected:
    /// What tells one shop from the other.
    struct Face {
        QString sendLabel;
        QString tableLabel; ///< Empty for a shop that sells to one player at a time and shows no prices.
        QString emptyCategoryNotice;
        QString noItemsNotice;
        Milliseconds guardTime;
        bool showsTarget = false;
        double smallPictureRise = 0; ///< For small art that does not stand on its origin.
    };

    ShopPanel(const Langs& langs, Face face);

    /// Whether the player has asked not to get filtered items.
    virtual bool hidesItems(const PokerUser& player) const = 0;

private:
    void addButtons(const QString& cancelLabel);
    ShopTab& addTab(const QString& title, int category);
    void fillWithCategory(ShopTab& tab);
    void fillWithItems(ShopTab& tab, const QList<int>& ids, const QStringList& senders);
    QString offerText(const CatalogItem& item) const;
    void makeSelectable(ShopTile& tile);
    void riseUp(int index);
    void showTab(int index);
    void select(std::optional<int> id);
    void updateButtons();
    void onSend(bool forTable);
    void onCancel();
    ShopTab* currentTab() const;
    const PokerUser* findUser(const QString& qid) const;

    Face face_;
    Mode mode_ = Mode::Buy;
    Players users_;
    std::vector<ShopTab*> tabs_;
    int nCurrentTab = 0;
    std::optional<int> selected_;
    bool bShowNone = false;
    Timer guard_;

    Node* tabContainer_ = nullptr;
    PokerButton* wtBtn = nullptr; ///< Null without a `tableLabel`.
    PokerButton* buyBtn = nullptr;
    Node* target_ = nullptr;
    Node* offTableNote_ = nullptr;
    SafeImageLoader* icon_ = nullptr;
};

} // namespace holdem
