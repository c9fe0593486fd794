/*
 * Drives what a player does with others at a table: opening a seat's card to mute or hide a badge,
 * and answering buddy requests from the inbox. The fixture's helpers open the card or the inbox
 * through clicks and assert that it appeared, while askDemo raises a request on the server's side.
 * Tests then compare what the screen shows with the state of the house accounts and with the
 * commands logged by the house, which sent reads back.
 */
#include "journeys/TableJourney.h"
#include "toolkit/Toggle.h"

namespace holdem {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct PlayerJourney : TableJourney {
    void openCard(int seat)
    {
        driver().click(u"dp%1"_s.arg(seat));
        ASSERT_TRUE(driver().isShown(u"BaseballCard"_s));
    }

    void askDemo(const QString& asker)
    {
        house.table(kTable).askToBeBuddies(house.account(asker), house.account("demo"));
    }

    void openInbox()
    {
        driver().advance(4s); // the envelopes' flight
        driver().click(u"invCont.hitter"_s);
        ASSERT_TRUE(driver().isShown(u"BuddyDialog"_s));
    }

    // Gives one field from each logged request of that command, in the log's order, so a test can
    // check both who was answered and how many answers went out.
    QStringList sent(const QString& command, const char* field) const
    {
        QStringList values;
        for (const auto& request : house.gameRequests(command))
            values.append(request.params[field].toText());
        return values;
    }
};

TEST_F(PlayerJourney, MutesOnePlayerFromTheCardAndEachCardShowsItsOwnPlayersState)
{
    house::Account& ann = house.seat("ann", kTable, 1, 5'000);
    house::Account& bob = house.seat("bob", kTable, 7, 5'000);
    ann.city = u"Medan"_s;
    goToTable();
    // The toggle is read before Done closes the card. Closing it also lets the helper be called
    // for one seat after another.
    const auto mutedOnCard = [this](int seat) {
        openCard(seat);
        const bool muted = driver().find<Toggle>(u"muteCheck"_s)->value();
        driver().click(u"BaseballCard.btnDone"_s);
        return muted;
    };

    openCard(1);
    EXPECT_THAT(driver().textOf(u"usernameField"_s).toStdString(), HasSubstr("City: Medan"));
    driver().clickText(u"Mute player"_s);
    driver().keepShot(u"card"_s);
    driver().click(u"BaseballCard.btnDone"_s);
    EXPECT_FALSE(driver().isShown(u"BaseballCard"_s));
    // Bob's card is opened between two views of Ann's. A toggle that merely kept its last state
    // would show him as muted, and one that reset on opening would show Ann as not muted.
    EXPECT_FALSE(mutedOnCard(7));
    EXPECT_TRUE(mutedOnCard(1));

    house.table(kTable).say(ann, u"from the muted"_s);
    house.table(kTable).say(bob, u"from the heard"_s);
    driver().advance(20s); // the bubbles, which muting does not stop
    driver().clickText(u"Chat"_s);
    driver().advance(1s);
    EXPECT_TRUE(driver().sees(u"from the heard"_s));
    EXPECT_FALSE(driver().sees(u"from the muted"_s));
}

TEST_F(PlayerJourney, AVipHidesAndShowsTheBadge)
{
    house.account("demo").vip = true;
    goToTable();
    sit(4, 5'000);
    openCard(4);
    driver().keepShot(u"card-vip"_s);

    // The badge starts out shown, so the first click must hide it and the second bring it back,
    // both on the card and in the account.
    for (const bool shown : {false, true}) {
        driver().click(u"vipCheck"_s);
        EXPECT_EQ(driver().isShown(u"BaseballCard.vipMarker"_s), shown);
        EXPECT_EQ(house.account("demo").hidesVip, !shown);
    }
}

TEST_F(PlayerJourney, PagesThroughFourBuddyRequestsAcceptsOneDeniesOneAndIgnoresTheRest)
{
    // The askers take seats 0 to 3, which leaves seat 4 free for the viewer.
    const QStringList askers{"ann", "bob", "cyd", "dee"};
    for (int seat = 0; seat < askers.size(); ++seat)
        house.seat(askers[seat], kTable, seat, 5'000);
    goToTable();
    sit(4, 5'000);
    for (const QString& asker : askers)
        askDemo(asker);

    openInbox();
    // A page holds three requests in order of arrival, so the second slot is bob's. After paging
    // down, the first slot belongs to the fourth asker, dee.
    driver().click(u"btnAccept2"_s);
    driver().keepShot(u"buddies-1"_s);
    driver().click(u"pageDown"_s);
    driver().advance(1s);
    driver().click(u"btnDeny"_s);
    driver().keepShot(u"buddies-2"_s);
    // Done takes the marked answers from both pages together. Ann and cyd were left unmarked, so
    // the inbox still counts 2.
    driver().click(u"BuddyDialog.btnDone"_s);
    EXPECT_THAT(sent(u"acceptBuddy"_s, "qid"), ElementsAre("bob"));
    EXPECT_THAT(sent(u"ignoreBuddy"_s, "qid"), ElementsAre("dee"));
    EXPECT_TRUE(house.account("demo").isFriendOf(house.account("bob")));
    EXPECT_EQ(driver().textOf(u"inbox"_s), u"2");

    openInbox();
    driver().click(u"btnIgnoreAll"_s);
    EXPECT_EQ(house.gameRequests(u"ignoreAllBuddy"_s).size(), 1U);
    EXPECT_FALSE(driver().isShown(u"inbox"_s));
}

TEST_F(PlayerJourney, ABuddyRequestThatComesAfterLeavingWaitsInTheNextTablesInbox)
{
    house.seat("ann", kTable, 1, 5'000);
    goToTable();
    chooseOption(u"leaveButton"_s);
    awaitLobby();
    // The request is pushed while the viewer is in the lobby, with no table on screen to receive
    // it. The inbox must still count it after the next table is joined and a seat taken.
    house.push("demo", Value::list({"buddyRequest", -1, 7, "ann", "Ann"}));
    driver().advance(1s);
    joinTable();
    sit(4, 5'000);
    EXPECT_EQ(driver().textOf(u"inbox"_s), u"1");
    openInbox();
    driver().keepShot(u"buddies-after-leaving"_s);
    driver().click(u"btnAccept"_s);
    driver().click(u"BuddyDialog.btnDone"_s);
    EXPECT_THAT(sent(u"acceptBuddy"_s, "qid"), ElementsAre("ann"));
}

TEST_F(PlayerJourney, WhatOnlyASeatedViewerCanUseIsDisabledWhileWatching)
{
    house.seat("ann", kTable, 1, 5'000);
    goToTable();
    // The inbox needs a waiting request, or its control would have nothing to show and the test
    // could not tell disabled from hidden.
    askDemo(u"ann"_s);
    driver().advance(4s);
    ASSERT_EQ(driver().textOf(u"inbox"_s), u"1");
    driver().keepShot(u"table-watching-controls"_s);

    // Shown, and whether a click reaches it. The chat panel's button needs the panel open.
    const auto state = [this](const QString& control) {
        // The panel is opened only to look at its button and closed again afterwards, so that each
        // control is judged with the chat closed.
        if (control == u"chatEmo")
            driver().click(u"chatIcon"_s);
        const Node* node = driver().find(control);
        const QString seen = !node ? u"hidden"_s : application().stage().isReachable(*node) ? u"on"_s : u"off"_s;
        if (control == u"chatEmo")
            driver().click(u"closeChat"_s);
        return control + u' ' + seen;
    };
    const QStringList controls{u"emoIcon"_s, u"invCont.hitter"_s, u"chatEmo"_s};
    const auto states = [&] {
        QStringList all;
        for (const QString& control : controls)
            all << state(control);
        return all;
    };
    EXPECT_THAT(states(), ElementsAre("emoIcon off", "invCont.hitter off", "chatEmo off"));
    // These clicks confirm by effect what the reachability check reported: neither panel opens.
    for (const QString& control : {u"emoIcon"_s, u"invCont.hitter"_s})
        driver().click(control);
    EXPECT_FALSE(driver().isShown(u"EmoPanel"_s) || driver().isShown(u"BuddyDialog"_s));

    sit(4, 5'000);
    EXPECT_THAT(states(), ElementsAre("emoIcon on", "invCont.hitter on", "chatEmo on"));
    // Done is pressed with nothing marked, so the request stays in the inbox and its control can
    // be expected as off, not hidden, after standing up.
    openInbox();
    driver().click(u"BuddyDialog.btnDone"_s);

    chooseOption(u"standButton"_s);
    driver().advance(1s);
    EXPECT_THAT(states(), ElementsAre("emoIcon off", "invCont.hitter off", "chatEmo off"));
}

TEST_F(PlayerJourney, AnEmptySlotOfTheBuddyRequestsIsAPlainRectangle)
{
    house.seat("ann", kTable, 1, 5'000);
    goToTable();
    sit(4, 5'000);
    askDemo(u"ann"_s);
    openInbox();
    driver().keepShot(u"buddies-one"_s);

    const Node* list = driver().find(u"listCont"_s);
    // The list keeps three children even with a single request. The first is ann's, and the other
    // two fill the page and must have no content of their own.
    ASSERT_EQ(list->childCount(), 3);
    for (const Node* filler : {list->childNodes()[1], list->childNodes()[2]})
        EXPECT_EQ(filler->childCount(), 0);
    // The buttons beside an empty slot take no click: nothing is marked, so Done answers nothing.
    for (const char* beside : {"btnAccept2", "btnDeny2", "btnAccept3", "btnDeny3"}) {
        EXPECT_EQ(driver().find(beside)->opacity(), 0.5) << beside;
        driver().click(beside);
    }
    driver().click(u"BuddyDialog.btnDone"_s);
    EXPECT_TRUE(sent(u"acceptBuddy"_s, "qid").isEmpty());
    EXPECT_TRUE(sent(u"ignoreBuddy"_s, "qid").isEmpty());
}

TEST_F(PlayerJourney, TheCardAndTheDialogGoWhenTheServerSendsTheViewerToTheLobby)
{
    house.seat("ann", kTable, 1, 5'000);
    goToTable();
    sit(4, 5'000);
    askDemo(u"ann"_s);
    // The card is opened first and stays open while the inbox is opened over the table, so one
    // message from the server has to remove both.
    openCard(1);
    openInbox();

    house.push("demo", Value::list({"gotoLobby", -1}));
    driver().advance(1s);
    EXPECT_FALSE(driver().isShown(u"BaseballCard"_s));
    EXPECT_FALSE(driver().isShown(u"BuddyDialog"_s));
}

} // namespace
} // namespace holdem
