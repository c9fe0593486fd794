/*
 * Checks the two forms in which a player types an amount: the buy-in at a table and the transfer
 * of a deposit into chips. A test shows a form by its request, types and confirms like a player,
 * then reads the fields, the warning and, through sent(), what reached the controller. A refused
 * amount leaves a warning and sends nothing, while an accepted one is sent once.
 */
#include "PopupTest.h"

namespace holdem {
namespace {

using ChipForms = PopupTest;

TEST_F(ChipForms, TheBuyInOfferFollowsThePlayersChips)
{
    // The highest buy-in is 10,000 or the player's chips if fewer, without the fraction: 600.5
    // gives 600. With 400 chips, less than the minimum of 500, the form shows the same 10,000 and
    // 5000 as for a player with plenty.
    const struct {
        Amount chips;
        const char* balance;
        const char* highest;
        const char* proposal;
    } cases[] = {
        {20'000, "20,000", "10,000", "5000"}, {5'000, "5,000", "5,000", "5000"}, {3'000, "3,000", "3,000", "750"},
        {600.5, "600", "600", "600"},         {400, "400", "10,000", "5000"},
    };
    for (const auto& [chips, balance, highest, proposal] : cases) {
        pgData.points = chips;
        show(TableBuyInRequest{});
        EXPECT_EQ(driver.textOf("balanceField"), balance);
        EXPECT_EQ(driver.textOf("minField"), "500");
        EXPECT_EQ(driver.textOf("maxField"), highest) << chips;
        EXPECT_EQ(driver.textOf("field"), proposal) << chips;
    }
}

TEST_F(ChipForms, ABuyInOutOfBoundsIsWarnedOfAndNotSent)
{
    pgData.points = 10'000;
    tControl.table->nBuyFee = 100;
    show(TableBuyInRequest{.nSit = 3});

    // 4294967796 is 2^32 + 500, so an amount cut to 32 bits would pass as a valid 500. 9901 is
    // within the maximum, but with the fee of 100 it comes to 10,001, one more than the player
    // has.
    const std::pair<const char*, const char*> refused[] = {
        {"", "Please enter a valid buy-in amount!"},          {"0", "Please enter a valid buy-in amount!"},
        {"10001", "That value is above the maximum buy-in."}, {"4294967796", "That value is above the maximum buy-in."},
        {"499", "That value is below the minimum buy-in."},   {"9901", "Not Enough Chip"},
    };
    for (const auto& [typed, warning] : refused) {
        driver.fill("field", typed);
        driver.click("btnBuyinAccept");
        EXPECT_EQ(driver.textOf("warner"), warning) << typed;
    }
    driver.click("btnBuyinCancel");
    EXPECT_EQ(sent(), "");

    // Both ends of the range are allowed: 500 is the minimum, and 9900 plus the fee of 100 uses up
    // the 10,000 chips.
    for (const QString& amount : {u"500"_s, u"9900"_s}) {
        show(TableBuyInRequest{.nSit = 3});
        EXPECT_EQ(driver.textOf("warner"), "");
        // The field drops everything but digits, and the typing replaces the proposed amount
        // instead of adding to it.
        driver.type(u"-x."_s + amount);
        driver.click("btnBuyinAccept");
        EXPECT_EQ(sent(), u"onBuyInAccept(%1, 3)"_s.arg(amount));
    }
}

TEST_F(ChipForms, EnterBuysInOnceAndWithEveryDigit)
{
    pgData.points = room->maxBuyin = kHugeAmount;
    // The proposal is 100 of these blinds, 9,876,543,210,100, which is still below the maximum and
    // far beyond 32 bits.
    room->bigBlind = 98'765'432'101;
    tControl.table->nMinBuyIn = 1'000'000'000'000;
    show(TableBuyInRequest{.nSit = 8});
    EXPECT_EQ(driver.textOf("field"), "9876543210100");

    // One above the maximum of 9,876,543,210,123, so this Return sends nothing. Of the two Returns
    // after the correction only the first counts, because it closes the form.
    driver.type("9876543210124");
    driver.key("Return");
    driver.keepShot("popup-buyin");
    driver.fill("field", "9876543210123");
    driver.key("Return");
    driver.key("Return");
    EXPECT_EQ(sent(), "onBuyInAccept(9876543210123, 8)");
    EXPECT_FALSE(driver.isShown("TableCashier"));
}

TEST_F(ChipForms, EnterBuysNothingOnceTheFormIsGoneOrWhenItOpenedTheForm)
{
    const std::function<void()> endings[] = {
        [&] { driver.click("btnBuyinCancel"); },
        [&] { popups.removeBuyin(); },
        [&] { emit pControl.tableJoined(); },
        [&] { emit pControl.lobbyJoined(); },
    };
    // However the form goes away, a later Return must not reach it. The empty sent() at the end of
    // the test covers all four ways.
    for (const auto& end : endings) {
        show(TableBuyInRequest{});
        end();
        EXPECT_FALSE(driver.isShown("TableCashier"));
        driver.key("Return");
    }

    Node* seat = mainDisp.add(u"seat"_s);
    seat->takeFocus();
    // The form opens while the key press is still being handled, and that same press must not
    // confirm it as well.
    QObject::connect(seat, &Node::keyPressed, [&] { show(TableBuyInRequest{}); });
    driver.key("Return");
    EXPECT_TRUE(driver.isShown("TableCashier"));
    EXPECT_EQ(sent(), "");
}

TEST_F(ChipForms, TheTransferPreviewsItsChipsAndStaysWithinTheBalance)
{
    pgData.deposit = kHugeAmount;
    // At 1.5 chips to the unit, 3 becomes 4.5 and is shown as 4, so the preview rounds down.
    pgData.chipConvert = 1.5;
    show(TransferChipsRequest{});
    EXPECT_EQ(driver.textOf("balanceField"), "Your Account Balance:\n9,876,543,210,123");
    EXPECT_EQ(driver.textOf("minmaxField"), "Convert To:\n PokerChip = 30,000");
    driver.type("3");
    EXPECT_EQ(driver.textOf("minmaxField"), "Convert To:\n PokerChip = 4");

    driver.fill("field", "0");
    driver.key("Return");
    EXPECT_EQ(driver.textOf("warner"), "Please enter a valid Chip amount!");
    // One more than the deposit is refused; the whole deposit, tried next, is accepted.
    driver.fill("field", "9876543210124");
    driver.click("btnTransAccept");
    EXPECT_EQ(driver.textOf("warner"), "You do not have enough balance.");
    driver.keepShot("popup-transfer");

    driver.fill("field", "9876543210123");
    driver.key("Return");
    EXPECT_EQ(sent(), "onTransAccept(9876543210123)");
    EXPECT_FALSE(driver.isShown("TransferChips"));
}

} // namespace
} // namespace holdem
