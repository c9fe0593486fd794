/*
 * Runs the navigation controller between a fake host and a fake view, which note calls as text,
 * such as "showGold(40)", for the tests to compare. The view comes into being when the controller
 * asks the host for it, so the tests send the user info before they click anything. What the
 * controller asks of the surrounding web page ends up in pageCalls, whether it went straight to a
 * page function or over the bridge connection.
 */
#include "poker/nav/NavController.h"

#include "support/ControllerTest.h"

namespace holdem {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct FakeNavView : NavView, CallLog {
    void initView(const NavModel& model, const NavOffers& offers) override
    {
        // Only these four values of the two arguments are noted; a change in the others would go
        // unnoticed here.
        note(__func__, model.nAchievements, offers.promotion, offers.approvedChips, offers.pendingChips);
    }
    void showChips(Amount chips) override { note(__func__, chips); }
    void showGold(Amount gold) override { note(__func__, gold); }
    void showGoldTip(Milliseconds span) override { note(__func__, span.count()); }
    void showAchievements(int earned) override { note(__func__, earned); }
    void showUnlockedAchievements(int count) override { note(__func__, count); }
    void showExperience(const Experience& xp) override { note(__func__, xp.total, xp.gain, xp.levelName); }
    void showNextUnlockLevel(int level) override { note(__func__, level); }
    void notifyTopnav(const TopnavEvent&) override { note(__func__); }
    void setSideNavShown(bool shown) override { note(__func__, shown); }
    void setSideNavInLobby(bool inLobby) override { note(__func__, inLobby); }
    void setItemCount(const QString& item, int count) override { note(__func__, item, count); }
    void setSidebarItemsDeselected(const QString& item) override { note(__func__, item); }
    void setMurmeloDeselected() override { note(__func__); }
    void notifySidenav(const SidenavEvents& event) override { note(__func__, event.panel); }
};

struct FakeNavHost : NavHost, CallLog {
    std::unique_ptr<NavView> createView() override
    {
        auto made = std::make_unique<FakeNavView>();
        // The caller owns the view. The host keeps a bare pointer for the tests, valid only as
        // long as the controller keeps the view alive.
        view = made.get();
        return made;
    }
    void onNavLoaded() override { note(__func__); }
    void closeAllPopups() override { note(__func__); }
    void requestGiftPrices(int category, const QString& qid, bool inLobby) override
    {
        note(__func__, category, qid, inLobby);
    }

    FakeNavView* view = nullptr;
};

struct NavTest : ControllerTest {
    NavTest()
    {
        // Ranks count from level 1, so level 2 is named Shark.
        host.aLevelRanks = {u"Fish"_s, u"Shark"_s};
        nav.startNavController();
        pgData.connectionNameOut = u"bridge"_s;
        // The prefix tells a call over the bridge from a direct one, and the first argument is the
        // name of the function wanted on the other side.
        pgData.connectionOut.addFunction(
            u"callFBJS"_s, [this](const auto& arguments) { pageCalls.append(u"bridge "_s + arguments[0].toText()); });
        for (const QString& name : {u"openNav"_s, u"QY.App.launch.openPopup"_s, u"QY.App.launch.closePopup"_s,
                                    u"show_pokerNotifs"_s, u"hide_pokerNotifs"_s})
            pgData.page.addFunction(name, [this, name](const auto&) { pageCalls.append(name); });
    }

    QStringList click(NVEvent event)
    {
        emit host.view->raised(event);
        // Hands over what has been noted and empties the list, so the next click is judged by its
        // own calls.
        return std::exchange(pageCalls, {});
    }

    FakeNavHost host;
    NavController nav{context, host};
    QStringList pageCalls;
};

TEST_F(NavTest, WhatArrivesBeforeTheUserInfoIsShownOnceTheViewIsBuilt)
{
    // Of these two achievements only ann's counts, hence the 1 in initView. The gold is kept for
    // the view, but the earlier 5 points are not added: the user info's 90 is shown with a gain of
    // 0.
    receive(RAchieved{.sQid = u"ann"_s});
    receive(RAchieved{.sQid = u"bob"_s});
    nav.onGoldUpdate({40});
    nav.onXPEarned({.xp = 5, .level = 1});
    host.newBuyerTestGroup = u"18706"_s;
    host.pendingChips = 500;

    // The next unlock after level 2 is 4, though 7 comes first in the list.
    nav.onGetUserInfo({.xp = 90, .level = 2, .unlocks = {7, 4}});
    // A second user info has no effect: neither another initView nor a total of 1 appears in the
    // calls.
    nav.onGetUserInfo({.xp = 1});
    EXPECT_THAT(host.view->takeCalls(), ElementsAre("initView(1, 2, none, 500)", "showExperience(90, 0, Shark)",
                                                    "showNextUnlockLevel(4)", "showGold(40)"));
    EXPECT_THAT(host.calls, ElementsAre("onNavLoaded()"));

    // The two gift ids become a count of 2. The empty alert after it must be accepted too, and
    // both together cause just the two calls below.
    receive(RAlert{.oJSON = Value::parseJson(R"({"levelUppedXP": {"giftIdsUnlocked": [4, 9]}})")});
    receive(RAlert{});
    EXPECT_THAT(host.view->calls, ElementsAre("setItemCount(Gift Shop, 2)", "showUnlockedAchievements(0)"));
}

TEST_F(NavTest, TheGiftShopOpensOnceAndOnlyWhenTheSideBarAskedForIt)
{
    QStringList popups;
    QObject::connect(&nav, &NavController::popupEvent, [&](const PopupEvent& event) { popups.append(event.type); });
    nav.onGetUserInfo({});
    nav.displayNav();
    EXPECT_EQ(host.view->parentNode(), &mainDisp);
    // Prices that nobody asked for open nothing.
    receive(RGiftPrices2{});
    EXPECT_THAT(popups, IsEmpty());

    click(NVEvent::SHOW_GIFT_SHOP);
    EXPECT_THAT(host.calls, Contains("requestGiftPrices(-1, ann, true)"));
    // The first reply after the click uses up the request, so the second reply, though of another
    // kind, opens no second menu.
    receive(RGiftPrices2{});
    nav.onGiftPrices3({});
    EXPECT_THAT(popups, ElementsAre("showDrinkMenu"));
}

TEST_F(NavTest, PagePanelsTakeTheWayThatTheSettingsName)
{
    nav.onGetUserInfo({});
    // Whichever panel opens, the other one is closed before it. That order is part of what
    // ElementsAre compares here and in the two clicks that follow.
    EXPECT_THAT(click(NVEvent::GET_CHIPS_CLICKED), ElementsAre("QY.App.launch.closePopup", "bridge openNav"));

    host.launchPopups = true;
    host.fbConnect = u"1"_s;
    EXPECT_THAT(click(NVEvent::SHOW_EARN_CHIPS), ElementsAre("bridge closeNav", "QY.App.launch.openPopup"));
    EXPECT_THAT(click(NVEvent::SHOW_BUDDIES), ElementsAre("QY.App.launch.closePopup", "openNav"));

    EXPECT_THAT(click(NVEvent::MURMELO_CLICKED), ElementsAre("show_pokerNotifs"));
    // The network changes between two clicks on the same item, so the second click both hides what
    // the first showed and has to go over the bridge.
    pgData.sn_id = SN_FACEBOOK;
    EXPECT_THAT(click(NVEvent::MURMELO_CLICKED), ElementsAre("bridge hide_pokerNotifs"));
}

} // namespace
} // namespace holdem
