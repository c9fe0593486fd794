#pragma once

// What a build that starts the navigation bar must add to the client: the client itself has none of it.

#include "poker/nav/NavView.h"

#include <memory>

namespace holdem {

/// The bar's part of the shared state, and the main controller's further operations.
class NavHost {
public:
    virtual ~NavHost() = default;

    /// The root of the navigation module.
    virtual std::unique_ptr<NavView> createView() = 0;
    /// The bar has its view: time to load the lobby.
    virtual void onNavLoaded() = 0;
    virtual void closeAllPopups() = 0;
    virtual void requestGiftPrices(int category, const QString& qid, bool inLobby) = 0;

    // The viewer's progress.
    int level = 0;
    double xp = 0;
    double xpToNextLevel = 0;
    Amount casinoGold = 0;
    QStringList aLevelRanks;
    int achievementsEarned = 0;
    int achievementsTotal = 0;
    int murmeloCount = 0;
    int newCollectionItems = 0;
    bool challengeStateKnown = false;

    // Offers.
    QString newBuyerTestGroup;
    int endOfMonthPromotion = 0; ///< 1 turns it on.
    bool buyAndSend = false;
    bool chipsSale = false;
    QString getChipsTooltip; ///< "1" turns it on.
    Amount approvedChips = 0;
    Amount cancelledChips = 0;
    Amount pendingChips = 0;
    double pendingDuration = 0;

    // The hosting page.
    bool launchPopups = false;
    QString fbConnect; ///< With "1" the page is called directly, not over the bridge.
};

// The server messages that only the bar reads. The host hands each to its handler in `NavController`.

struct RXPEarned {
    double xp = 0;
    double gain = 0;
    int level = 0;
    double xpToNextLevel = 0;
};

/// The levels at which the next gift and the next achievement are unlocked.
struct NextUnlocks {
    int nextGiftUnlock = 0;
    int nextAchievementUnlock = 0;
};

struct RGetUserInfo {
    double xp = 0;
    int level = 0;
    double xpToNextLevel = 0;
    NextUnlocks unlocks;
};

struct RUserLevelledUp {
    QString sQid;
    NextUnlocks unlocks;
};

struct RGoldUpdate {
    Amount amount = 0;
};

struct RGiftPrices3 {};

} // namespace holdem
