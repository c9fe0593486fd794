/*
 * Follows friends from the store in pControl through the controller and its model to the rows of
 * the panel, and clicks on those rows back to calls on pControl. What a row offers depends on both
 * the friend's room and whether the viewer is in the lobby or at a table. Store changes are
 * gathered and reach the rows when the test clock moves on, so tests advance it before reading
 * them. Clicking needs the panel revealed, while rows() reads the data behind it and works on a
 * hidden panel too.
 */
#include "poker/commonUI/CommonUIController.h"
#include "poker/commonUI/CommonUIView.h"
#include "poker/commonUI/panel/FriendList.h"
#include "poker/commonUI/panel/ListActionItem.h"
#include "support/ControllerTest.h"
#include "support/FakeWebServer.h"
#include "support/Pictures.h"
#include "toolkit/SafeImageLoader.h"

namespace holdem {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The uid is the name in lower case. Room 12 or 0 stands for a friend who can be joined from the
// lobby, -1 for one in the lobby and -2 for one who gets the status otherinvite.
UserPresence friendAt(const QString& name, double room, const QString& server = u"7"_s)
{
    return {.sQid = name.toLower(),
            .nServerId = server,
            .nRoomId = room,
            .sFirstName = name,
            .sLastName = u"Montgomery"_s,
            .tableStakes = u"50/100"_s};
}

struct FriendsPanel : ControllerTest {
    FriendsPanel()
    {
        common.startCommonUIController();
        emit pControl.initCommonUI();
        emit pControl.displayCommonUI();
    }

    /// An account refresh.
    void refill(const QList<UserPresence>& friends)
    {
        pControl.friends->clearPlayer();
        for (const UserPresence& one : friends)
            pControl.friends->addPlayer(one);
        // Without this step the rows would still show the previous list, since adding a friend
        // does not rebuild them at once.
        driver.advance(1ms);
    }

    void joinTable(int number)
    {
        // The number is set before the signal, so that whoever handles the signal already finds
        // the new table.
        pgData.gameRoomId = number;
        emit pControl.tableJoined();
    }

    void reveal() const
    {
        common.uiView->show();
        common.uiView->panel->show();
    }

    // Gives "uid status", with " invited" appended for a marked friend, in the order in which the
    // panel lists them.
    QStringList rows() const
    {
        QStringList lines;
        for (const FriendEntryPtr& entry : common.uiView->panel->playingNowDP())
            lines.append(entry->uid + u' ' + *entry->playStatus + (*entry->invited ? u" invited"_s : QString()));
        return lines;
    }

    CommonUIController common{context};
};

TEST_F(FriendsPanel, StatusesFollowTheViewerBetweenLobbyAndTable)
{
    refill({friendAt(u"Al"_s, 12), friendAt(u"Bo"_s, 0), friendAt(u"Cy"_s, -1), friendAt(u"Dolores"_s, -2)});
    const auto fromLobby = ElementsAre("al join", "bo join", "cy lobby", "dolores otherinvite");
    EXPECT_THAT(rows(), fromLobby);
    // The full name has 18 characters; the first 14 are kept and followed by dots.
    EXPECT_EQ(common.uiModel.getOnlineUser(u"dolores"_s)->label, "Dolores Montgo...");
    // The friend was added with stakes of 50/100 and now holds 7, the value given as the server
    // id.
    EXPECT_EQ(pControl.friends->friendsList.last().tableStakes, "7");

    pgData.QLiveToggle = 1;
    joinTable(12);
    // Al sits at the viewer's table 12, so his row changes from join to table and moves to the
    // end. The others turn from friends to join into friends to invite.
    EXPECT_THAT(rows(), ElementsAre("bo liveinvite", "cy lobbyinvite", "dolores otherinvite", "al table"));
    // Joining took the toggle from 1 to -1, and closing the panel below brings it back to 1.
    EXPECT_EQ(pgData.QLiveToggle, -1);
    EXPECT_THAT(common.uiModel.checkSameTable(12, {}), IsEmpty()) << "a friend is newly seated only once";

    reveal();
    driver.setScale(1.5);
    driver.settle();
    EXPECT_TRUE(driver.sees(u"Playing Now (4)"_s) && driver.sees(u"At This Table"_s));
    driver.keepShot(u"friends-panel"_s);
    driver.click(u"closeButton"_s);
    EXPECT_EQ(pgData.QLiveToggle, 1);

    // The test leaves gameRoomId alone here; the signal is enough to bring back the lobby statuses
    // and hide the panel.
    emit pControl.lobbyJoined();
    EXPECT_THAT(rows(), fromLobby);
    EXPECT_FALSE(driver.isShown(u"friendSelector"_s));
}

TEST_F(FriendsPanel, JoinGoesThroughTheLobbyOrTheTableAndNeedsAServer)
{
    reveal();
    // Both friends share room 12 but have no server id. The click must then do nothing, and the
    // pair must not count as two at one table.
    refill({friendAt(u"Al"_s, 12, {}), friendAt(u"Bo"_s, 12, {})});
    driver.click(u"ctaJoin"_s);
    EXPECT_THAT(pControl.takeCalls(), IsEmpty());
    EXPECT_FALSE(common.uiModel.isTwoAtTable);

    refill({friendAt(u"Al"_s, 12)});
    driver.click(u"ctaJoin"_s);
    // From the lobby the tabs are switched first and the table is checked next. At a table, as
    // below, a single call carries friend, server and room.
    EXPECT_THAT(pControl.takeCalls(), ElementsAre("updateLobbyTabs(normal)", "joinTableCheck(12)"));
    EXPECT_TRUE(pgData.isJoinFriend && pgData.joinFriendId == u"al" && pgData.nNewRoomId == 12);

    joinTable(12);
    reveal();
    refill({friendAt(u"Al"_s, 30)}); // into the cell that has just shown "At This Table"
    driver.click(u"ctaJoin"_s);
    EXPECT_THAT(pControl.takeCalls(), ElementsAre("tableJoin(al, 7, 30)"));
}

TEST_F(FriendsPanel, AnInvitationIsMarkedUntilItsFriendHasBeenListedAtATable)
{
    const QList friends{friendAt(u"Al"_s, -2), friendAt(u"Bo"_s, 30)};
    reveal();
    refill(friends);
    driver.click(u"invite"_s);
    EXPECT_THAT(pControl.takeCalls(), ElementsAre("onSentInvitePopup(al)"));
    EXPECT_TRUE(driver.isShown(u"invited"_s));
    refill(friends);
    // Bo can be joined and is listed ahead of Al, though added after him. Al's mark has outlived
    // the refresh.
    EXPECT_THAT(rows(), ElementsAre("bo join", "al otherinvite invited"));

    joinTable(12);
    common.uiModel.addInviteIssued(u"al"_s);
    common.uiModel.addInviteIssued(u"bo"_s);
    refill(friends); // Al's mark is used up by the list of one, Bo's by the last
    EXPECT_THAT(rows(), ElementsAre("bo liveinvite invited", "al otherinvite"));
    refill(friends);
    EXPECT_THAT(rows(), ElementsAre("bo liveinvite", "al otherinvite"));
}

TEST_F(FriendsPanel, AnOutstandingInviteHoldsItsFriendApartUntilTheyArrive)
{
    CommonUIModel& model = common.uiModel;
    refill({friendAt(u"Al"_s, 12), friendAt(u"Bo"_s, 30)});
    // An invited friend leaves the online list, so the lookup gives null, yet the count for table
    // 12 still includes him.
    model.addInvite(model.getOnlineUser(u"al"_s));
    EXPECT_EQ(model.getOnlineUser(u"al"_s), nullptr);
    EXPECT_EQ(model.getTableBuddyCount(12), 1);

    // The viewer arrives at the table where Al already is, which settles the invite: he returns to
    // the rows and the list of invited friends empties.
    joinTable(12);
    EXPECT_THAT(rows(), ElementsAre("bo liveinvite", "al table"));
    EXPECT_THAT(model.fInvDP(), IsEmpty());
}

TEST_F(FriendsPanel, FiveHundredFriendsAreBuiltOnceAndAHiddenPanelFetchesNothing)
{
    FakeWebServer pictures;
    refill({});
    joinTable(12);
    for (int index = 0; index < 500; ++index) {
        // The remainder spreads the friends over rooms 0 to 19, 25 in each, so that 25 of them
        // share the viewer's table 12.
        UserPresence one = friendAt(u"F%1"_s.arg(index), index % 20);
        one.sPicURL = pictures.address(u"/friend.jpg"_s);
        pControl.friends->addPlayer(one);
    }
    // Five hundred additions have built nothing so far. One tick then builds all the rows, and a
    // single counted hit shows that it happened once.
    EXPECT_THAT(rows(), IsEmpty());
    driver.advance(1ms);
    EXPECT_EQ(rows().size(), 500);
    EXPECT_TRUE(pictures.requests().empty());
    EXPECT_THAT(pControl.hits, ElementsAre("FriendsPlayingNow"));

    // The friend is copied into the new list before refill() clears the store it comes from.
    refill({pControl.friends->friendsList.first()});
    reveal();
    EXPECT_TRUE(waitUntil([&] { return pictures.requests().size() == 1; }));
}

TEST_F(FriendsPanel, MovesToTheStoreOfALaterLogin)
{
    refill({friendAt(u"Al"_s, 12)});
    // No tick follows this addition, so an update is still pending when the store is replaced. It
    // must not bring back friends from the old store.
    pControl.friends->addPlayer(friendAt(u"Bo"_s, 12));
    pControl.replaceFriends();
    driver.advance(1ms);
    EXPECT_THAT(rows(), IsEmpty());
    refill({friendAt(u"Cy"_s, -1)});
    EXPECT_THAT(rows(), ElementsAre("cy lobby"));
}

TEST_F(FriendsPanel, TheSectionStaysFoldedAndHoldsStillUnderThePointer)
{
    reveal();
    refill({friendAt(u"Al"_s, -1)});
    const auto* list = driver.find<FriendList>(u"playingNowList"_s);
    const QPointF onList = list->mapToScene(QPointF(100, 30));
    driver.press(onList);
    refill({friendAt(u"Al"_s, -1), friendAt(u"Bo"_s, -1)});
    // A row is 59 high. While the pointer is down the list keeps its one row, so nothing shifts
    // under it; the release lets the second in, giving 2 x 59 = 118.
    EXPECT_EQ(list->height(), 59);
    driver.release(onList);
    EXPECT_EQ(list->height(), 118);

    driver.click(u"playingNowHeader"_s);
    refill({});
    EXPECT_TRUE(driver.sees(u"they would appear here."_s));
    driver.click(u"playingNowHeader"_s); // an empty section does not unfold
    refill({friendAt(u"Al"_s, -1)});
    // The text holds the heading alone, without Al's row, which shows that the section is still
    // folded after being empty.
    EXPECT_EQ(driver.textOf(u"PNContainer"_s), "Playing Now (1)");
}

TEST_F(FriendsPanel, AReusedCellFitsEachPictureByItsOwnSize)
{
    FakeWebServer pictures;
    pictures.answer("/wide", pngOf({108, 54}));
    pictures.answer("/small", pngOf({40, 40}));
    reveal();
    // The 108 x 54 picture is halved to 54 x 27, while the 40 x 40 one keeps its size. Both are
    // centred at x = 38: 11 + 27 and 18 + 20.
    for (const auto& [path, box] :
         {std::pair("/wide", QRectF(11, 16, 54, 27)), std::pair("/small", QRectF(18, 9, 40, 40))}) {
        UserPresence al = friendAt(u"Al"_s, 12);
        al.sPicURL = pictures.address(path);
        refill({al});
        const auto* picture = driver.find<SafeImageLoader>(u"playingNowList.picture"_s);
        // The picture arrives over the network, so its bounds mean nothing until an image is
        // there.
        ASSERT_TRUE(waitUntil([picture] { return !picture->image().isNull(); }));
        EXPECT_EQ(picture->mapRectToParent(picture->bounds()), box);
    }
}

TEST_F(FriendsPanel, ItsPromptsReachThePageOrTheBridgeAndLoadMoreIsCounted)
{
    FriendSelector& panel = *common.uiView->panel;
    QStringList calls;
    pgData.page.addFunction(u"postQLivePlay"_s, [&](const auto&) { calls.append(u"page"_s); });
    pgData.connectionOut.addFunction(u"callFBJS"_s, [&](const auto& given) { calls.append(given[0].toText()); });
    pgData.connectionNameOut = u"out"_s;
    emit panel.qLivePost();
    // With this call type the prompt goes through the bridge, which receives the function's name
    // as its first argument. Before it was set, the page's function was called directly.
    pgData.jsCallType = u"fbbridge"_s;
    emit panel.qLiveInvite();
    EXPECT_THAT(calls, ElementsAre("page", "openQLiveInvite"));

    reveal();
    refill({friendAt(u"Al"_s, -1)});
    // Set by hand so that one friend is enough to bring up the load-more row.
    panel.overLimit = true;
    driver.click(u"playingNowList"_s); // any release lays the section out anew
    driver.click(u"loadMorePN"_s);
    EXPECT_EQ(panel.playingNowLimit, 101);
    EXPECT_THAT(pControl.hits, testing::Contains("FriendsSeeMore"));
}

TEST_F(FriendsPanel, ActionRowsShowTheirTextsOnAnEvenGround)
{
    for (int index = 0; index < 7; ++index)
        root.add<ListActionItem>(u"row"_s, ListActionItem::Routine(index), u"12"_s)->setPos(20, 20 + 50 * index);
    EXPECT_TRUE(driver.sees(u"12 Total Friends Playing Poker Now"_s));
    EXPECT_EQ(driver.textOf(u"row"_s), "No more invites left today. Send more tomorrow!");
    EXPECT_EQ(driver.find(u"row"_s)->snapshot().pixelColor(2, 38), QColor(0xDD, 0xDD, 0xDD));
    driver.setScale(1.5);
    driver.keepShot(u"friends-rows"_s);
}

} // namespace
} // namespace holdem
