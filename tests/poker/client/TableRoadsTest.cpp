/*
 * Plays the server towards a poker client: receive() feeds in replies, sent() hands back the
 * commands that went out since it was last asked, and the lobby, table and popup recorders keep
 * the calls made on them. Tests start in the lobby with three listed rooms, ask for a table, a
 * seat or a way out, and check both the wire text and the order of screen changes. Joining takes
 * two steps, a superJoin command and then the server's room reply, so state that belongs to the
 * table is checked after the reply. Because sent() empties its record, where it is called decides
 * what a later expectation sees.
 */
#include "poker/client/ClientTest.h"
#include "poker/core/ServerDirectory.h"

namespace holdem {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pointee;

// The big blind is twice the small one, so the default of 5 gives the 5 and 10 that the rent form
// is expected to show for room 3.
RoomItemPtr room(int id, const char* type, const char* owner = "", Amount smallBlind = 5)
{
    auto item = std::make_shared<RoomItem>();
    item->id = id;
    item->roomName = u"Room %1"_s.arg(id);
    item->tableType = QString::fromLatin1(type);
    item->tabowner = QString::fromLatin1(owner);
    item->smallBlind = smallBlind;
    item->bigBlind = 2 * smallBlind;
    return item;
}

// Gives the same answers whatever it is asked: the server in use is of type shootout2, and the
// previous server of any type is "4". A player in round 2 therefore already has a fitting server,
// and one in round 1 does not.
struct OneServer : ServerDirectory {
    QString getServerType(const QString&) const override { return u"shootout2"_s; }
    void addPrevServerId(const QString&) override {}
    QString getPrevServerOfType(const QString&) const override { return u"4"_s; }
};

struct TableRoadsTest : ClientTest {
    TableRoadsTest()
    {
        enterLobby();
        // Rooms 2 and 3 differ in their owner. The text "null" counts as having no owner, so room
        // 3 is offered for rent while bob's room 2 asks for a password.
        pgData().aGameRooms = {room(1, "Public"), room(2, "Private", "bob"), room(3, "Private", "null")};
    }

    void sitInTableRoom()
    {
        receive(RJoinRoom{u"TXH1"_s, 41, 1});
        // This call and the two below discard what the join itself caused, so that a test sees
        // just the effects of its own steps.
        sent();
        table->takeCalls();
        popups->takeCalls();
    }

    // The lobby is asked for as room 1000, but the id in the reply is the one that is kept: a
    // reply with 77 makes lobbyRoomId 77.
    const QString toLobby = u"superJoin roomId=1000 pass= jt=J1"_s;
};

TEST_F(TableRoadsTest, APublicTableIsJoinedWithTheJoinValueAndThenAskedForItsState)
{
    pgData().dispMode = DisplayMode::Fast;
    emit lobby->joinTable(1);
    EXPECT_THAT(lobby->calls, ElementsAre("hideLobby()"));
    EXPECT_THAT(sent(), ElementsAre("superJoin roomId=1 pass= jt=J1"));

    // Until the server reports the move, the client has merely hidden the lobby and sent its
    // request. The move is what makes it ask for user data and the table's state and switch the
    // table's protocol on.
    server.moveUser(u"TXH1"_s);
    EXPECT_THAT(sent(), ElementsAre("cekUserData", "replayState"));
    EXPECT_FALSE(control().bInLobbyRoom);
    EXPECT_EQ(lobby->sLobbyMode, DisplayMode::Challenge);
    EXPECT_THAT(table->calls, ElementsAre("enableProtocol()"));
    EXPECT_THAT(popups->calls, ElementsAre("refreshEmoTab()"));
}

TEST_F(TableRoadsTest, APrivateTableAsksForItsPasswordOrIsOfferedForRent)
{
    // This mode has to survive the join, unlike Fast in the test above, after which the lobby's
    // mode is Challenge.
    pgData().dispMode = DisplayMode::Private;
    control().joinTableCheck(3);
    EXPECT_THAT(popups->lastPopup<CreateTableRequest>(), Pointee(FieldsAre(3, "Room 3", 5, 10)));
    control().joinTableCheck(2);
    EXPECT_TRUE(popups->lastPopup<EnterPasswordRequest>());
    // Neither form may hide the lobby, since the player has not committed to a table yet. The
    // hideLobby() call is expected once the password is submitted and the join answered.
    EXPECT_THAT(lobby->calls, IsEmpty());

    control().submitPassword(u"pw"_s);
    // A join by password carries an empty jt, where the public join sent J1.
    EXPECT_THAT(sent(), ElementsAre("superJoin roomId=2 pass=pw jt="));
    receive(RJoinRoom{u"TXH2"_s, 42, 2});
    EXPECT_THAT(lobby->calls, ElementsAre("hideLobby()"));
    EXPECT_EQ(pgData().dispMode, DisplayMode::Private);
}

TEST_F(TableRoadsTest, AModeratorIsGivenThePassword)
{
    // The same room 3 brings up the rent form for an ordinary player. With the moderator flag set,
    // the client fetches the password and its arrival triggers the join, with no popup in between.
    receive(RSetMod{true});
    control().joinTableCheck(3);
    receive(RRoomPass{3, u"pw"_s});
    EXPECT_THAT(sent(), ElementsAre("getRoomPass rid=3", "superJoin roomId=3 pass=pw jt="));
    EXPECT_THAT(popups->popups, IsEmpty());
}

TEST_F(TableRoadsTest, ARentedTableReplacesItsListedRecordButAShownOneDoesNot)
{
    receive(RCreateRoomRes{3, {room(3, "Private", "ann", 500)}, u"pw"_s});
    EXPECT_THAT(sent(), ElementsAre("superJoin roomId=3 pass=pw jt="));
    receive(RCreateRoomRes{7, {room(7, "Private")}});
    receive(RDisplayRoom{{room(3, "Public", "", 1)}});
    receive(RDisplayRoom{{room(8, "Public")}});
    receive(RDisplayRoom{});

    // Three rooms at the start, plus 7 from a rental and 8 from a display message, make five. Room
    // 3 was replaced in place and the empty display message added nothing.
    EXPECT_EQ(pgData().aGameRooms.size(), 5);
    // 500 comes from the rental reply. The later display message offered 1 for the same id and
    // must not overwrite it.
    EXPECT_EQ(pgData().getRoomById(3)->smallBlind, 500);
    EXPECT_EQ(pgData().getRoomById(3)->tabowner, "ann");
}

TEST_F(TableRoadsTest, AJoinThatLeadsNowhereLeavesThePlayerInAWorkingLobby)
{
    pgData().joiningContact = true;
    // Room 99 is not in the list, so the attempt has to clear the joining flag and leave no room
    // id behind; a leftover of either would describe a join that is not under way.
    control().joinTableCheck(99);
    EXPECT_FALSE(pgData().joiningContact);
    EXPECT_EQ(pgData().gameRoomId, 0);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(popups->popups, IsEmpty());

    receive(RJoinRoomError{u"Full"_s});
    EXPECT_EQ(shownError().upper, "Error Join Room");
    EXPECT_THAT(lobby->calls, ElementsAre("showLobby()"));
}

TEST_F(TableRoadsTest, FindingASeatJoinsThePickedTableOrAsksForANewOne)
{
    emit lobby->findSeat();
    // A picked id of -1 means no table was found, and the bucket from the reply, 6, goes into the
    // request for a new one. A real id leads straight to a join.
    receive(RRoomPicked{-1, 6});
    receive(RRoomPicked{1, 6});
    EXPECT_THAT(sent(), ElementsAre("pickRoom", "createBucketRoom bucket=6", "superJoin roomId=1 pass= jt=J1"));
    EXPECT_TRUE(pgData().bAutoSitMe);
}

TEST_F(TableRoadsTest, StandingUpAndLeavingCloseTheFormsAndCarryTheJoinValue)
{
    sitInTableRoom();
    emit table->standUp();
    emit table->leaveTable();
    EXPECT_THAT(popups->calls, ElementsAre("removeBuyin()", "removeBuyin()"));
    EXPECT_THAT(sent(), ElementsAre("standUp jt=J1", toLobby));

    receive(RJoinRoom{u"Private"_s, 77});
    EXPECT_THAT(sent(), ElementsAre("cekUserData", "displayRoomList"));
    EXPECT_TRUE(control().bInLobbyRoom);
    EXPECT_EQ(pgData().lobbyRoomId, 77);
}

TEST_F(TableRoadsTest, BeingSentToTheLobbyTakesTheTableAndItsFormsDown)
{
    sitInTableRoom();
    // The order at the table matters: the old table is cleaned up before the protocol is enabled
    // again.
    control().onToLobby();
    EXPECT_THAT(sent(), ElementsAre(toLobby));
    receive(RJoinRoom{u"Texas room"_s, 1000});
    EXPECT_THAT(table->calls, ElementsAre("cleanupTable()", "enableProtocol()"));
    EXPECT_THAT(popups->calls, ElementsAre("removeBuyin()"));
}

TEST_F(TableRoadsTest, AfterAShootoutTableThePlayersStageDecidesTheServer)
{
    sitInTableRoom();
    pgData().dispMode = DisplayMode::Shootout;
    // In shootout mode leaving does not ask for the lobby at once. The client first requests the
    // player's stage, because that decides whether this server still fits.
    emit table->leaveTable();
    EXPECT_THAT(sent(), ElementsAre("getUserShootoutState"));

    const RUserShootoutState secondStage{ShootoutUser{.nRound = 2}};
    receive(secondStage);
    control().findGame();
    EXPECT_THAT(sent(), IsEmpty()) << "without a load balancer there is nowhere to go";
    // The round is stored even though no move could be made.
    EXPECT_EQ(pgData().soRound, 2);

    OneServer directory;
    control().loadBalancer = &directory;
    receive(secondStage);
    EXPECT_THAT(sent(), ElementsAre(toLobby));
    EXPECT_TRUE(control().pcmConnect().isConnected());

    // An empty state counts as round 1, which the shootout2 server does not serve, so the
    // connection is dropped instead of a lobby join being sent.
    receive(RUserShootoutState{});
    EXPECT_EQ(pgData().soRound, 1);
    EXPECT_FALSE(control().pcmConnect().isConnected());
    EXPECT_THAT(popups->popups, IsEmpty());
}

TEST_F(TableRoadsTest, FormAnswersReachTheWireWithEveryDigit)
{
    PokerControl& forms = control();
    // Amounts above 32 bits, ending in a 1, show up both overflow and rounding: with six
    // significant digits this one would read 9e+09.
    forms.onBuyInAccept(9'000'000'001, 3);
    forms.onTransAccept(5'000'000'000);
    // The maximum buy-in is derived from the small blind: 400 x 50000000 = 20000000000. The big
    // blind is deliberately not twice the small one, as 200 x 100000001 would give 20000000200.
    forms.createPrivateRoom(u"Mine"_s, u"pw"_s, 50'000'000, 100'000'001, 9, 7, 3);
    forms.updatePrivateRoom(u"Mine"_s, 30, 3);
    forms.submitChangePassword(u"a"_s, u"b"_s, u"c"_s);
    forms.onAcceptBuddy(u"bob"_s, u"Bob B"_s);
    forms.onSentQuadrinTableInvitation(u"bob"_s, u"Come"_s);
    // The flag is inverted on the wire: showing is sent as hide=0.
    forms.onShowVip(true);
    forms.onAbuse(u"ann"_s, u"bob"_s, u"Ann"_s);
    forms.onReportAccept(12, u"Odd"_s, 1);
    EXPECT_THAT(sent(),
                ElementsAre("sit buyIn=9000000001 sitNo=3", "addPoints point=5000000000",
                            "createRoom name=Mine pwd=pw smallBlind=50000000 bigBlind=100000001 maxBuyin=20000000000 "
                            "maxPlayers=9 Cost=7 tId=3",
                            "updateRoom name=Mine Cost=30 tId=3", "editRoom oldP=a newP=b newP2=c",
                            "acceptBuddy qid=bob name=Bob B", "sendInvite qid=bob msg=Come", "hideVIP hide=0",
                            "reportUser uid_reporter=ann uid_abuser=bob userName=Ann",
                            "reportError periode=12 mes=Odd rid=1"));
}

TEST_F(TableRoadsTest, OnlyATableAnimationIsAnnouncedInTheChat)
{
    // Both purchases are sent with seat 4 as giver and receiver, but the first, with kind 1, must
    // leave the chat alone.
    control().onBuyEmo(1, 102, u"ann"_s, 4, u"Applause"_s);
    control().onBuyEmo(2, 201, u"ann"_s, 4, u"Alien"_s);
    EXPECT_THAT(table->calls, ElementsAre("sendChat(*Send Alien*)"));
    EXPECT_THAT(sent(), ElementsAre("buyEmo number=102 tosit=4 fromsit=4 str=Applause",
                                    "buyEmo number=201 tosit=4 fromsit=4 str=Alien"));
}

TEST_F(TableRoadsTest, TheTablesSoundAndFriendsButtonsAreRelayed)
{
    // Three signals lead to a single recorded sound, and the table's name sndCall has become
    // chips_on_table by then.
    emit table->toggleMuteSound(true);
    emit table->playSoundOnce(u"sndCall"_s);
    emit table->stopSound();
    EXPECT_THAT(audio.played, ElementsAre(FieldsAre("chips_on_table", 0, true)));

    // These links let the selector really open and close, so that the second press of the same
    // button finds it open and hides it.
    QObject::connect(&control(), &PokerControl::showFriendSelector, common, &CommonUIControl::showFriendSelector);
    QObject::connect(&control(), &PokerControl::hideFriendSelector, common, &CommonUIControl::hideFriendSelector);
    emit table->friendNetPressed();
    emit table->friendNetPressed();
    EXPECT_THAT(table->calls, ElementsAre("onShowFriendSelectorTC()", "onHideFriendSelectorTC()"));
}

} // namespace
} // namespace holdem
