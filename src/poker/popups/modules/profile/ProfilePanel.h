#pragma once

#include "platform/core/Value.h"
#include "platform/net/Http.h"
#include "poker/popups/PopupStyleBox.h"
#include "poker/popups/modules/profile/ProfileEvent.h"
#include "poker/records/CatalogEntries.h"

namespace holdem {

class AchievementsView;
class Clip;
class CountIndicator;
class ItemsView;
class ProfileCollectionsView;

/// The profile popup: one player's items, overview, achievements or collections, one view at a time.
///
/// Every tab begins with the loading view. The overview and the achievements then come from two web pages; the items
/// and the collections are handed in. A page that fails, or that is no longer the one wanted, changes nothing.
class ProfilePanel : public ProfileNode {
public:
    static constexpr QStringView kClassName = u"com.quarven.poker.popups.modules.ProfilePanel";

    explicit ProfilePanel(const PopupStyleBox& styles);

    /// Lays out the tabs that are not hidden.
    void initialize(const QList<ProfilePanelTab>& hiddenTabs = {});
    void displayTabFromIndex(ProfilePanelTab tab);

    /// Displays them, whichever tab is selected.
    void showItems(const QList<HeldGift>& gifts);
    /// Displays them if their tab is selected. See `ProfileCollectionsView` for the records.
    void setCollections(const Value& catalogue, const Value& ownData, const Value& friendData = {});
    void setNewCollectionItemCount(int count);
    void incrementCollectionItemCount(double itemId);

    // Set these before displaying a tab.
    QString qid;
    QString playerName;
    QString rootURL; ///< The base address of the pages.
    QString fbSig;   ///< Follows the qid in the profile page's address, as it is.
    QString pic;     ///< The picture in the Items tab.
    int shownGiftID = -1;
    bool isOwnProfile = false;
    bool isFriend = false;
    bool isNonFacebook = false; ///< Closes the collections, even the viewer's own.
    bool firstTimeCollections = false;
    bool hasViewedOwnCollectionsTab = false;

private:
    void addTab(const QString& name, const TextStyle& style);
    void selectTab(ProfilePanelTab tab);
    template <class View, class... Arguments>
    View* addView(const QString& name, Arguments&&... arguments);
    void display(Node* view);
    /// Displays a view that is made anew each time, and ends the previous one of that sort.
    void displayOnce(Node* view);

    void requestPage(const QString& address, void (ProfilePanel::*show)(const Value&));
    void showOverview(const Value& userData);
    void showAchievements(const Value& answer);
    void refuseCollections();

    Node* contentArea_ = nullptr;
    std::vector<Clip*> tabs_; ///< By `ProfilePanelTab`; there may be fewer.
    ProfilePanelTab selectedTab_ = ProfilePanelTab::ITEMS;
    CountIndicator* newItems_ = nullptr;
    HttpCall page_;

    Node* displayed_ = nullptr;
    Node* loadingView_ = nullptr;
    Node* onceView_ = nullptr;
    ItemsView* itemsView_ = nullptr;
    AchievementsView* achievementsView_ = nullptr;
    ProfileCollectionsView* collectionsView_ = nullptr;
};

} // namespace holdem
