#pragma once

#include "platform/core/Clock.h"
#include "platform/scene/Node.h"
#include "poker/nav/NavEvents.h"
#include "poker/nav/NavModel.h"

namespace holdem {

/// The offers that the bar advertises.
struct NavOffers {
    bool buyAndSend = false;
    bool chipsSale = false;
    int promotion = -1; ///< The variant; -1 for none.
    bool getChipsTooltip = false;

    // The viewer's purchases, each given only when it is above 0.
    std::optional<Amount> approvedChips;
    std::optional<Amount> cancelledChips;
    std::optional<Amount> pendingChips;
    std::optional<double> pendingDuration;
};

struct Experience {
    double total = 0;
    double gain = 0;
    int level = 0;
    QString levelName;
    double toNextLevel = 0;
};

/// A top bar and a side bar, as their controller sees them. The client ships none.
class NavView : public Node {
    Q_OBJECT

public:
    static constexpr QStringView kClassName = u"com.quarven.poker.nav.NavView";

    virtual void initView(const NavModel& model, const NavOffers& offers) = 0;

    // The top bar.
    virtual void showChips(Amount chips) = 0;
    virtual void showGold(Amount gold) = 0;
    virtual void showGoldTip(Milliseconds span) = 0;
    virtual void showAchievements(int earned) = 0;
    virtual void showUnlockedAchievements(int count) = 0;
    virtual void showExperience(const Experience& experience) = 0;
    virtual void showNextUnlockLevel(int level) = 0;
    virtual void notifyTopnav(const TopnavEvent& event) = 0;

    // The side bar.
    virtual void setSideNavShown(bool shown) = 0;
    virtual void setSideNavInLobby(bool inLobby) = 0;
    virtual void setItemCount(const QString& item, int count) = 0;
    virtual void setSidebarItemsDeselected(const QString& item) = 0;
    virtual void setMurmeloDeselected() = 0;
    virtual void notifySidenav(const SidenavEvents& event) = 0;

signals:
    void raised(holdem::NVEvent event);
};

} // namespace holdem
