/*
 * Checks how lists of emoticons and gifts are read, from local XML texts as well as from server
 * replies. The emoticon functions build their records from the texts or the category alone, while
 * the gift tests call the decoders directly and not through the dispatcher.
 */
#include "poker/protocol/LocalEmoticons.h"
#include "poker/protocol/Replies.h"
#include "poker/protocol/decoders/GiftReplies.h"

namespace holdem {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

TEST(LocalEmoticons, NumbersEachListsItemsByTheirPosition)
{
    const QString emoticons = "<emoList>" + QString("<han handler='Cry'/>").repeated(10) + "</emoList>";
    const QList<CatalogEntry> items = localEmoInfo(emoticons, "<animList><han handler='Pig'/></animList>").oJSON;

    ASSERT_EQ(items.size(), 11);
    // An id is the category, a 0, and the position counted from 1: the ninth item of category 1 is
    // 109 and the tenth 1010, so ids do not keep one width.
    EXPECT_EQ(fields(items[0].id, items[8].id, items[9].id, items[9].picMediumUrl), "101 109 1010 emo/Cry.jpg");
    const QString clip = "anim/Pig" + kClipFileEnding.toString();
    EXPECT_THAT(items[10],
                FieldsAre(201, clip, "anim/Pig.jpg", clip, "", "", "Pig", "ActionText0", "clientData0", false));
    EXPECT_THAT(localEmoInfo("<emoList/>", "<broken").oJSON, IsEmpty());
}

TEST(LocalEmoticons, OffersEachCategorysItemsForFree)
{
    const std::pair<int, const char*> cases[] = {{-1, "1 15 1015"}, {2, "2 5 205"}, {3, "3 0 0"}, {-2, "-2 0 0"}};
    // Category -1 answers as category 1 does. For 3 and -2 the list is empty, and value() at index
    // -1 then gives a default entry with id 0 instead of failing.
    for (const auto& [category, expected] : cases) {
        const REmoPrices prices = localEmoPrices(category);
        const PriceEntry last = prices.emoArray.value(prices.emoArray.size() - 1);
        EXPECT_EQ(fields(prices.emoType, prices.emoArray.size(), last.id), expected);
        EXPECT_EQ(last.price, 0);
        EXPECT_THAT(prices.catArray, ElementsAre(FieldsAre(1, "Emotion")));
    }
}

TEST(GiftReplies, ReadsTheGiftLists)
{
    EXPECT_THAT(replies::onUserGifts(words("c r 2 1 5 Tea")), FieldsAre(2, ElementsAre(FieldsAre(1, 5, "Tea"))));
    EXPECT_THAT(replies::onUserGifts2(words("c r 2").append(words("5 Tea"))).gifts, ElementsAre(FieldsAre("5", "Tea")));
    EXPECT_THAT(replies::onGiftPrices(Value::list({"c", "r", 1, 10, nullptr, 20})), FieldsAre(1, ElementsAre(10, 20)));
    // The last run is cut short after 6, so its price and flag fall back to 0 and false.
    EXPECT_THAT(replies::onGiftPrices2(words("c r 2 x").append(words("5 100 1 6"))).giftArray,
                ElementsAre(FieldsAre(5, 100, true), FieldsAre(6, 0, false)));
}

TEST(GiftReplies, KeepsArtInsideTheAssetFolder)
{
    const auto info =
        replies::onGiftInfo2(words("c r").append(words("5 a..b.jpg ../m x/%2e%2e/s /etc/a C Tea act data")));
    // Paths that climb with two dots, also when escaped as %2e%2e, or that start at the root read
    // as empty. Two dots inside a file name are no path step, so a..b.jpg stays.
    EXPECT_THAT(info.oJSON, ElementsAre(FieldsAre(5, "gift/a..b.jpg", "", "", "", "C", "Tea", "act", "data", false)));
}

} // namespace
} // namespace holdem
