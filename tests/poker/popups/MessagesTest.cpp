/*
 * Opens message, leaderboard and report popups over recording controllers, presses their buttons
 * and checks what follows. A request goes in through show(), the driver clicks and reads the
 * display, and the outcome appears as a call text from sent() or as the desktop.exited flag.
 * Reading sent() empties the record, so each such check covers only the calls since the last one.
 * The exit flag is not emptied that way and has to be reset by hand where a test loops.
 */
#include "PopupTest.h"
#include "platform/controls/Button.h"
#include "platform/controls/DataGrid.h"

namespace holdem {
namespace {

using Messages = PopupTest;
using Goto = ErrorPopupRequest::Goto;
using testing::ElementsAre;

// The game decides where OK leads: with TXH the table is joined, while "DOM" ends the application.
// The braced values come back in the join call as bob, 1 and 7, and 7 is also the room number used
// from the lobby.
ErrorPopupRequest invitation(const QString& game = u"TXH"_s)
{
    return {"Invitation",
            "you have been invite to TXH game by bob \n <b>Come</b> and sit with us",
            Goto::Invited,
            {"bob", "1", 7},
            game};
}

TEST_F(Messages, OkCarriesOutTheLastRequestsAction)
{
    const struct {
        ErrorPopupRequest request;
        bool offersCancel;
        const char* call;
        bool exits;
    } cases[] = {
        {{.goTo = Goto::Nowhere}, false, "", false}, {{.goTo = Goto::Lobby}, false, "onToLobby()", false},
        {{.goTo = Goto::Server}, true, "", false},   {{.goTo = Goto::Menu}, false, "", true},
        {{.goTo = Goto::Logout}, false, "", true},   {invitation(), true, "tableJoin(bob, 1, 7)", false},
        {invitation("DOM"), true, "", true},
    };
    for (const auto& [request, offersCancel, call, exits] : cases) {
        // This message would end the application if its action survived. The Nowhere row therefore
        // fails unless the second request replaces both text and action.
        show({ErrorPopupRequest{"Disconnect", "Replaced before it is read", Goto::Menu}});
        show(request);
        EXPECT_EQ(driver.textOf("warning"), request.mess);
        EXPECT_EQ(driver.isShown("btnSubmitCancel"), offersCancel);
        driver.click("btnSubmitOk");
        EXPECT_FALSE(driver.isShown("ErrorPop"));
        EXPECT_EQ(sent(), call);
        // The flag is put back to false while it is read. Otherwise the exit of the Menu row would
        // still be set when the invitation row expects none.
        EXPECT_EQ(std::exchange(desktop.exited, false), exits);
    }
}

TEST_F(Messages, AnInvitationInTheLobbyJoinsDirectlyUnlessItIsCancelled)
{
    // Inside the lobby the same invitation leads to joinTableCheck(7) instead of tableJoin(bob, 1,
    // 7).
    pControl.bInLobbyRoom = true;
    pgData.isJoinFriend = true;
    show(invitation());
    driver.click("btnSubmitCancel");
    EXPECT_EQ(sent(), "");

    show(invitation());
    driver.click("btnSubmitOk");
    EXPECT_EQ(sent(), "joinTableCheck(7)");
    EXPECT_EQ(pgData.nNewRoomId, 7);
    EXPECT_FALSE(pgData.isJoinFriend);
}

TEST_F(Messages, ItsButtonsStayWithinReachHoweverLongTheTextAndWhateverElseIsOpen)
{
    // Three other popups are opened first, so the message has to come out on top of them for its
    // buttons to be clickable.
    show(TableBuyInRequest{});
    show(TopEventRequest{});
    show(UpdateTableRequest{});
    for (const auto& [button, lines] : {std::pair("btnSubmitCancel", 12), std::pair("btnSubmitOk", 400)}) {
        ErrorPopupRequest request = invitation();
        request.mess += u" Take a seat at my table."_s.repeated(lines);
        show(request);
        driver.keepShot(u"popup-error-%1"_s.arg(lines));
        driver.click(button);
        EXPECT_FALSE(driver.isShown("ErrorPop"));
    }
}

TEST_F(Messages, AMessageThatEndsTheApplicationCoversWhatCameOnTheDisplayAfterIt)
{
    // Such as the loading cover, which comes on the display after the popups and is then shown over them.
    auto* later = mainDisp.add<Button>(u"later"_s, u"Later"_s, QRectF(600, 450, 120, 30));
    int clicks = 0;
    QObject::connect(later, &Node::clicked, [&] { ++clicks; });
    driver.clickAt({660, 465});
    // The point is the middle of the button, 600 + 120 / 2 and 450 + 30 / 2. Without this proof
    // that it can be hit, the later check for no further click would mean nothing.
    ASSERT_EQ(clicks, 1);

    show(ErrorPopupRequest{"Disconnect", "The connection was lost", Goto::Menu});
    driver.clickAt({660, 465});
    EXPECT_EQ(clicks, 1) << "the dimming cover takes the click";
    driver.click("btnSubmitOk");
    EXPECT_TRUE(desktop.exited);
}

TEST_F(Messages, TheLeaderboardShowsWhatTheServerSent)
{
    // Two scores stand against twelve players, so second place gets 70 and third place an empty
    // text.
    TopEventRequest event{.poinList = {"9876543210123", "70"},
                          ._poin = "9876543210123",
                          ._start = "2010-02-01 00:00:00",
                          ._stop = "2010-02-28 23:59:59",
                          ._rule = "<b>Marathon</b><br>Every hand that you are dealt earns one point.",
                          ._stat = "0"};
    for (int place = 1; place <= 12; ++place)
        event.userList.append(u"<i>player%1</i>"_s.arg(place));
    show(event);
    driver.keepShot("popup-leaderboard");
    EXPECT_TRUE(driver.isShown("txtpaused"));
    EXPECT_EQ(driver.textOf("eventpoin"), "9876543210123");
    EXPECT_TRUE(driver.sees("<i>player1</i>"));

    const QList<DataGrid::Row>& rows = driver.find<DataGrid>("dg")->rows();
    EXPECT_EQ(rows[1], (DataGrid::Row{{"No", "2"}, {"UserId", "<i>player2</i>"}, {"Poin", "70"}}));
    EXPECT_EQ(rows[2]["Poin"], "");
    driver.clickText("No");
    driver.clickText("No");
    // The rows are held by reference, so they show the new order after the clicks. Having 12 in
    // front proves a comparison as numbers, since as text 9 would come first.
    EXPECT_EQ(rows.first()["No"], "12");

    driver.click("btn_rules");
    driver.click("btn_close_atas");
    EXPECT_FALSE(driver.isShown("EventPanel"));
    event._stat = "1";
    show(event);
    driver.keepShot("popup-rules");
    EXPECT_FALSE(driver.isShown("txtpaused"));
    EXPECT_EQ(driver.textOf("rules1"), "Marathon\nEvery hand that you are dealt earns one point.");
    driver.click("mc_rule.btnClose");
    EXPECT_FALSE(driver.isShown("rules1"));
}

TEST_F(Messages, AReportCarriesThePeriodAsAWholeNumberAndKeepsItsEntries)
{
    show(ReportRequest{});
    driver.fill("rep_ket", "The pot went to the wrong seat.");
    driver.keepShot("popup-report");
    // A fraction is cut off, so 12.7 is sent as 12, while text that is no number as a whole, such
    // as 12x, is sent as 0.
    for (const char* period : {"12.7", "12x"}) {
        show(ReportRequest{});
        driver.fill("rep_p", period);
        driver.click("btnSubmitReport");
    }
    EXPECT_THAT(pControl.calls, ElementsAre("onReportAccept(12, The pot went to the wrong seat., 13)",
                                            "onReportAccept(0, The pot went to the wrong seat., 13)"));
    EXPECT_FALSE(driver.isShown("ReportErrorPanel"));
}

} // namespace
} // namespace holdem
