/*
 * Plays the emoticon menu, the gift shop and the received-gift dialog through clicks on named
 * nodes, then compares the text on screen and the messages sent with what is expected. The fixture
 * fills two libraries and seats three players; a test opens a panel with a request, clicks, and
 * reads the messages back through click(). Purchases are spaced by a pause, so the tests step the
 * fixture's clock to one millisecond before its end and then over it. Pictures are compared by
 * node address, which shows who holds them.
 */
#include "poker/popups/PopupTest.h"
#include "poker/popups/PopupView.h"
#include "poker/popups/dialogs/DialogRouter.h"
#include "poker/popups/modules/DSGPanel.h"
#include "poker/popups/modules/EmoPanel.h"

namespace holdem {
namespace {

/// Ann sits with Bob, who hides filtered gifts, and Cy.
struct ShopTest : PopupTest {
    ShopTest()
    {
        seat(u"ann"_s, 2);
        seat(u"bob"_s, 5)->nHideGifts = 1;
        seat(u"cy"_s, 6)->sUserName = u"Cy Young"_s;
        stock(emoticons, 1, {{101, u"Angry"_s}, {106, u"Happy"_s}});
        emoticons.AddCategoryList({{1, u"Emotion"_s}});

        stock(gifts, 1, {{7, u"<i>Tea"_s}, {8, u"Rum"_s}, {9, u"Cider"_s}});
        // This second entry for gift 8 gives no name or picture. The dialog test still expects the
        // text Rum, so a later entry must not blank what an earlier one supplied.
        gifts.AddInfoList({{.id = 8, .userFilter = true}});
        // The price of 3000000000 is past a signed 32-bit integer, and the total for three players
        // is 9000000000, so a narrow sum would show up. The third value on gift 9 greys out its
        // tile.
        gifts.AddPriceList(1, {{7, 3'000'000'000}, {8, 100}, {9, 50, true}});
        gifts.AddCategoryList({{1, u"Drink"_s}, {2, u"Snack"_s}, {3, u"Entertaiment"_s}});
    }

    static void stock(Catalog& catalog, int category, const QList<std::pair<int, QString>>& items)
    {
        const QString picture = u"emo/Happy.jpg"_s;
        QList<PriceEntry> prices;
        for (const auto& [id, name] : items) {
            catalog.AddInfoList({{.id = id, .picMediumUrl = picture, .picSmallUrl = picture, .name = name}});
            prices.append(PriceEntry{.id = id});
        }
        catalog.AddPriceList(category, prices);
    }

    void openEmoticons() { show(EmoMenuRequest{.sit = 2, .sQid = u"ann"_s}); }
    void openShop() { show(GiftMenuRequest{.sit = 6, .sQid = u"cy"_s}); }
    /// Clicks each in turn, and tells what was sent.
    QString click(const QStringList& paths)
    {
        for (const QString& path : paths)
            driver.click(path);
        // The messages come back once: a later call tells of what was sent after this one.
        return sent();
    }

    EmoLibrary emoticons;
    GiftLibrary gifts;
};

TEST_F(ShopTest, AnEmoticonIsSentOnlyWhenSelectedAndAtMostEveryFiveSeconds)
{
    openEmoticons();
    // Nothing is selected at the first buyBtn, and the second click on item101 takes the selection
    // back, so neither attempt sends.
    EXPECT_EQ(click({"buyBtn", "item101", "item101", "buyBtn"}), "");
    EXPECT_EQ(click({"item101", "item106", "buyBtn"}), "onBuyEmo(1, 106, ann, 2, Happy)");
    EXPECT_FALSE(driver.isShown(u"EmoPanel"_s));

    openEmoticons();
    // The purchase above starts the pause. After 4999 ms it still holds, and one more millisecond
    // ends it.
    clock.advance(4999ms);
    EXPECT_EQ(click({"item101", "buyBtn"}), "");
    clock.advance(1ms);
    EXPECT_EQ(click({"buyBtn"}), "onBuyEmo(1, 101, ann, 2, Angry)");

    openEmoticons();
    // The clock stands still after the last purchase, so the click on the header has to end the
    // pause. With the seat gone nothing can be sent, and the closed panel is the sign that the
    // purchase was not held back.
    EXPECT_EQ(click({"tabTop"}), "getEmoPrices(1)");
    tControl.table->aUsers.removeFirst();
    EXPECT_EQ(click({"item101", "buyBtn"}), "") << "the seat was lost meanwhile";
    EXPECT_FALSE(driver.isShown(u"EmoPanel"_s)) << "the header's click ended the pause";
    openEmoticons();
    EXPECT_FALSE(driver.isShown(u"EmoPanel"_s));
}

TEST_F(ShopTest, TheShopTotalsThePlayersWhoAcceptTheGift)
{
    openShop();
    EXPECT_EQ(driver.textOf(u"item7"_s).simplified(), "<i>Tea 3000000000");
    driver.click(u"item7"_s);
    EXPECT_EQ(driver.textOf(u"wtBtn"_s).simplified(), "Buy for Everyone (9000000000)");
    driver.advance(1s);
    driver.keepShot(u"gift-shop"_s);
    driver.clickText(u"Cider"_s);
    EXPECT_EQ(click({"buyBtn"}), "onBuyGift2(1, 7, cy, 6)") << "a greyed-out tile takes no click";

    openShop();
    driver.click(u"item8"_s);
    // Bob hides filtered gifts and gift 8 is one, so two players are left to pay for: 2 x 100 =
    // 200. The shop's pause is eight seconds, counted from the purchase of gift 7.
    EXPECT_EQ(driver.textOf(u"wtBtn"_s).simplified(), "Buy for Everyone (200)");
    clock.advance(7999ms);
    EXPECT_EQ(click({"wtBtn", "buyBtn"}), "");
    clock.advance(1ms);
    EXPECT_EQ(click({"wtBtn"}), "onBuyGift2(1, 8, all, 0)");

    openShop();
    // Changing the tab drops the selection of item7, so buyBtn adds no message after the request
    // for prices. Tabs count from 0, which makes tab1 category 2.
    EXPECT_EQ(click({"item7", "tab1.tabTop", "buyBtn"}), "getGiftPrices2(2, cy)");
    EXPECT_TRUE(driver.sees(u"These gifts are not available"_s));
    stock(gifts, 2, {{20, u"Nuts"_s}});
    popups.refreshDrinksTab();
    EXPECT_EQ(click({"item20", "buyBtn"}), "onBuyGift2(2, 20, cy, 6)");
}

TEST_F(ShopTest, ACancelledShopHandsEachPictureBackOnce)
{
    openShop();
    const Node* tea = driver.find(u"item7.pic"_s)->childNodes().front();
    driver.click(u"cancelBtn"_s);
    popups.refreshDrinksTab();
    openShop();
    EXPECT_EQ(driver.find(u"item7.pic"_s)->childNodes().front(), tea);
    // The open shop holds the picture, so the library has to make another. Had the cancel and the
    // refresh each returned it, one node could go to two holders.
    EXPECT_NE(gifts.CreateGiftClip(Catalog::knIMAGE_SIZE_60x60, 7).get(), tea);
}

TEST_F(ShopTest, ReceivedGiftsAreChosenByPositionAndOnlyLookedAtForOthers)
{
    openShop();
    auto& shop = *driver.find<ShopPanel>(u"DSGPanel"_s);
    shop.sQid = u"bob"_s;
    const QStringList senders{u"Cy"_s, u"<b>Di"_s, u"Ed"_s};
    // Gift 8 is skipped together with its sender because Bob hides it, so tiles 0 and 1 are gifts
    // 7 and 9. The position sent counts the tiles shown: gift 9 goes out as 1, though it stands at
    // 2 in this list.
    shop.populate({8, 7, 9}, tControl.table->aUsers, senders, ShopPanel::Mode::Select);
    EXPECT_EQ(driver.textOf(u"item0"_s).simplified(), "<i>Tea <b>Di") << "the filtered gift is left out";
    EXPECT_EQ(click({"wtBtn", "buyBtn", "item1", "wtBtn"}), "onShowGift(-1); onShowGift(1)");
    driver.advance(1s);
    driver.keepShot(u"gift-select"_s);

    shop.populate({}, {}, {}, ShopPanel::Mode::Display);
    EXPECT_TRUE(driver.sees(u"Today's gift is empty!"_s));
    EXPECT_FALSE(driver.isShown(u"buyBtn"_s) || driver.isShown(u"wtBtn"_s));
}

TEST_F(ShopTest, TheDialogOffersTheViewersOwnGiftsAndOnlyShowsAnotherPlayers)
{
    const QString type = u"showDrinkMenu"_s;
    DialogBox* box =
        popups.ppView().addDialog({.title = type}, popups.ppView().hydrate<DSGPanel>(*pgData.lbPopup, pgData.langs));
    popups.dialogs().ppModel.addPopup({type, box});
    pgData.assignConfig(
        *smartfox::readXml("<config><dsgpanel select_title='Yours' display_title='Gifts of %userName%'/></config>"));
    tControl.filteredGifts = {9};
    const auto showHeldAt = [&](int sit) {
        // Four gifts are held but two are shown: 99 is in neither library and 9 is in the filtered
        // list. That leaves gift 8 from Flo as tile 0 and gift 7 from Gus as tile 1.
        show(PopupEvent{type, GiftPopupEvent{sit, {{"99", "Di"}, {"9", "Ed"}, {"8", "Flo"}, {"7", "Gus"}}}});
        driver.advance(3s);
    };

    showHeldAt(0);
    EXPECT_FALSE(box->shown()) << "nobody sits there";

    showHeldAt(6);
    EXPECT_EQ(box->titleText(), "Gifts of Cy");
    EXPECT_EQ(driver.textOf(u"sheet"_s).simplified(), "Rum Flo <i>Tea Gus");
    EXPECT_FALSE(driver.isShown(u"wtBtn"_s));
    driver.click(u"cancelBtn"_s);
    EXPECT_FALSE(box->shown());

    showHeldAt(2);
    driver.keepShot(u"gift-dialog"_s);
    EXPECT_EQ(box->titleText(), "Yours");
    const Node* tea = driver.find(u"item1.pic"_s)->childNodes().front();
    EXPECT_EQ(click({"item1", "wtBtn"}), "onShowGift(1)");
    EXPECT_FALSE(box->shown());
    EXPECT_EQ(gifts.CreateGiftClip(Catalog::knIMAGE_SIZE_40x40, 7).get(), tea) << "closing hands the pictures back";
}

TEST_F(ShopTest, OnlyTheFirstPurchaseIsPostedToTheFeedUnderItsKind)
{
    QStringList posts;
    pgData.sn_id = SN_FACEBOOK;
    pgData.page.addFunction("flash_alert", [&posts](const HostPage::Arguments& words) {
        posts.append(u"%1 %2 to %3"_s.arg(words[0].toText(), words[1].toText(), words[2].toText()));
    });
    for (const auto& [category, forTable] : {std::pair{1, false}, {2, false}, {1, true}, {3, true}}) {
        // The first post uses up this permission, so it is granted anew for each case and gift 8
        // finds it spent. Category 1 picks the drink wording, the others the gift wording, and a
        // purchase for the table names no receiver although sQid is set.
        pgData.bFbFeedAllow = true;
        for (const int id : {7, 8}) {
            popups.postGiftFeed({.sQid = u"cy"_s, .category = category, .id = id, .bBuyForTable = forTable});
            clock.advance(1500ms);
        }
    }
    EXPECT_THAT(posts, testing::ElementsAre("buygiftdrink 7 to cy", "buygift 7 to cy", "buytabledrinks 7 to ",
                                            "buytablegifts 7 to "));
}

} // namespace
} // namespace holdem
