/*
 * Runs the navigation bars: it keeps their model, passes server news to the view and turns the
 * view's events into panels, page calls and signals. `startNavController` fills the model and asks
 * for the user's data; `onGetUserInfo` then builds the view, and `displayNav` puts it on the
 * screen. Until that last step the controller owns the view. Values are stored in the model or the
 * host before the view is told, so a view built later starts with them.
 */
#include "poker/nav/NavController.h"

#include "poker/core/PokerControl.h"
#include "poker/core/PokerGlobalData.h"
#include "poker/protocol/Message.h"
#include "poker/protocol/PokerConnectionManager.h"
#include "poker/protocol/Request.h"

#include <algorithm>

namespace holdem {
namespace {

const QString kGiftShopItem = u"Gift Shop"_s;

NavOffers offersOf(const NavHost& host)
{
    // The end-of-month promotion takes precedence with 4. Otherwise the test group decides:
    // "18706" gives 2, and a group not listed gives -1.
    static const QHash<QString, int> variants{{u"18703"_s, 3}, {u"18704"_s, 3}, {u"18705"_s, 3},
                                              {u"18709"_s, 3}, {u"18706"_s, 2}, {u"18707"_s, 1}};
    // Zero and negative amounts become "no value", so the view can tell them from a real one.
    const auto ifAny = [](double value) { return value > 0 ? std::optional(value) : std::nullopt; };
    return {.buyAndSend = host.buyAndSend,
            .chipsSale = host.chipsSale,
            .promotion = host.endOfMonthPromotion == 1 ? 4 : variants.value(host.newBuyerTestGroup, -1),
            .getChipsTooltip = host.getChipsTooltip == u"1",
            .approvedChips = ifAny(host.approvedChips),
            .cancelledChips = ifAny(host.cancelledChips),
            .pendingChips = ifAny(host.pendingChips),
            .pendingDuration = ifAny(host.pendingDuration)};
}

} // namespace

void NavController::startNavController()
{
    // Replaces the whole model, so fields not named here, such as the casino gold, return to their
    // defaults.
    model_ = {.nChips = context_.pgData.points,
              .nAchievements = host_.achievementsEarned,
              .nAchievementsTotal = host_.achievementsTotal,
              .nMurmelo = host_.murmeloCount,
              .aLevelRanks = host_.aLevelRanks,
              .sPicURL = context_.pgData.pic_url};
    context_.pcmConnect.sendMessage(SGetUserInfo{{u"casino_gold"_s, u"xp"_s}});
    // The unique connection keeps a second start from handling each message twice.
    connect(&context_.pcmConnect, &PokerConnectionManager::onMessage, this, &NavController::onProtocolMessage,
            Qt::UniqueConnection);
}

void NavController::displayNav()
{
    // Hands the view over to the display once. Later calls find the pointer empty and only bring
    // the view forward and refresh it.
    if (undisplayedView_)
        context_.mainDisp.addChild(std::move(undisplayedView_));
    tell(&NavView::bringToFront);
    showSideNavInLobbyMode();
    updateChips();
}

void NavController::updateChips()
{
    // In the other modes the last count stays, in the model as well as on the screen.
    const DisplayMode mode = context_.pgData.dispMode;
    if (mode != DisplayMode::Challenge && mode != DisplayMode::Vip)
        return;
    model_.nChips = context_.pgData.points;
    tell(&NavView::showChips, model_.nChips);
}

void NavController::updateCasinoGold()
{
    model_.nCasinoGold = host_.casinoGold;
    tell(&NavView::showGold, model_.nCasinoGold);
}

void NavController::showChipsGoldTooltip()
{
    tell(&NavView::showGoldTip, 5s);
}

// The side bar and its panels.

void NavController::showSideNavIn(bool lobby)
{
    // Kept because `displayGiftShop` sends it along with its request for prices.
    bIsInLobby_ = lobby;
    tell(&NavView::setSideNavInLobby, lobby);
    showSideNav();
}

void NavController::setSidebarItemsSelected(const QString& name)
{
    tell(&NavView::notifySidenav, SidenavEvents{SidenavEvents::PANEL_SELECTED, name});
}

void NavController::setSidebarItemsDeselected(const QString& name)
{
    // Murmelo has its own open state, which must be cleared here too. Otherwise the next click on
    // it would ask the page to hide a panel that is already closed.
    if (name == u"murmelo") {
        murmeloOpen_ = false;
        tell(&NavView::setMurmeloDeselected);
    } else {
        tell(&NavView::setSidebarItemsDeselected, name);
    }
}

void NavController::showBuddies()
{
    setSidebarItemsSelected(u"buddies"_s);
    // Takes the same path as a click, so the hit is counted as well.
    onViewEvent(NVEvent::SHOW_BUDDIES);
}

void NavController::displayGiftShop()
{
    // The shop does not open here. The flag, set before the request, tells `onGiftPrices2` to open
    // it when the prices arrive.
    giftShopRequested_ = true;
    host_.closeAllPopups();
    host_.requestGiftPrices(-1, context_.pgData.qid, bIsInLobby_);
    setSidebarItemsSelected(u"giftshop"_s);
    updateSidenavItemCount(kGiftShopItem, 0);
}

void NavController::showGetChipsPanel(const QString& place)
{
    setSidebarItemsSelected(u"getchips"_s);
    openPagePanel(u"getchips"_s, u"loc"_s, place);
}

void NavController::showChallengesPanel(int challenge)
{
    // The item is highlighted only once the challenge state is known, but the panel is requested
    // either way.
    if (host_.challengeStateKnown)
        setSidebarItemsSelected(u"challenge"_s);
    emit showChallenges(challenge);
}

void NavController::openJSPopup(const QString& name, const Value& parameters) const
{
    const PokerGlobalData& pgData = context_.pgData;
    // Two routes. With launch popups on, everything except buddies goes to the page's launcher,
    // and nothing happens if the page is unavailable. Otherwise any launcher popup is closed first
    // and `openNav` is called, directly when `fbConnect` is "1" and through `callFBJS` when it is
    // not.
    if (host_.launchPopups && name != u"buddies") {
        if (!pgData.page.isAvailable())
            return;
        pgData.callFBJS(u"closeNav"_s);
        pgData.page.call(u"QY.App.launch.openPopup"_s, {name, parameters});
        return;
    }

    pgData.page.call(u"QY.App.launch.closePopup"_s);
    if (host_.fbConnect == u"1")
        pgData.page.call(u"openNav"_s, {name, parameters});
    else
        pgData.callFBJS(u"openNav"_s, {name, parameters});
}

// The server's messages.

void NavController::onProtocolMessage(const Message& message)
{
    // Only messages for these three handlers are delivered from this connection.
    message.deliver(this, &NavController::onAchieved, &NavController::onAlert, &NavController::onGiftPrices2);
}

void NavController::onAchieved(const RAchieved& achieved)
{
    // Other players' achievements are ignored. The count goes up before it is passed on, so the
    // view gets the new total.
    if (achieved.sQid == context_.pgData.qid)
        tell(&NavView::showAchievements, ++model_.nAchievements);
}

void NavController::onAlert(const RAlert& alert)
{
    const Value& levelUp = alert.oJSON["levelUppedXP"];
    // Alerts about anything but a new level end here.
    if (!levelUp.isPresent())
        return;
    // The item shows how many gifts the level unlocked, until `displayGiftShop` sets it back to 0.
    updateSidenavItemCount(kGiftShopItem, static_cast<int>(levelUp["giftIdsUnlocked"].size()));
    tell(&NavView::showUnlockedAchievements, static_cast<int>(levelUp["achieveUnlocks"].size()));
}

void NavController::onGiftPrices2(const RGiftPrices2& /*prices*/)
{
    // Prices that nobody asked to see open nothing, and one request opens the shop once.
    if (std::exchange(giftShopRequested_, false))
        emit popupEvent({u"showDrinkMenu"_s, GiftPopupEvent{.sit = kNoSeat}});
}

void NavController::onGiftPrices3(const RGiftPrices3& /*prices*/)
{
    // Has to look at the flag before `onGiftPrices2` clears it. The prices are not passed on,
    // because that handler does not read them.
    if (giftShopRequested_)
        host_.closeAllPopups();
    onGiftPrices2({});
}

void NavController::onGetUserInfo(const RGetUserInfo& info)
{
    // Only the first answer builds the view; later ones are ignored entirely.
    if (view_)
        return;
    // The view comes first, so that the calls below have something to fill. The host is told last,
    // when experience, unlocks and gold have been passed on.
    buildView();
    onXPEarned({.xp = info.xp, .level = info.level, .xpToNextLevel = info.xpToNextLevel});
    showNextUnlock(info.unlocks);
    updateCasinoGold();
    host_.onNavLoaded();
}

void NavController::onXPEarned(const RXPEarned& earned)
{
    host_.level = earned.level;
    host_.xp = earned.xp;
    host_.xpToNextLevel = earned.xpToNextLevel;
    // Levels count from 1 and the list from 0, so level 1 takes the first name. A level outside
    // the list gets an empty name.
    const QString levelName = model_.aLevelRanks.value(qsizetype{earned.level} - 1);
    tell(&NavView::showExperience, Experience{earned.xp, earned.gain, earned.level, levelName, earned.xpToNextLevel});
}

void NavController::onUserLevelledUp(const RUserLevelledUp& user)
{
    if (user.sQid == context_.pgData.qid)
        showNextUnlock(user.unlocks);
}

void NavController::onGoldUpdate(const RGoldUpdate& gold)
{
    host_.casinoGold = gold.amount;
    updateCasinoGold();
}

void NavController::showNextUnlock(const NextUnlocks& unlocks)
{
    // The nearer of the two: gifts at 12 and achievements at 9 give 9.
    tell(&NavView::showNextUnlockLevel, std::min(unlocks.nextGiftUnlock, unlocks.nextAchievementUnlock));
}

void NavController::buildView()
{
    // `undisplayedView_` owns the view until `displayNav` moves it out; `view_` keeps pointing to
    // it afterwards.
    undisplayedView_ = host_.createView();
    view_ = undisplayedView_.get();
    view_->initView(model_, offersOf(host_));
    // Connected after `initView`, so anything raised during the set-up is not treated as a click.
    connect(view_, &NavView::raised, this, &NavController::onViewEvent);
    emit viewInit();
}

// The player's clicks.

void NavController::onViewEvent(NVEvent event)
{
    using enum NVEvent;
    switch (event) {
    case USER_PIC_CLICKED:
    case SHOW_USER_PROFILE:
        // New collection items lead straight to their tab; otherwise the profile opens on its
        // overview.
        openProfile(host_.newCollectionItems > 0 ? ProfilePanelTab::COLLECTIONS : ProfilePanelTab::OVERVIEW);
        return countHit(u"NavProfile"_s);
    case ACHIEVEMENTS_CLICKED:
        setSidebarItemsSelected(u"profile"_s);
        tell(&NavView::notifyTopnav, TopnavEvent{TopnavEvent::NEW_ACHIEVEMENTS_NOTIFICATION_RESET});
        // Sent before the profile is requested. The profile is itself closed by this signal, so
        // the reverse order could close it again.
        emit closeClientPopups();
        return openProfile(ProfilePanelTab::ACHIEVEMENTS);
    case SHOW_GIFT_SHOP:
        displayGiftShop();
        return countHit(u"NavGiftShop"_s);
    case SHOW_GET_CHIPS:
        showGetChipsPanel(u"left"_s);
        return countHit(u"NavGetChips"_s);
    case GET_CHIPS_CLICKED:
        return showGetChipsPanel(u"top"_s);
    case SHOW_EARN_CHIPS:
        openPagePanel(u"earnchips"_s, u"loc"_s, u"left"_s);
        return countHit(u"NavEarnChips"_s);
    case SHOW_BUDDIES:
        openPagePanel(u"buddies"_s, u"qid"_s, context_.pgData.qid);
        return countHit(u"NavBuddies"_s);
    case SHOW_CHALLENGES:
        showChallengesPanel(0);
        return countHit(u"NavChallenges"_s);
    case MURMELO_CLICKED:
        return toggleMurmelo();

    // Closing follows where a panel lives: gift shop, profile and challenges are client popups,
    // the three below belong to the page.
    case HIDE_GIFT_SHOP:
    case HIDE_USER_PROFILE:
    case HIDE_CHALLENGES:
        return emit closeClientPopups();
    case HIDE_GET_CHIPS:
    case HIDE_EARN_CHIPS:
    case HIDE_BUDDIES:
        return emit closePhpPopups();
    case CHIPS_ROLLOVER:
    case CHIPS_ROLLOUT:
    case GOLD_ROLLOVER:
    case GOLD_ROLLOUT:
        return;
    }
}

void NavController::openPagePanel(const QString& name, const QString& key, const QString& value)
{
    // The panel gets a single parameter, for example `loc` with the value "left".
    openJSPopup(name, Value::object({{key, value}}));
    emit closeClientPopups();
}

void NavController::openProfile(ProfilePanelTab tab)
{
    emit showProfile({context_.pgData.qid, context_.pgData.name, tab});
}

void NavController::toggleMurmelo()
{
    const PokerGlobalData& pgData = context_.pgData;
    // The function is chosen from the state before the click, and the state flips afterwards. It
    // flips even when `jsCallType` is "none" and no page call is made.
    const QString function = murmeloOpen_ ? u"hide_pokerNotifs"_s : u"show_pokerNotifs"_s;
    if (pgData.sn_id == SN_FACEBOOK)
        pgData.callFBJS(function);
    else if (pgData.jsCallType != u"none")
        pgData.page.call(function);
    murmeloOpen_ = !murmeloOpen_;
    emit closeClientPopups();
}

void NavController::countHit(const QString& name) const
{
    // The date is the same constant for every hit and does not come from the clock.
    context_.pControl.TrackingHit({.name = name, .month = 12, .day = 31, .year = 2010, .text = name});
}

} // namespace holdem
