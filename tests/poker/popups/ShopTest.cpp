#include "poker/popups/PopupTest.h"
#include "poker/popups/modules/DSGPanel.h"
#include "poker/popups/modules/EmoPanel.h"

namespace holdem {
namespace {

/// Ann sits with Bob, who hides filtered gifts, and Cy.
struct ShopTest : PopupTest {
    ShopTest()
    {
        for (const auto& [qid, seat] : {std::pair{u"ann"_s, 2}, {u"bob"_s, 5}, {u"cy"_s, 6}}) {
            auto player = std::make_shared<PokerUser>(qid);
            player->nSit = seat;
            player->nHideGifts = qid == u"bob" ? 1 : 0;
            tControl.table->aUsers.append(player);
        }
        stock(emoticons, 1, {{101, u"Angry"_s}, {106, u"Happy"_s}});
        emoticons.AddCategoryList({{1, u"Emotion"_s}});

        stock(gifts, 1, {{7, u"<i>Tea"_s}, {8, u"Rum"_s}, {9, u"Cider"_s}});
        gifts.AddInfoList({{.id = 8, .userFilter = true}});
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
        return sent();
    }

    EmoLibrary emoticons;
    GiftLibrary gifts;
};

TEST_F(ShopTest, AnEmoticonIsSentOnlyWhenSelectedAndAtMostEveryFiveSeconds)
{
    openEmoticons();
    EXPECT_EQ(click({"buyBtn", "item101", "item101", "buyBtn"}), "");
    EXPECT_EQ(click({"item101", "item106", "buyBtn"}), "onBuyEmo(1, 106, ann, 2, Happy)");
    EXPECT_FALSE(driver.isShown(u"EmoPanel"_s));

    openEmoticons();
    clock.advance(4999ms);
    EXPECT_EQ(click({"item101", "buyBtn"}), "");
    clock.advance(1ms);
    EXPECT_EQ(click({"buyBtn"}), "onBuyEmo(1, 101, ann, 2, Angry)");

    openEmoticons();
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
    EXPECT_EQ(driver.textOf(u"wtBtn"_s).simplified(), "Buy for Everyone (200)");
    clock.advance(7999ms);
    EXPECT_EQ(click({"wtBtn", "buyBtn"}), "");
    clock.advance(1ms);
    EXPECT_EQ(click({"wtBtn"}), "onBuyGift2(1, 8, all, 0)");

    openShop();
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
    EXPECT_NE(gifts.CreateGiftClip(Catalog::knIMAGE_SIZE_60x60, 7).get(), tea);
}

TEST_F(ShopTest, ReceivedGiftsAreChosenByPositionAndOnlyLookedAtForOthers)
{
    openShop();
    auto& shop = *driver.find<ShopPanel>(u"DSGPanel"_s);
    shop.sQid = u"bob"_s;
    const QStringList senders{u"Cy"_s, u"<b>Di"_s, u"Ed"_s};
    shop.populate({8, 7, 9}, tControl.table->aUsers, senders, ShopPanel::Mode::Select);
    EXPECT_EQ(driver.textOf(u"item0"_s).simplified(), "<i>Tea <b>Di") << "the filtered gift is left out";
    EXPECT_EQ(click({"wtBtn", "buyBtn", "item1", "wtBtn"}), "onShowGift(-1); onShowGift(1)");
    driver.advance(1s);
    driver.keepShot(u"gift-select"_s);

    shop.populate({}, {}, {}, ShopPanel::Mode::Display);
    EXPECT_TRUE(driver.sees(u"Today's gift is empty!"_s));
    EXPECT_FALSE(driver.isShown(u"buyBtn"_s) || driver.isShown(u"wtBtn"_s));
}

} // namespace
} // namespace holdem
