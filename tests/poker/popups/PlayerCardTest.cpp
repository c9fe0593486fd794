/*
 * Checks the card of a single player and the dialog that answers buddy requests. The card tests
 * seat two players, open a card and then call it directly or through the driver, comparing its
 * display with the calls the controllers recorded. The dialog tests refill the list of pending
 * requests before each opening, because the dialog takes its rows from there. Both groups open
 * popups several times in one test, so whatever an earlier opening left behind must not show in
 * the next.
 */
#include "PopupTest.h"
#include "platform/controls/TextInput.h"
#include "platform/scene/Shape.h"
#include "poker/popups/modules/BaseballCard.h"
#include "support/FakeWebServer.h"
#include "support/Pictures.h"

namespace holdem {
namespace {

using testing::ElementsAre;

struct PlayerCard : PopupTest {
    BaseballCard& open(const std::shared_ptr<PokerUser>& player)
    {
        show(BaseballCardRequest{.pokus = player});
        driver.settle();
        // Calls made by the opening itself are thrown away here, so a test sees only those it
        // causes afterwards.
        sent();
        return *driver.find<BaseballCard>(u"BaseballCard"_s);
    }

    // These run after the base constructor has set up the table. Seated any earlier, the players
    // would be lost when the table is assigned.
    std::shared_ptr<PokerUser> ann = seat(u"ann"_s, 0);
    std::shared_ptr<PokerUser> bob = seat(u"bob"_s, 3);
};

TEST_F(PlayerCard, ShowsWhatTheRecordHoldsLiterallyAndStaysForAPlayerWhoHasLeft)
{
    // The name carries markup and a placeholder mark. Both must appear as typed, which fails if
    // the text is read as rich text or filled in by repeated arg() calls.
    bob->sUserName = u"<b>B&%2"_s;
    bob->nTotalPoints = kHugeAmount + 0.75;
    bob->sCity = u"-"_s;
    bob->sProv = u"Bali"_s;
    open(bob);
    // A request without a player leaves the open card as it was, still showing bob. His chips end
    // in 123, so the extra 0.75 is dropped and not rounded up.
    show(BaseballCardRequest{});

    EXPECT_EQ(driver.textOf(u"usernameField"_s), u"Name: <b>B&%2\nChips: 9,876,543,210,123\nCity: -\nProvince: Bali");
    for (const char* hidden : {"btnAbuse", "amtBox", "feedCheck", "btnItems", "btnBuyItems", "btnAddBuddy"})
        EXPECT_FALSE(driver.isShown(hidden)) << hidden;
}

TEST_F(PlayerCard, OffersMuteOnOtherCardsAndTheBadgeOnlyOnTheOwnCardOfAVip)
{
    struct Case {
        std::shared_ptr<PokerUser> player;
        bool vip, mute, showVip;
    };
    // The marker follows the player's VIP flag and the mute box depends on whose card it is. The
    // VIP box needs both, so it is absent from bob's card and from ann's once her flag is off.
    for (const Case& each : {Case{ann, true, false, true}, {bob, true, true, false}, {ann, false, false, false}}) {
        each.player->bIsVip = each.vip;
        open(each.player);
        EXPECT_EQ(driver.isShown(u"vipMarker"_s), each.vip);
        EXPECT_EQ(driver.isShown(u"muteCheck"_s), each.mute);
        EXPECT_EQ(driver.isShown(u"vipCheck"_s), each.showVip);
    }
}

TEST_F(PlayerCard, FitsThePicture)
{
    FakeWebServer web;
    bob->sPicLrgURL = web.address(u"/bob.png"_s);
    // Wide pictures are set to a width of 180 and the others to a height of 100. So 160 by 100
    // grows by 1.125 to 180 by 112.5, while 150 by 100 keeps its size.
    const std::pair<QSize, QSizeF> cases[]{
        {{300, 100}, {180, 60}}, {{100, 200}, {50, 100}}, {{160, 100}, {180, 112.5}}, {{150, 100}, {150, 100}}};
    for (const auto& [given, shown] : cases) {
        // The address stays the same while the picture behind it changes, so each opening has to
        // fetch it again.
        web.answer("/bob.png", pngOf(given));
        open(bob);
        EXPECT_EQ(driver.find(u"BaseballCard.picture"_s)->bounds().size(), shown);
    }
}

TEST_F(PlayerCard, TheChipGiftBoxSendsNoMoreThanItsLimit)
{
    BaseballCard& card = open(bob);
    QList<Amount> gifts;
    QObject::connect(&card, &BaseballCard::giftChips, [&](const QString&, Amount nAmt) { gifts.append(nAmt); });
    card.maxGiftSend = 100;
    // The box is hidden when a card opens and must be shown before it can be filled. Of the three
    // amounts, 0 sends nothing, 50 passes and 500 is cut to the limit of 100.
    card.amtBox->show();

    for (const char* typed : {"0", "50", "500"}) {
        driver.fill(u"amtBox"_s, typed);
        driver.key(u"Return"_s);
    }
    EXPECT_THAT(gifts, ElementsAre(50, 100));
}

TEST_F(PlayerCard, OpensOnlyWebAddressesAndActsOnlyOnASeatedPlayer)
{
    BaseballCard& card = open(bob);
    for (const char* address : {"file:///etc/passwd", "", "https://example.com/bob"}) {
        // The address is changed after the card was opened, so the card has to read it from the
        // player's record at the moment of asking.
        bob->sProfileURL = address;
        card.askForProfile();
    }
    EXPECT_THAT(desktop.opened, ElementsAre(QUrl("https://example.com/bob")));

    card.askForBuddy();
    card.askForGift();
    card.askForGiftMenu();
    EXPECT_FALSE(card.isShown());
    EXPECT_EQ(sent(), u"onAddBuddy(bob); onQueryGifts2(3)");
    EXPECT_THAT(tControl.takeCalls(), ElementsAre("onAddBuddy(bob)"));

    // The card still holds bob's record, but he is no longer found at the table. Both asks then do
    // nothing, and the single gift menu below dates from when he was seated.
    tControl.table->aUsers.clear();
    card.askForGift();
    card.askForGiftMenu();
    EXPECT_EQ(sent(), u"");
    ASSERT_EQ(pControl.popups.size(), 1U);
    EXPECT_EQ(pControl.lastPopup<GiftMenuRequest>()->sit, 3);
}

struct BuddyRequests : PopupTest {
    /// Opens the dialog with the requests of p1, p2 and so on.
    void open(int count)
    {
        // Tests call this several times, and requests left from the last call would spoil the
        // count.
        pgData.removeAllBuddyInvites();
        for (int number = 1; number <= count; ++number)
            pgData.addBuddyInvite({.sQid = u"p%1"_s.arg(number), .sName = u"P%1"_s.arg(number)});
        show(BuddyDialogRequest{});
    }

    bool canPress(const QString& name) { return driver.find(name)->isEnabled(); }
    bool takesPointer(const QString& name) { return driver.find(name)->isPointerEnabled(); }
};

QStringList stopsOf(const Node* node)
{
    // The cast is unchecked, so the node must be a Shape. A fill without a gradient gives an empty
    // list.
    const QGradient* gradient = static_cast<const Shape*>(node)->fill().gradient();
    QStringList stops;
    for (const auto& [at, color] : gradient ? gradient->stops() : QGradientStops{})
        stops << color.name();
    return stops;
}

TEST_F(BuddyRequests, DrawsTheRowsInTheirShadesAndLeavesAnEmptySlotGreyWithItsButtonsHalfFaded)
{
    open(1);
    const Node* list = driver.find(u"listCont"_s);
    // The list is filled up to three slots: one request makes one row and two plain fillers
    // without children.
    ASSERT_EQ(list->childCount(), 3);
    const Node* row = list->childNodes()[0];
    EXPECT_THAT(stopsOf(row->childNamed(u"plain"_s)), ElementsAre("#3f3f3f", "#0c0c0c"));
    EXPECT_THAT(stopsOf(row->childNamed(u"hover"_s)), ElementsAre("#002266", "#000c22"));
    EXPECT_THAT(stopsOf(row->childNamed(u"selected"_s)), ElementsAre("#005566", "#001c22"));
    for (const Node* filler : {list->childNodes()[1], list->childNodes()[2]}) {
        EXPECT_EQ(static_cast<const Shape*>(filler)->fill().color(), QColor(0xCCCCCC));
        EXPECT_EQ(filler->childCount(), 0);
    }
    for (const char* button : {"btnAccept", "btnDeny"}) {
        EXPECT_EQ(driver.find(button)->opacity(), 1) << button;
        EXPECT_TRUE(takesPointer(button)) << button;
    }
    for (const char* button : {"btnAccept2", "btnDeny2", "btnAccept3", "btnDeny3"}) {
        EXPECT_TRUE(driver.isShown(button)) << button;
        EXPECT_EQ(driver.find(button)->opacity(), 0.5) << button;
        EXPECT_FALSE(takesPointer(button)) << button;
    }
}

TEST_F(BuddyRequests, PagesByThreeAndReopensOnTheFirstPageEvenFromMidMove)
{
    for (const auto& [count, pages] : {std::pair{0, 1}, {1, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}}) {
        open(count);
        EXPECT_FALSE(canPress(u"pageUp"_s));
        int seen = 1;
        // The limit of 9 ends the loop even if the button never becomes disabled. The expected
        // pages are the count divided by three and rounded up, but at least one.
        for (; canPress(u"pageDown"_s) && seen < 9; ++seen)
            driver.click(u"pageDown"_s);
        EXPECT_EQ(seen, pages) << count;
    }
    driver.advance(600ms);
    // Two pages down at 210 each. The third page holds only the seventh request, so just its first
    // pair of buttons reacts.
    EXPECT_EQ(driver.find(u"listCont"_s)->y(), -420);
    EXPECT_TRUE(takesPointer(u"btnDeny"_s));
    EXPECT_FALSE(takesPointer(u"btnDeny2"_s));

    driver.click(u"pageUp"_s);
    // The dialog is reopened while the list is still moving to the second page. If that move ran
    // on, the list would not end at 0.
    open(7);
    driver.advance(600ms);
    EXPECT_EQ(driver.find(u"listCont"_s)->y(), 0);
}

TEST_F(BuddyRequests, AnAnswerForAllOverridesTheMarksAndOnlyIgnoreAllReachesALateRequest)
{
    struct Case {
        const char* button;
        const char* calls;
        int pending;
    };
    for (const Case& each : {Case{"btnAcceptAll", "onAcceptBuddy(p1, P1); onAcceptBuddy(p2, P2)", 1},
                             {"btnDenyAll", "onIgnoreBuddy(p1); onIgnoreBuddy(p2)", 1},
                             {"btnIgnoreAll", "onIgnoreAllBuddy()", 0},
                             {"btnDone", "onAcceptBuddy(p2, P2); onIgnoreBuddy(p1)", 1}}) {
        open(2);
        // The first request is accepted and then denied, so its last mark counts. The Done row
        // shows this, and also that acceptances are sent before refusals.
        for (const char* marker : {"btnAccept", "btnDeny", "btnAccept2"})
            driver.click(marker);
        // This request arrives after the dialog was opened. It stays pending after every answer
        // but Ignore All, which leaves none.
        pgData.addBuddyInvite({.sQid = u"late"_s});
        driver.click(each.button);

        EXPECT_EQ(sent(), QString(each.calls));
        EXPECT_EQ(pgData.aBuddyInvites.size(), each.pending);
        EXPECT_THAT(tControl.takeCalls(), ElementsAre("updateInbox()"));
        EXPECT_FALSE(driver.isShown(u"BuddyDialog"_s));
    }
}

} // namespace
} // namespace holdem
