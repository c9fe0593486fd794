/*
 * Checks the emoticons and gifts that lie beside the seats: what replaces what, how long an item
 * stays and that it goes with its player. The fixture fills the emoticon and gift lists, and the
 * tests read the names of the nodes in a layer, in child order.
 */
#include "poker/table/TableTest.h"

namespace holdem {
namespace {

using testing::ElementsAre;

struct SeatItemsTest : TableTest {
    SeatItemsTest()
    {
        const QString art = u"emo/Happy.svg"_s;
        // An emoticon is named after its id, so the lists of names below tell which ids are on
        // show.
        for (const int id : {101, 1010, 201, 202, 305})
            emoticons.AddInfoList({{.id = id, .picSmallUrl = art, .name = QString::number(id)}});
        gifts.AddInfoList({{.id = 7, .picSmallUrl = art, .name = u"Tea"_s},
                           {.id = 8, .picSmallUrl = art, .name = u"Rum"_s, .userFilter = true}});
    }

    void emote(int seat, int id) { receive(RBoughtEmo{.senderSit = seat, .emoId = double(id), .toSit = seat}); }

    QStringList on(const QString& layer) const
    {
        QStringList names;
        for (const Node* item : table.ptView()->childNamed(layer)->childNodes())
            names.append(item->objectName());
        return names;
    }
    QStringList emotes() const { return on(u"emoCont"_s); }
    QStringList icons() const { return on(u"giftCont"_s); }
};

TEST_F(SeatItemsTest, EachEmoticonAndAnimationHasItsOwnFullTime)
{
    open();
    emote(0, 101);
    emote(4, 201);
    clock.advance(3s);
    emote(0, 1010);
    emote(0, 202);
    emote(4, 101);
    // None of these adds an item: 305 is in the list yet not shown, 199 is not listed, and the
    // last two name seats that cannot take one.
    for (const auto& [seat, id] : {std::pair{0, 305}, {0, 199}, {5, 101}, {kNoSeat, 201}})
        emote(seat, id);
    EXPECT_THAT(emotes(), ElementsAre("1010", "202", "101"));

    // The loss of seat 4 takes its 101 away at once. 1010 came at 3 s and stays 7 s of its own;
    // with the clock of the 101 it replaced, it would be gone after 4 s. 202 outlasts it.
    receive(RUserLost{.sit = 4});
    clock.advance(6999ms);
    EXPECT_THAT(emotes(), ElementsAre("1010", "202"));
    clock.advance(1ms);
    EXPECT_THAT(emotes(), ElementsAre("202"));
    clock.advance(13s);
    EXPECT_THAT(emotes(), ElementsAre());
}

TEST_F(SeatItemsTest, AThousandEmoticonsLeaveNothingBehind)
{
    open();
    // The opening has to come to rest first, or its own timers and nodes would spoil the two
    // counts.
    driver.advance(10s);
    const qsizetype timers = clock.runningTimers();
    const qsizetype nodes = stage.scene()->items().size();

    // A QPointer turns null when its node is destroyed, so 1,000 nulls mean that no emoticon
    // outlived its show.
    QList<QPointer<Node>> shown;
    for (int count = 0; count < 1000; ++count) {
        table.ptView()->sendEmo(0, 0, 101);
        shown.append(table.ptView()->childNamed(u"emoCont")->childNodes().back());
        if (count % 2 == 0) // the others are replaced while they load
            drainEvents();
    }
    driver.advance(7s);
    EXPECT_EQ(shown.count(nullptr), 1000);
    EXPECT_EQ(clock.runningTimers(), timers);
    EXPECT_EQ(stage.scene()->items().size(), nodes);
}

TEST_F(SeatItemsTest, AGiftReplacesThePhoneMarkOnLandingAndGoesWithItsOwner)
{
    PokerUser bob = player(u"bob"_s, 4);
    bob.sClientType = u"iPhone"_s;
    open({player(u"ann"_s, 0), bob});
    const RBoughtGift2 tea{.senderSit = 0, .giftId = 7, .fromChips = 900, .toSit = 4, .totalChips = 5'000};
    receive(tea);
    EXPECT_THAT(icons(), ElementsAre("PhoneIcon", "Tea"));
    EXPECT_EQ(table.getUserBySit(0)->nChips, 900);
    // The chips change with the message, but the phone mark stays until the gift has landed.
    driver.advance(800ms);
    EXPECT_THAT(icons(), ElementsAre("Tea"));

    receive(tea);
    // Bob goes while the second gift is still in flight, and it must not land on his empty seat.
    receive(RUserLost{.sit = 4});
    driver.advance(1s);
    EXPECT_THAT(icons(), ElementsAre());

    // With this setting, a gift marked userFilter is not shown: Tea appears at seat 0, Rum does
    // not.
    pgData.nHideGifts = 1;
    receive(RGiftShown2{.sit = 0, .giftId = 7});
    receive(RGiftShown2{.sit = 0, .giftId = 8});
    driver.advance(1s);
    EXPECT_THAT(icons(), ElementsAre("Tea"));
    pControl.popups.clear();
    driver.click(u"Tea"_s);
    ASSERT_EQ(pControl.popups.size(), 1U);
    EXPECT_EQ(pControl.lastPopup<GiftMenuRequest>()->sQid, "ann");
}

} // namespace
} // namespace holdem
