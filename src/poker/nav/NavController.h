#pragma once

#include "platform/core/Value.h"
#include "poker/core/ClientContext.h"
#include "poker/core/PopupEvent.h"
#include "poker/nav/NavHost.h"

namespace holdem {

struct Message;
struct RAchieved;
struct RAlert;
struct RGiftPrices2;

/// Drives a navigation bar: keeps it current from the server's messages, and turns its clicks into popups of the client
/// and of the hosting page. The client does not start one.
///
/// The view is built from the first `RGetUserInfo`. Until then, whatever would be shown only changes the state.
class NavController : public PopupEventSource {
    Q_OBJECT

public:
    NavController(const ClientContext& context, NavHost& host) : context_(context), host_(host) {}

    /// Fills the model, and asks the server for the viewer's gold and experience.
    void startNavController();
    /// Puts the view on top of the display.
    void displayNav();

    const NavModel& model() const { return model_; }
    Amount getChips() const { return model_.nChips; }
    /// Only in the public and the VIP mode.
    void updateChips();
    void updateCasinoGold();
    void showChipsGoldTooltip();

    // The side bar.
    void showSideNav() { tell(&NavView::setSideNavShown, true); }
    void hideSideNav() { tell(&NavView::setSideNavShown, false); }
    void showSideNavInLobbyMode() { showSideNavIn(true); }
    void showSideNavInTableMode() { showSideNavIn(false); }
    void updateSidenavItemCount(const QString& item, int count) { tell(&NavView::setItemCount, item, count); }
    void updateWaitingChallengesCount(int count) { updateSidenavItemCount(u"Challenge"_s, count); }
    void updateNewCollectionItemCount(int count) { updateSidenavItemCount(u"Profile"_s, count); }
    void setSidebarItemsSelected(const QString& name);
    void setSidebarItemsDeselected(const QString& name);

    // Its panels.
    void showBuddies();
    void displayGiftShop();
    void showGetChipsPanel(const QString& place);
    /// Opens the chips panel as the side bar does, whatever the place.
    void showGetGoldPanel(const QString& /*place*/) { onViewEvent(NVEvent::SHOW_GET_CHIPS); }
    void showChallengesPanel(int challenge);
    void openJSPopup(const QString& name, const Value& parameters) const;

    // For the host to call: the connection does not know these messages.
    void onGetUserInfo(const RGetUserInfo& info);
    void onXPEarned(const RXPEarned& earned);
    void onUserLevelledUp(const RUserLevelledUp& user);
    void onGoldUpdate(const RGoldUpdate& gold);
    void onGiftPrices3(const RGiftPrices3& prices);

signals:
    void viewInit();
    void closeClientPopups();
    void closePhpPopups();
    void showProfile(const holdem::ShowProfileEvent& event);
    void showChallenges(int challenge);

private:
    /// Calls an operation of the view, if there is one.
    template <class Operation, class... Arguments>
    void tell(Operation operation, const Arguments&... arguments)
    {
        if (view_)
            (view_->*operation)(arguments...);
    }

    void onProtocolMessage(const Message& message);
    void onAchieved(const RAchieved& achieved);
    void onAlert(const RAlert& alert);
    void onGiftPrices2(const RGiftPrices2& prices);
    void buildView();
    void showNextUnlock(const NextUnlocks& unlocks);
    void showSideNavIn(bool lobby);

    void onViewEvent(NVEvent event);
    void openPagePanel(const QString& name, const QString& key, const QString& value);
    void openProfile(ProfilePanelTab tab);
    void toggleMurmelo();
    void countHit(const QString& name) const;

    ClientContext context_;
    NavHost& host_;
    NavModel model_;
    NavView* view_ = nullptr;
    std::unique_ptr<NavView> undisplayedView_; ///< Owns the view until the display takes it.
    bool murmeloOpen_ = false;
    bool bIsInLobby_ = false;
    bool giftShopRequested_ = false;
};

} // namespace holdem
