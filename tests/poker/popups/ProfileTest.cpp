/*
 * Covers the profile panel with its overview, achievements, items and collections. The first two
 * tabs fetch pages and pictures from a local web server, the items come in through the popup
 * controller, and the collections are handed to the panel as parsed data. A tab therefore stays on
 * its loading view until an answer arrives and is accepted, and the tests let the driver settle
 * before they look. The panel is reached through the player's card and used again for the next
 * player, so much of the checking is about what must not carry over.
 */
#include "PopupTest.h"
#include "platform/controls/ScrollPane.h"
#include "poker/catalog/GiftLibrary.h"
#include "poker/popups/PopupView.h"
#include "poker/popups/modules/BaseballCard.h"
#include "poker/popups/modules/profile/ProfilePanel.h"
#include "support/FakeWebServer.h"
#include "support/Pictures.h"

namespace holdem {
namespace {

using testing::ElementsAre;
using Tab = ProfilePanelTab;
using Type = ProfileEvent::Type;

const QByteArray kProfilePage = "/inc/ajax/profile_popup.php";
const QByteArray kAchievementsPage = "/inc/ajax/ach_popup.php";

struct Profile : PopupTest {
    Profile()
    {
        // Pages and pictures with relative paths are loaded from this root, so it must point at
        // the local server before a tab is shown.
        pgData.sRootURL = web.address(u"/"_s);
        web.answer("/red.png", pngOf({40, 40}, rgb(0xC0504D)));
        web.answer("/tall.png", pngOf({100, 200}));
        // An address that looks like a picture but answers with a page, to show that the overview
        // copes with it.
        web.answer("/page.png", "<html>");
    }

    /// Opens the profile the only way there is: from the player's card.
    ProfilePanel& open(const std::shared_ptr<PokerUser>& player)
    {
        show(BaseballCardRequest{.pokus = player});
        // Drops the calls made by opening the card. What the profile itself asks for comes after
        // this line and stays visible to the test.
        sent();
        driver.find<BaseballCard>(u"BaseballCard"_s)->askForItems();
        return *driver.find<ProfilePanel>(u"ProfilePanel"_s);
    }

    /// "@" stands for the web server's address.
    QByteArray json(QByteArray text) const { return text.replace('@', web.address().toUtf8()); }

    void display(ProfilePanel& panel, Tab tab)
    {
        panel.displayTabFromIndex(tab);
        // Waits until the answers are in. A test that needs the state in between calls the panel
        // directly instead.
        driver.settle();
    }

    FakeWebServer web;
    std::shared_ptr<PokerUser> ann = seat(u"ann"_s, 2);
    // The id contains characters with a meaning in a web query, so it only arrives intact if it is
    // escaped.
    std::shared_ptr<PokerUser> bob = seat(u"b&b=1"_s, 3);
};

TEST_F(Profile, FollowsADragUntilItClosesAndReopensInItsPlace)
{
    open(ann);
    // For the viewer's own profile the gifts are asked for with -1, not with her seat number 2.
    EXPECT_EQ(sent(), u"onQueryGifts2(-1)");
    EXPECT_FALSE(driver.isShown(u"BaseballCard"_s));
    driver.drag({300, 30}, {340, 90});
    EXPECT_EQ(popups.ppView().pos(), QPointF(40, 60));

    // The button is pressed and not released when the panel closes. After reopening, a mere
    // pointer movement must not go on with that drag, and the panel is back at its first place.
    driver.press({340, 90});
    popups.removeBuyin();
    EXPECT_FALSE(driver.isShown(u"ProfilePanel"_s));
    open(ann);
    driver.moveTo({400, 200});
    EXPECT_EQ(popups.ppView().pos(), QPointF(0, 0));
}

TEST_F(Profile, TheOverviewShowsThePageLiterallyWithAtMostThreePicturesOfEachKind)
{
    // The values are chosen to need treatment: points as text with a fraction, an empty network
    // that turns into None, and four achievements where three fit. Cards are written as rank and
    // suit letter and appear with suit symbols.
    web.answer(kProfilePage, json(R"({"name": "Bob", "rank": "<b>Shark", "points": "1234567.8", "buddies": 12, "xp": 7,
        "install": "March 2009", "network": "", "profile_pic": "@/tall.png", "giftshop_url": "https://example.com/shop",
        "stats": {"biggest_pot": 9876543210123, "hands_played": 1520, "hands_won": 311, "shootouts_won_pct": "4%",
            "sitngos_won_pct": "18%", "best_hand": ["Full house", ["Ah", "As", "Ad", "10c", "10h"]],
            "recent_achieves": [{"profile_url": "@/page.png"}, {"profile_url": "@/red.png"},
                                {"profile_url": "@/tall.png"}, {"profile_url": "@/fourth.png"}],
            "recent_gifts": []}})"));
    ProfilePanel& panel = open(bob);
    panel.isFriend = true;
    panel.fbSig = u"&sig=x"_s;
    display(panel, Tab::OVERVIEW);
    driver.keepShot(u"profile-overview"_s);

    // The id is escaped for the query, but the signature is appended as it is, including its own
    // separator.
    EXPECT_EQ(web.requestsTo(kProfilePage).at(0).query, "qid=b%26b%3D1&sig=x");
    EXPECT_EQ(driver.textOf(u"rank"_s), u"<b>Shark");
    EXPECT_EQ(driver.textOf(u"points"_s), u"1,234,567");
    EXPECT_EQ(driver.textOf(u"network"_s), u"None");
    EXPECT_EQ(driver.textOf(u"bestHand"_s), u"Full house A♥ A♠ A♦ 10♣ 10♥");
    // The fourth picture is not merely hidden, it is never asked for.
    EXPECT_TRUE(web.requestsTo("/fourth.png").empty());
    EXPECT_FALSE(driver.isShown(u"noAchievementsText"_s));
    EXPECT_TRUE(driver.isShown(u"noGiftsText"_s));

    // Each pass checks the height and then clicks. The portrait goes from 125 to its full 200 and
    // back again.
    for (const double height : {125, 200, 125}) {
        EXPECT_EQ(driver.find(u"portrait"_s)->height(), height);
        driver.click(u"portrait"_s);
    }
    driver.click(u"buttonSendGift"_s);
    EXPECT_THAT(desktop.opened, ElementsAre(QUrl("https://example.com/shop?uid=b%26b%3D1")));
    driver.click(u"buttonViewAll"_s);
    EXPECT_EQ(web.requestsTo(kAchievementsPage).size(), 1U);
}

TEST_F(Profile, PagesThatAreMalformedLateOrAboutAnotherPlayerChangeNothing)
{
    for (const auto& [tab, page] : {std::pair{Tab::OVERVIEW, kProfilePage}, {Tab::ACHIEVEMENTS, kAchievementsPage}}) {
        // Nothing may change while the answer is refused: the loading view stays, and so does the
        // name set when the profile was opened.
        const auto expectStillLoading = [this](const ProfilePanel& panel, const QString& name) {
            driver.settle();
            EXPECT_TRUE(driver.isShown(u"LoadingView"_s));
            EXPECT_EQ(panel.playerName, name);
        };
        ProfilePanel& panel = open(ann);
        // An empty answer, a web page, an object cut short and valid JSON that is no object are
        // all refused.
        for (const char* malformed : {"", "<html>", R"({"name": "Eve")", "[1]"}) {
            web.answer(page, malformed);
            panel.displayTabFromIndex(tab);
            expectStillLoading(panel, ann->sUserName);
        }

        web.answer(page, R"({"name": "Eve"})");
        panel.displayTabFromIndex(tab);
        // The answer is valid but belongs to ann, and the panel has moved on to bob before it
        // arrives.
        panel.qid = bob->qid;
        expectStillLoading(panel, ann->sUserName);

        panel.displayTabFromIndex(tab);
        // Opening bob's profile comes before the wait, so the page asked for on the line above
        // arrives too late and must be ignored.
        expectStillLoading(open(bob), bob->sUserName);

        // An answer that merely lacks its lists is shown.
        display(panel, tab);
        EXPECT_FALSE(driver.isShown(u"LoadingView"_s));
        EXPECT_EQ(panel.playerName, u"Eve");
    }
}

TEST_F(Profile, AchievementsAreGroupedCountedAndSorted)
{
    // Numbers come both as numbers and as text and must count alike. Entries of level 4 or without
    // a level appear in none of the counts, which leaves one for the first level and four for the
    // second.
    web.answer(kAchievementsPage, json(R"({"achs": [
        {"ach_level": 2, "name": "Ten", "locked": 1, "unlock_level": "10", "profile_url": "@/secret.png"},
        {"ach_level": "2", "name": "Two", "locked": "1", "unlock_level": 2},
        {"ach_level": 2, "name": "<i>Won", "earned": "1", "unlock_level": 1, "profile_url": "@/red.png",
         "player_text": "Win <b>one</b> hand"},
        {"ach_level": 2, "name": "Open", "earned": 0, "unlock_level": 1, "profile_url": "@/red.png"},
        {"ach_level": 1, "name": "First"}, {"ach_level": 4, "name": "Stray"}, {"name": "Stray"}]})"));
    display(open(ann), Tab::ACHIEVEMENTS);

    EXPECT_THAT(driver.texts(u"trophyRow"_s), ElementsAre("Bronze (0/1)", "Silver (1/4)", "Gold (0/0)", "Platinum"));
    // The earned one comes first, then the rest by unlock level. These are compared as numbers,
    // since as text 10 would come before 2.
    EXPECT_THAT(driver.texts(u"cells"_s), ElementsAre("<i>Won", "Open", "Two", "Ten"));
    // A picture that is not yet earned is drawn at a quarter of its strength.
    EXPECT_EQ(driver.find(u"cell1.picture"_s)->opacity(), 0.25);
    // A locked entry shows a general picture chosen by its unlock level, here 10, and its own
    // picture is not even requested.
    EXPECT_EQ(web.requestsTo("/img/level10_locked.png").size(), 1U);
    EXPECT_TRUE(web.requestsTo("/secret.png").empty());

    driver.hover(u"cell0"_s);
    driver.keepShot(u"profile-achievements"_s);
    EXPECT_EQ(driver.textOf(u"achievementToolTip"_s), u"<i>Won Win <b>one</b> hand");
    // Changing the level also removes the tip that hovering over a cell had opened. The last level
    // lists nothing, not even the stray entry of level 4.
    driver.click(u"trophyTab4"_s);
    EXPECT_FALSE(driver.isShown(u"achievementToolTip"_s));
    EXPECT_THAT(driver.texts(u"cells"_s), ElementsAre());
    EXPECT_TRUE(driver.isShown(u"comingSoonText"_s));
}

struct ProfileItems : Profile {
    ProfileItems()
    {
        for (int id = 1; id <= 15; ++id) {
            // Each name contains angle brackets to show that gift names are displayed as plain
            // text.
            gifts.AddInfoList({{.id = id, .picSmallUrl = web.address(u"/red.png"_s), .name = u"Gift <%1>"_s.arg(id)}});
            held.append({QString::number(id), u"from <b>"_s});
        }
        // The catalogue does not know this gift, so it cannot be drawn as a tile.
        held.append({u"99"_s, u"unknown"_s});
    }

    void list(const QList<HeldGift>& entries)
    {
        // Goes through the controller, the way a list reaches the panel in use, and then waits for
        // the pictures.
        popups.updateProfileItems(entries);
        driver.settle();
    }

    GiftLibrary gifts;
    QList<HeldGift> held;
};

TEST_F(ProfileItems, TheChoiceOutlivesPagingAndANewList)
{
    bob->sPicLrgURL = web.address(u"/tall.png"_s);
    web.answer("/viewer.png", pngOf({60, 60}));
    pgData.pic_lrg_url = web.address(u"/viewer.png"_s);
    open(bob);
    driver.keepShot(u"profile-loading"_s);
    list(held);
    // Bob's card shows his picture; the tab beside the viewer's choice of gift shows the viewer's own.
    EXPECT_EQ(web.requestsTo("/tall.png").size(), 1U);
    EXPECT_EQ(web.requestsTo("/viewer.png").size(), 1U);
    EXPECT_EQ(driver.textOf(u"tile3"_s), u"Gift <3>\nfrom <b>");
    sent();
    driver.click(u"buttonSave"_s);
    // Saving without a choice sends nothing and leaves the panel open for the steps below.
    EXPECT_EQ(sent(), u"");

    driver.click(u"tile3"_s);
    driver.advance(1s);
    driver.keepShot(u"profile-items"_s);
    EXPECT_FALSE(driver.isShown(u"emptyChickletButton"_s));
    driver.click(u"buttonRight"_s);
    EXPECT_EQ(driver.textOf(u"paginationLabel"_s), u"2 of 2");
    EXPECT_EQ(driver.find(u"itemsArea"_s)->childCount(), 1);
    EXPECT_FALSE(driver.find(u"buttonRight"_s)->isEnabled());

    // The new list holds only the unknown gift, so no tile is left, yet the label still counts one
    // page.
    list(held.last(1));
    EXPECT_EQ(driver.textOf(u"paginationLabel"_s), u"1 of 1");
    EXPECT_FALSE(driver.isShown(u"tile0"_s));
    driver.click(u"buttonSave"_s);
    // The gift chosen on the first page of the old list is still the one that is saved.
    EXPECT_EQ(sent(), u"onShowGift3(3)");
    EXPECT_FALSE(driver.isShown(u"ProfilePanel"_s));
}

TEST_F(ProfileItems, PicturesGoBackToTheCatalogueAndTheEmptySlotLeadsToTheShop)
{
    open(ann);
    list(held);
    driver.click(u"buttonRight"_s);
    // Counted after both pages were shown. The second opening must draw the same gifts without
    // asking for a single picture again.
    const size_t loaded = web.requestsTo("/red.png").size();
    driver.click(u"ItemsView.buttonCancel"_s);

    open(ann);
    list(held);
    EXPECT_EQ(web.requestsTo("/red.png").size(), loaded);
    driver.click(u"emptyChickletButton"_s);
    ASSERT_TRUE(pControl.lastPopup<GiftMenuRequest>());
    EXPECT_EQ(pControl.lastPopup<GiftMenuRequest>()->sQid, u"ann");
    EXPECT_FALSE(driver.isShown(u"ProfilePanel"_s));
}

struct ProfileCollections : Profile {
    ProfilePanel& fill(const Value& friendData = {})
    {
        ProfilePanel& panel = open(ann);
        // Has to be set before the tab is shown, because the introductory tip appears only on a
        // first visit.
        panel.firstTimeCollections = true;
        display(panel, Tab::COLLECTIONS);
        // Comes after the tab is displayed, since data handed over while another tab is open does
        // not show. The optional last argument turns the own view into that of a friend.
        panel.setCollections(catalogue, own, friendData);
        // Connected last, so events raised while the panel is being set up are not recorded.
        QObject::connect(&panel, &ProfilePanel::raised, [this](const ProfileEvent& event) { events.append(event); });
        driver.settle();
        return panel;
    }

    // The part that is enabled or disabled is an inner node of each button, not the named control
    // around it.
    bool canPress(const QString& name) { return driver.find(name + u".button"_s)->isEnabled(); }

    // Flags and ids come in mixed forms. The first collection is shown although its flag is the
    // text "0", while false keeps the fifth one out. Item 12 is switched off and is not needed for
    // a full set, so 11 and 13 are enough.
    Value catalogue = Value::parseJson(json(R"([
        {"enabled": "0", "id": 1, "name": "<b>Watches", "filledReward": {"points": 25000, "xp": 50, "giftURL": "@/red.png"},
         "items": [{"enabled": 1, "id": 11, "name": "Brass", "flashUrl": "@/red.png"}, {"enabled": 0, "id": 12},
                   {"enabled": 1, "id": "13", "name": "Gold", "flashUrl": "@/red.png", "shareOnlySeconds": 5}]},
        {"enabled": 1, "id": 2, "name": "Cars", "unlockedAfter": 1, "items": [
            {"enabled": 1, "id": 21, "name": "Coupe", "flashUrl": "@/red.png"}, {"enabled": 1, "id": 22},
            {"enabled": 1, "id": 23}, {"enabled": 1, "id": 24}, {"enabled": 1, "id": 25}]},
        {"enabled": 1, "id": 3, "name": "Boats", "unlockedAfter": "2"},
        {"enabled": 1, "id": 4, "unlockedAfter": 5}, {"enabled": false, "id": 5, "name": "Hidden"}])"));
    // Collection 1 appears twice, with its items in one entry and a claim in the other. That claim
    // does not count, so collection 2 stays locked. Item 13 is marked as new but has no count,
    // which makes it not owned.
    Value own = Value::parseJson(R"({"inventory": {"collection": [
        {"id": 1, "loot": [{"id": "11", "cnt": "2.9", "newCnt": 1,
                            "howReceived": {"type": "gift", "senderQid": "c", "senderFirstName": "<Cy>"}},
                           {"id": 13, "newCnt": 1}]},
        {"id": 1, "timeLastClaimed": 9}, {"id": "2", "timeLastClaimed": 9, "loot": []},
        {"id": 5, "timeLastClaimed": 9, "loot": []}]}})");
    QList<ProfileEvent> events;
};

TEST_F(ProfileCollections, AreRefusedForAStranger)
{
    ProfilePanel& panel = open(bob);
    display(panel, Tab::COLLECTIONS);
    driver.keepShot(u"profile-refusal"_s);
    EXPECT_TRUE(driver.sees(u"b&b=1 is not your Facebook friend."_s));

    driver.click(u"tabItems"_s);
    // The collections arrive after the viewer has gone to the items tab, and must not replace the
    // loading view there.
    panel.setCollections(catalogue, own);
    EXPECT_TRUE(driver.isShown(u"LoadingView"_s));
}

TEST_F(ProfileCollections, OnlyAClaimOfAShownCollectionUnlocksTheNext)
{
    EXPECT_TRUE(fill().hasViewedOwnCollectionsTab);
    // Collection 3 follows the second one, which has been claimed, and is open.
    EXPECT_FALSE(driver.isShown(u"collection3.lockOverlay"_s));
    EXPECT_EQ(driver.textOf(u"collection2.lockOverlay"_s), u"Complete the <b>Watches collection to unlock.");
    driver.find<ScrollPane>(u"collectionsScrollPane"_s)->setScrollPosition(300);
    // Collection 4 waits for the fifth, which is not shown. Its claim therefore unlocks nothing,
    // and its name is missing from the sentence.
    EXPECT_EQ(driver.textOf(u"collection4.lockOverlay"_s), u"Complete the  collection to unlock.");
    EXPECT_FALSE(canPress(u"item21.wishlistButton"_s));
}

TEST_F(ProfileCollections, TheLastItemFoundCompletesTheSetAndRevealsItsReward)
{
    ProfilePanel& panel = fill();
    driver.keepShot(u"profile-collections-first"_s);
    EXPECT_TRUE(driver.isShown(u"howItWorksToolTip"_s));
    // Ten seconds are enough for the introductory tip to go away by itself.
    driver.advance(10s);
    EXPECT_FALSE(driver.isShown(u"howItWorksToolTip"_s));

    driver.hover(u"item11.imageContainer"_s);
    driver.keepShot(u"profile-collections"_s);
    EXPECT_TRUE(driver.sees(u"Recently received from <Cy>.\n\nFound by winning hands."_s));
    // The count was given as "2.9" and is cut to 2.
    EXPECT_EQ(driver.textOf(u"item11.countTextField"_s), u"2");
    EXPECT_FALSE(driver.isShown(u"item13.glowAnimation"_s));
    EXPECT_TRUE(driver.isShown(u"collection1.mysteryGiftTextField"_s));
    driver.hover(u"collection1.claimButton"_s);
    EXPECT_TRUE(driver.sees(u"Exchange one complete set to claim reward."_s));
    EXPECT_FALSE(canPress(u"collection1.claimButton"_s));

    // With two of item 11 and now one of item 13 the set is complete. That reveals the reward and
    // makes the claim button usable.
    panel.incrementCollectionItemCount(13);
    EXPECT_FALSE(driver.isShown(u"collection1.mysteryGiftTextField"_s));
    driver.click(u"collection1.claimButton"_s);
    driver.click(u"item13.wishlistButton"_s);
    EXPECT_THAT(events, ElementsAre(ProfileEvent{.type = Type::CLAIM_COLLECTION, .collectionId = 1},
                                    ProfileEvent{.type = Type::WISHLIST_COLLECTION_ITEM, .itemId = 13}));

    // One node is still on the layer above the popups at this point, and closing the panel has to
    // take it away too.
    EXPECT_EQ(stage.topLayer().childCount(), 1);
    popups.removeBuyin();
    EXPECT_EQ(stage.topLayer().childCount(), 0);
}

TEST_F(ProfileCollections, AFriendsViewCountsTheirItemsButTradesAndLocksByTheViewers)
{
    // The friend has claimed the first collection and owns four of item 13. One wish names its
    // collection and the other only the item.
    ProfilePanel& panel = fill(Value::parseJson(R"({"wishlist": [{"collectionId": 1, "lootId": 11}, {"lootId": 13}],
        "inventory": {"collection": [{"id": 1, "timeLastClaimed": 9, "loot": [{"id": 13, "cnt": 4}]}]}})"));
    // An item found by the viewer changes neither number here: the friend still has 4 of item 13
    // and the viewer's count stays 0.
    panel.incrementCollectionItemCount(13);
    driver.advance(10s);
    driver.keepShot(u"profile-collections-friend"_s);

    EXPECT_EQ(driver.textOf(u"item11"_s), u"0 Brass You own: 2");
    EXPECT_EQ(driver.textOf(u"item13"_s), u"4 Gold You own: 0");
    EXPECT_FALSE(driver.isShown(u"item13.glowAnimation"_s));
    // Trading needs an item the viewer owns, so the friend's four do not help.
    EXPECT_FALSE(canPress(u"item13.tradeButton"_s));
    // The lock follows the viewer's own claims; the friend's claim of collection 1 does not open
    // the second one.
    EXPECT_TRUE(driver.isShown(u"collection2.lockOverlay"_s));
    driver.click(u"item11.tradeButton"_s);
    // The event carries the wishlist mark because item 11 is among the friend's wishes.
    EXPECT_THAT(events, ElementsAre(ProfileEvent{.type = Type::TRADE_COLLECTION_ITEM, .itemId = 11, .wishlist = true}));
}

} // namespace
} // namespace holdem
