/*
 * Checks how the emoticon and gift catalogues merge partial lists, build clips and take them back
 * for reuse. The fixture holds both catalogues and hangs clips under root, where show() lets
 * loading settle before a test looks at them. Time comes from a clock that the tests advance by
 * hand, so movement is judged by comparing pictures, playing state or running timers. A record has
 * to be added before its clip is made, because a record without a picture yields none.
 */
#include "platform/scene/Art.h"
#include "poker/catalog/ArtBehaviours.h"
#include "poker/catalog/EmoLibrary.h"
#include "poker/catalog/GiftLibrary.h"
#include "poker/protocol/LocalEmoticons.h"
#include "support/FakeWebServer.h"
#include "support/StageTest.h"

#include <QFile>

namespace holdem {
namespace {

using testing::ElementsAre;

struct CatalogTest : StageTest {
    QByteArray file(const QString& address) const
    {
        QFile source(assets.path(address));
        return source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
    }

    // The clip is handed to root, so the returned pointer is only borrowed. Without settle() a
    // clip whose picture can be had might still carry the spinner that spins() looks for.
    ItemInst* show(Catalog& catalog, Catalog::ImageSize size, int id, QPointF place = {300, 35})
    {
        ItemInst* instance = root.addChild(catalog.CreateClip(size, id));
        instance->setPos(place);
        driver.settle();
        return instance;
    }

    static bool spins(const Node* instance) { return instance->childNamed(u"LoadAnim_Circle1") != nullptr; }
    static QRectF onStage(const Node* node) { return node->mapRectToScene(node->bounds()); }

    EmoLibrary emoticons;
    GiftLibrary gifts;
};

TEST_F(CatalogTest, ListsMergeInEitherOrderAndKeepWhatTheyDoNotName)
{
    // Prices may come before descriptions: ids 7 and 8 get bare records, and category 2 exists
    // with mnId -1 until a category list names it.
    gifts.AddPriceList(2, {{.id = 7, .price = 5}, {.id = 8}});
    EXPECT_EQ(gifts.CreateGiftClip(Catalog::knIMAGE_SIZE_40x40, 7), nullptr) << "a bare record has no picture";
    EXPECT_EQ(gifts.GetCategory(2)->mnId, -1);

    gifts.AddInfoList({{.id = 7, .picSmallUrl = u"gift/tea.png"_s, .name = u"Tea"_s, .userFilter = true}});
    // This record gives neither picture nor filter flag. The empty address leaves gift/tea.png in
    // place, while the plain flag is overwritten with false.
    gifts.AddInfoList({{.id = 7, .name = u"Green tea"_s}});
    // A repeated price list replaces the category's order, so 7, 8 becomes 8, 7 and no id is
    // listed twice.
    gifts.AddPriceList(2, {{.id = 8}, {.id = 7, .price = 12}});
    gifts.AddCategoryList({{1, u"Drink"_s}});
    // The newest category list alone sets the order: 1 drops out of it, and 2, sent without a
    // name, gets the substitute name.
    gifts.AddCategoryList({{3, u"Snack"_s}, {2, {}}});

    const GiftItem& tea = *gifts.GetGift(u"7"_s);
    EXPECT_EQ(tea.msName, "Green tea");
    EXPECT_EQ(tea.msPicSmallUrl, "gift/tea.png");
    EXPECT_EQ(tea.mnPrice, 12);
    EXPECT_FALSE(tea.mbUserFilter);
    EXPECT_EQ(gifts.GetGift(u"07"_s), nullptr);
    EXPECT_THAT(gifts.GetCategory(2)->maItemsInCat, ElementsAre(8, 7));
    EXPECT_EQ(gifts.GetCategory(2)->msName, "name unkown");
    EXPECT_THAT(gifts.GetCategoryOrder(), ElementsAre(3, 2));
}

TEST_F(CatalogTest, EveryShippedItemMovesAndStaysOnTheStageClearOfTheBoard)
{
    const auto entries =
        localEmoInfo(QString::fromUtf8(file(u"emo/emo.xml"_s)), QString::fromUtf8(file(u"anim/anim.xml"_s))).oJSON;
    ASSERT_EQ(entries.size(), 30);
    emoticons.AddInfoList(entries);
    for (const CatalogEntry& entry : entries) {
        SCOPED_TRACE(qPrintable(entry.picSmallUrl));
        const bool atSeat = entry.picSmallUrl.startsWith(u"emo/");
        // Pictures under emo/ are drawn around a seat point. The others are placed at the origin
        // and have to reach their spot through their own coordinates.
        ItemInst* art = show(emoticons, Catalog::knIMAGE_SIZE_40x40, entry.id, atSeat ? QPointF(300, 35) : QPointF());
        ASSERT_FALSE(spins(art));
        EXPECT_TRUE(QRectF(-1, -1, 800, 420).contains(onStage(art)));
        EXPECT_FALSE(onStage(art).intersects({248, 172, 301, 76}));
        const QImage first = art->snapshot();
        clock.advance(520ms);
        EXPECT_NE(art->snapshot(), first);
        emoticons.ReleaseEmoClip(art);

        if (atSeat) {
            ItemInst* still = show(emoticons, Catalog::knIMAGE_SIZE_60x60, entry.id);
            // The picture is centred on the seat point, with 51 of its 60 units above it. That is
            // 85 %, the same share as 42.5 of 50 for the gift in the next test.
            EXPECT_EQ(still->bounds(), QRectF(-30, -51, 60, 60));
            emoticons.ReleaseEmoClip(still);
        }
    }
}

TEST_F(CatalogTest, GiftsComeBackFromThePoolLastFirstAndOnlyOnce)
{
    gifts.AddInfoList({{.id = 7, .picMediumUrl = u"images/s1.gif"_s, .picSmallUrl = u"emo/Cry.jpg"_s}});
    ItemInst* first = show(gifts, Catalog::knIMAGE_SIZE_60x60, 7);
    ItemInst* second = show(gifts, Catalog::knIMAGE_SIZE_60x60, 7);
    EXPECT_EQ(first->bounds(), QRectF(-25, -42.5, 50, 50));

    emoticons.ReleaseEmoClip(first);
    EXPECT_EQ(first->parentNode(), &root) << "it is another catalogue's";
    // After these calls the pool must hold first and then second, once. Had the repeated release
    // been accepted, second would be handed out twice below.
    for (ItemInst* released : {first, second, second})
        gifts.ReleaseGiftClip(released);

    const auto again = gifts.CreateGiftClip(Catalog::knIMAGE_SIZE_40x40, 7);
    EXPECT_EQ(again.get(), second);
    EXPECT_EQ(again->pos(), QPointF());
    EXPECT_EQ(show(gifts, Catalog::knIMAGE_SIZE_40x40, 7), first);
    // The pool is empty by now, so this clip is a new one, and the small size takes the small
    // picture's address.
    EXPECT_EQ(show(gifts, Catalog::knIMAGE_SIZE_40x40, 7)->msImageUrl, "emo/Cry.jpg");
}

TEST_F(CatalogTest, ArtThatCannotBeHadKeepsItsSpinner)
{
    FakeWebServer web;
    web.answer("/module.svg", file(u"emo/Cry.svg"_s)); // only pictures are taken from the web
    int id = 0;
    for (const QString& address :
         {u"gift/missing.png"_s, u"gift/../emo/Cry.jpg"_s, u"emo/emo.xml"_s, web.address(u"/module.svg"_s)}) {
        gifts.AddInfoList({{.id = ++id, .picSmallUrl = address}});
        EXPECT_TRUE(spins(show(gifts, Catalog::knIMAGE_SIZE_40x40, id))) << qPrintable(address);
    }
    EXPECT_EQ(web.requests().size(), 7U);
}

TEST_F(CatalogTest, ClassArtWaitsForItsModuleAndThenPlaysAndRestsInTurn)
{
    gifts.AddInfoList({{.id = 7, .picAnimUrl = u"anim/Beer.svg"_s, .animClassname = u"Beer"_s}});
    ItemInst* beer = show(gifts, Catalog::knIMAGE_SIZE_40x40, 7);
    EXPECT_TRUE(spins(beer));
    clock.advance(1s);
    const Art* clip = driver.find<Art>(u"clip"_s);
    ASSERT_TRUE(clip && !spins(beer));

    // The clip still plays 3999 ms after the check above and rests at 8000 ms, so the change falls
    // somewhere between the two.
    clock.advance(3999ms);
    EXPECT_TRUE(clip->isPlaying());
    clock.advance(4001ms);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_TRUE(driver.waitFor([clip] { return clip->isPlaying(); }, 25s));

    gifts.ReleaseGiftClip(beer);
    EXPECT_EQ(clock.runningTimers(), 0);
}

TEST_F(CatalogTest, BehavioursRunWhileShownAndStayBounded)
{
    const auto* dancer = root.add<Dancer>(u"dancer"_s, file(u"anim/Dancer.svg"_s));
    EXPECT_FALSE(dancer->blink) << "the eyes take the first blink at once";
    const auto* smoke = root.add<SmokeEmitter>(u"smoke"_s);
    const Node* drop = root.add<BeerDrop>(u"drop"_s)->childNamed(u"mc");

    clock.advance(41s);
    EXPECT_TRUE(dancer->blink);
    // The upper bound shows that old puffs are removed; without that the count would keep growing
    // over the 41 seconds.
    EXPECT_THAT(smoke->childCount(), testing::AllOf(testing::Gt(20), testing::Le(61)));
    EXPECT_LE(drop->y(), 500);

    root.hide();
    EXPECT_EQ(clock.runningTimers(), 0);
}

} // namespace
} // namespace holdem
