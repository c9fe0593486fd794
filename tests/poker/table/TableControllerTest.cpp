/*
 * Plays stretches of a game at the table: server messages go in through receive() and offerTurn(),
 * the viewer's clicks and typing through the driver, and the checks read the screen, the table's
 * model and the requests that reached the test server. open() sets up a table with its players and
 * RTurnChanged starts a hand, so many tests begin with this pair. Advancing the clock lets a test
 * stop in the middle of a deal or a glow. Before it checks that nothing was sent, a test usually
 * settles the server, as a request still under way would go unseen.
 */
#include "platform/controls/CheckBox.h"
#include "poker/core/ServerDirectory.h"
#include "poker/protocol/ReplyDecoder.h"
#include "poker/table/HandWording.h"
#include "poker/table/TableTest.h"
#include "poker/table/view/JackpotBoard.h"
#include "support/FakeWebServer.h"

#include <variant>

namespace holdem {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Not;

TEST_F(TableTest, ARaiseBeyond32BitsIsSentAsShown)
{
    open({player("ann", 0, 9e12), player("bob", 4)});
    receive(RTurnChanged{.sit = 4});
    // The first click on raiseButton opens the amount and the second sends it. In between, the
    // typed text is followed by a click elsewhere on the table. The amount then on display,
    // without its commas, must be the one that goes out.
    const auto raise = [this](Amount least, Amount most, const QString& typed) {
        offerTurn(RRaiseOption{.chipsCall = 20, .minVal = least, .maxVal = most});
        driver.click("raiseButton");
        driver.click("betHitter");
        driver.type(typed);
        driver.clickAt({400, 200});
        const QString shown = driver.textOf("betDisplay").remove(u',');
        driver.click("raiseButton");
        // The request is looked at before take() removes it. value(0) gives an empty request
        // instead of failing if none has come.
        EXPECT_EQ(shown, server.requests.value(0).params["chips"].toText());
        return server.take("act").params["chips"].toText();
    };
    // 8,123,456,789,011 is far above 4,294,967,295, the most that 32 bits hold, yet a double still
    // holds it exactly. A typed 5 is lifted to the least raise: to 40 here, and to 700 where least
    // and most are the same.
    EXPECT_EQ(raise(40, 9e12, "8123456789011"), "8123456789011");
    EXPECT_EQ(raise(40, 1'000, "5"), "40");
    EXPECT_EQ(raise(700, 700, "5"), "700");
}

TEST_F(TableTest, NoActionGoesOutOnceTheTurnIsOver)
{
    open();
    // Three ways for a turn to end without a click of the viewer: the server calls for him, the
    // bets are gathered into a pot, or the table is cleared. RTurnChanged starts a new hand for
    // each, so none inherits the state of the one before.
    for (const Message& end : std::initializer_list<Message>{RCall{0, 20, 980}, RMakePot{1, {40}}, RClear{}}) {
        receive(RTurnChanged{.sit = 4});
        offerTurn(RCallOption{20});
        // The button's place is noted while the button is on show, because the click that follows
        // is aimed at the spot after the panel has gone.
        const QPointF call = driver.find("callButton")->sceneBoundingRect().center();
        receive(end);
        EXPECT_FALSE(driver.isShown("betControls"));
        driver.clickAt(call);
        server.settle();
        EXPECT_THAT(server.requests, IsEmpty());
    }
}

TEST_F(TableTest, ThePanelStaysAwayWhileTheBettingCannotReachTheViewer)
{
    open({player("ann", 0), player("bob", 4), player("cid", 6)});
    receive(RTurnChanged{.sit = 4});
    receive(RMarkTurn{.sit = 4, .time = 20});
    receive(RAllin{.sit = 4, .bet = 1'000, .chips = 0});
    receive(RMarkTurn{.sit = 6, .time = 20});
    // Bob is all in, but Cid can still bet, so the viewer may yet have something to decide in
    // advance. Once Cid folds, the one opponent left cannot bet any more and the boxes go.
    EXPECT_TRUE(driver.isShown("cb3"));
    receive(RFold{6});
    EXPECT_FALSE(driver.isShown("betControls"));
    // An option for the viewer brings the panel back all the same: he still has to answer Bob's
    // 1,000 with a call or a fold.
    offerTurn(RCallOption{1'000});
    EXPECT_TRUE(driver.isShown("foldButton"));
    // Another player who leaves does not take the viewer's own turn away.
    receive(RUserLost{6});
    driver.click("callButton");
    EXPECT_EQ(server.take("act").params["chips"], Value(1'000));

    // Nor is a hand under way restored with a panel for a viewer who is all in, nor one who is all in by a blind.
    open({player("ann", 0, 0), player("bob", 4)});
    // The viewer was opened with a stack of 0, so the cards restored here belong to a player who
    // is all in.
    receive(RReplayHoles{0, 13, 0, 12, 0});
    EXPECT_FALSE(driver.isShown("betControls"));
    open({player("ann", 0, 20), player("bob", 4)});
    receive(RTurnChanged{.sit = 4});
    ASSERT_TRUE(driver.isShown("betControls"));
    // Bob's blind leaves the panel alone. The viewer's blind of 20 takes his whole stack of 20,
    // and the 0 left in the message is what puts him all in.
    receive(RPostBlind{4, 10, 990});
    receive(RPostBlind{0, 20, 0});
    EXPECT_FALSE(driver.isShown("betControls"));

    // Nor for a viewer who comes back to his seat while a hand he was not dealt into goes on.
    PokerUser waiting = player("ann", 0);
    waiting.sStatusText = u"joining"_s;
    open({waiting, player("bob", 4), player("cid", 6)});
    receive(RMarkTurn{.sit = 4, .time = 20});
    EXPECT_FALSE(driver.isShown("betControls"));
}

// Plays one road after another at a fresh table and compares three things at its end: which panel
// is on show, which requests were sent, and that no action gets out if the turn is not the
// viewer's. The roads mix server messages with clicks of exact timing, since the same click may
// count or not depending on how long ago the panel changed and where the last click went.
TEST_F(TableTest, TheBettingPanelOffersWhatTheViewerCanDoNow)
{
    const QList<PokerUser> players{player("ann", 0), player("bob", 4), player("cid", 6)};
    const RInitGameRoom setUp{.aUsers = players};
    const RMarkTurn his{.sit = 0, .time = 20}, bobs{.sit = 4, .time = 20}, cids{.sit = 6, .time = 20};
    // The bare option is what the server offers, and `called` is its word that the viewer at seat
    // 0 has called 20 and has 980 left. A road that clicks callButton without `called` stops
    // between the request and that answer.
    const RCallOption call{20};
    const RCall called{0, 20, 980};
    PokerUser back = player("ann", 0);
    // With reSit set, the player returns to the seat and the hand he left, so the boxes come back
    // for him. Without it he is a newcomer, who gets no panel until the next hand.
    back.reSit = u"1"_s;
    /// A click that comes at once after what came before, too soon for the viewer to have seen it.
    struct AtOnce {
        // The node is looked up as the step runs. If boxes have just turned into buttons, such a
        // click does nothing: after {bobs, call, his} one on foldButton sends no fold. If the
        // panel was away for 2 s before the buttons came, there was no box to aim at, and the same
        // kind of click on callButton sends "c 20".
        const char* node;
    };
    /// A click at once where the last click went, whatever lies there now.
    struct Again {};
    /// A click at once on that node, which the desktop stamped a while before the program, busy, reads it.
    struct ReadLate {
        const char* node;
        // How long before its reading the click was stamped. In its road the second click on Call
        // Any is read 350 ms after the box acted but is stamped 130 ms earlier, so it still
        // belongs to the double click and must not tick the box anew.
        Milliseconds late;
    };
    /// The button goes down at once on that node, or where the last click went, and stays down.
    struct Down {
        const char* node = nullptr;
    };
    /// The button comes up over that node, or where the last click went.
    struct Up {
        // A press and its release may have messages between them. On a ticked Call Any that acts
        // while the button is down, the release comes over a panel that has changed: it must not
        // tick the box again, or the viewer's next turn would send a second call.
        const char* node = nullptr;
    };
    /// A click at once this many units to the right of the last click; the desktop pairs it, wherever it lies, when it
    /// is `paired`.
    struct Beside {
        // Counted from the last click, which moves along. With a distance of 5, a third press 4
        // units away still belongs to the triple click and leaves the tick alone; one 7 units away
        // is a click of its own and unticks the box, so the next turn shows the buttons and sends
        // nothing.
        double units;
        bool paired = false;
    };
    /// The desktop's double-click distance, in pixels, for the rest of the road.
    struct Reach {
        // Two steps of 12 units end 24 units from the first click, yet at a reach of 16 they make
        // one triple click, because a press is measured against the one before it.
        int pixels;
    };
    /// A message of the server, or the viewer's click on the node of that name, once he has seen the panel.
    using Step = std::variant<Message, const char*, AtOnce, Again, ReadLate, Milliseconds, Down, Up, Beside, Reach>;
    // Two roads that differ in timing alone: after "cb3", AtOnce{"cb3"} is the end of a double
    // click and is ignored, so at his turn the box calls, "c 20" goes out and the panel is away.
    // After "cb3", "cb3" the second click comes with a pause, takes the tick back, and his turn
    // shows the buttons with nothing sent.
    const struct {
        const char* road;
        // The order of messages matters as much as their content. In the road of the spent
        // pre-action, cb3 is ticked but the stack is 0 when the turn comes, so the box does not
        // act, yet its tick is used up. After the stack is 1,000 again the viewer calls by button,
        // and his next turn must show the buttons; a tick that had survived would have sent a
        // second request.
        std::vector<Step> steps; ///< after the start of a hand
        const char* panel;       ///< "away", the pre-action "boxes", or the "buttons" in their glow
        // One entry per request, its action and its chips with a space between, in the order sent.
        // "c 20" is a call of 20 and "c 0" a check. Left out, the list is empty, which makes the
        // road demand that nothing was sent.
        QStringList sent = {};
    } roads[] = {
        {"a table is set up", {setUp}, "away"},
        {"a hand begins", {}, "boxes"},
        {"a hand under way is restored", {setUp, RReplayHoles{0, 13, 0, 12, 0}}, "boxes"},
        {"another's turn", {bobs}, "boxes"},
        {"his turn", {call, his}, "buttons"},
        {"he has acted", {call, his, "callButton"}, "away", {"c 20"}},
        {"the server acted for him", {call, his, called}, "away"},
        {"the next turn is another's", {call, his, "callButton", called, bobs}, "boxes", {"c 20"}},
        {"the next turn is his", {call, his, "callButton", called, RRaiseOption{0, 20, 980}, his}, "buttons", {"c 20"}},
        {"his chosen pre-action at his turn", {bobs, "cb3", RCall{4, 20, 980}, call, his}, "away", {"c 20"}},
        {"he has folded", {RFold{0}, bobs}, "away"},
        {"his turn once folded", {RFold{0}, his}, "away"},
        {"he is all in", {call, his, RAllin{0, 1'000, 0}, bobs}, "away"},
        {"his turn while all in", {bobs, "cb3", RAllin{0, 1'000, 0}, his}, "away"},
        {"a blind has put him all in", {RPostBlind{4, 10, 990}, RPostBlind{0, 20, 0}}, "away"},
        {"nobody else can bet", {bobs, RAllin{4, 1'000, kNaN}, RFold{6}}, "away"},
        {"his turn against an all in", {bobs, RAllin{4, 1'000, 0}, RFold{6}, his}, "buttons"},
        {"the last opponent has left", {cids, RUserLost{4}, RUserLost{6}}, "away"},
        {"the last opponent leaves in his turn",
         {call, his, RUserLost{4}, RUserLost{6}, "callButton"},
         "away",
         {"c 20"}},
        {"he has lost his seat", {bobs, RUserLost{0}}, "away"},
        {"he sits again in the hand", {RUserLost{0}, RSitJoined{player("ann", 2)}, bobs}, "away"},
        {"his turn in a hand he sat down in",
         {RUserLost{0}, RSitJoined{player("ann", 2)}, RMarkTurn{.sit = 2, .time = 20}},
         "away"},
        {"he takes his seat back in the hand", {RUserLost{0}, RSitJoined{back}, bobs}, "boxes"},
        {"he takes his seat back after leaving in his turn", {call, his, RUserLost{0}, RSitJoined{back}}, "away"},
        {"a pre-action chosen before he left", {bobs, "cb3", RUserLost{0}, RSitJoined{back}, call, his}, "buttons"},
        {"a pre-action chosen in the last hand", {bobs, "cb3", RClear{}, RTurnChanged{.sit = 6}, call, his}, "buttons"},
        {"his turn with no chips left", {bobs, "cb3", RUpdateChips{{{.sit = 0, .chips = 0}}}, call, his}, "buttons"},
        {"a pre-action is spent at a turn where it could not act",
         {bobs, "cb3", RUpdateChips{{{.sit = 0, .chips = 0}}}, call, his, RUpdateChips{{{.sit = 0, .chips = 1'000}}},
          "callButton", called, RRaiseOption{40, 80, 980}, his},
         "buttons",
         {"c 20"}},
        {"his chosen pre-action with a stack not yet known",
         {RUpdateChips{{{.sit = 0, .chips = kNaN}}}, bobs, "cb3", call, his},
         "away",
         {"c 20"}},
        {"the second click of a double click on Call lands on a box",
         {call, his, "callButton", called, bobs, AtOnce{"cb3"}, RCall{4, 20, 980}, RRaiseOption{40, 80, 980}, his},
         "buttons",
         {"c 20"}},
        {"a click meant for a box lands on a button as his turn comes",
         {bobs, call, his, AtOnce{"foldButton"}},
         "buttons"},
        {"a box ticked as the boxes come back a while after his turn",
         {call, his, "callButton", called, 2'000ms, bobs, AtOnce{"cb3"}, RCall{4, 20, 980}, call, his},
         "away",
         {"c 20", "c 20"}},
        {"a box ticked as a hand begins a while after his turn",
         {call, his, "callButton", RWinners{.winningHands = {{.sit = 4, .chips = 1'040}}}, 2'000ms,
          RTurnChanged{.sit = 6}, AtOnce{"cb3"}, call, his},
         "away",
         {"c 20", "c 20"}},
        {"a button clicked as his turn comes a while after the boxes went",
         {bobs, RAllin{4, 1'000, 0}, RFold{6}, 2'000ms, call, his, AtOnce{"callButton"}},
         "away",
         {"c 20"}},
        {"a box ticked once the panel has turned",
         {call, his, "callButton", called, bobs, "cb3", call, his},
         "away",
         {"c 20", "c 20"}},
        {"a click meant for Check/Fold lands on Fold as his turn comes after the boxes have shown a while",
         {bobs, 2'000ms, call, his, AtOnce{"foldButton"}},
         "buttons"},
        // Only the first click of a double or triple click counts, wherever the others land.
        {"a double click on a box", {bobs, "cb3", AtOnce{"cb3"}, call, his}, "away", {"c 20"}},
        {"two clicks on a box a double click's time apart", {bobs, "cb3", "cb3", call, his}, "buttons"},
        {"a click on another box as a double click on a box ends",
         {bobs, "cb4", AtOnce{"cb4"}, 300ms, AtOnce{"cb3"}, call, his},
         "away",
         {"c 20"}},
        {"the second click of a double click on Call Any read late, after the box acted at his turn",
         {bobs, "cb3", 100ms, RCall{4, 20, 980}, call, his, called, cids, 350ms, ReadLate{"cb3", 130ms},
          RRaise{6, 200, 800}, RCallOption{180}, his},
         "buttons",
         {"c 20"}},
        {"a double click on Raise", {RRaiseOption{0, 20, 980}, his, "raiseButton", AtOnce{"raiseButton"}}, "buttons"},
        {"the third click of a triple click on Call after the boxes' hold",
         {call, his, "callButton", called, bobs, 350ms, AtOnce{"cb3"}, 350ms, AtOnce{"cb3"}, call, his},
         "buttons",
         {"c 20"}},
        {"the third click of a triple click on Call with the panel away at the second",
         {call, his, "callButton", called, 300ms, Again{}, bobs, 300ms, Again{}, call, his},
         "buttons",
         {"c 20"}},
        {"a click on Call Any after a slow second press that the desktop dropped",
         {call, his, "callButton", called, bobs, 154ms, Down{}, 250ms, Up{}, 204ms, AtOnce{"cb3"}, call, his},
         "away",
         {"c 20", "c 20"}},
        {"the third press of a triple click a few units beside the second",
         {bobs, "cb3", AtOnce{"cb3"}, Beside{4}, call, his},
         "away",
         {"c 20"}},
        {"a third press farther from the second than the desktop's double-click distance",
         {bobs, "cb3", AtOnce{"cb3"}, Beside{7}, call, his},
         "buttons"},
        {"a triple click that a desktop of a wider double-click distance makes 12 units apart",
         {Reach{16}, bobs, "cb3", Beside{12, true}, Beside{12}, call, his},
         "away",
         {"c 20"}},
        // A press that is down as a box acts, the turn moves or the panel turns ticks, unticks and presses nothing.
        {"a press on a ticked Call Any that is down as it calls",
         {bobs, "cb3", 500ms, Down{}, RCall{4, 20, 980}, call, his, called, cids, Up{}, RRaise{6, 200, 800},
          RCallOption{180}, his},
         "buttons",
         {"c 20"}},
        {"a press on a ticked Check/Fold that is down as it checks",
         {bobs, "cb4", 500ms, Down{}, RRaiseOption{0, 20, 980}, his, RCall{0, 0, 1'000}, cids, Up{},
          RRaise{6, 200, 800}, RCallOption{200}, his},
         "buttons",
         {"c 0"}},
        {"a press on Call that is down as the server acts for him and his next turn comes",
         {call, his, 450ms, Down{"callButton"}, called, bobs, RCall{4, 20, 980}, call, his, 450ms, Up{}},
         "buttons"},
        {"a press on a box that is down as another's turn comes",
         {bobs, 500ms, Down{"cb3"}, cids, Up{}, RCall{6, 20, 980}, call, his},
         "buttons"},
        {"a ticked Check/Fold with nothing to call", {bobs, "cb4", RRaiseOption{0, 20, 980}, his}, "away", {"c 0"}},
        // What he may owe at a turn is only what the server offered for it: a tick or a button acts on nothing older.
        {"a ticked Check at a turn that came with no option",
         {RRaiseOption{0, 20, 980}, his, "callButton", RCall{0, 0, 1'000}, bobs, "cb1", RRaise{4, 40, 960}, his},
         "buttons",
         {"c 0"}},
        {"a ticked Check/Fold at a turn that came with no option",
         {RRaiseOption{0, 20, 980}, his, "callButton", RCall{0, 0, 1'000}, bobs, "cb4", RRaise{4, 40, 960}, his},
         "buttons",
         {"c 0"}},
        {"a ticked Call Any at a turn that came with no option",
         {call, his, "callButton", called, bobs, "cb3", RRaise{4, 40, 960}, his},
         "buttons",
         {"c 20"}},
        {"Call at a turn that came with no option", {call, his, called, bobs, his, "callButton"}, "buttons"},
        {"Call at a turn marked at once after the server acted for him",
         {call, his, called, his, "callButton"},
         "buttons"},
        {"Raise at a turn marked at once after the server acted for him",
         {RRaiseOption{0, 20, 980}, his, RCall{0, 0, 1'000}, his, "raiseButton", "raiseButton"},
         "buttons"},
        {"the winners are known", {bobs, RWinners{.winningHands = {{.sit = 4, .chips = 1'040}}}}, "away"},
        {"a win without a showdown", {bobs, RDefaultWinners{.sit = 6, .chips = 1'040}}, "away"},
        {"the table is cleared", {bobs, RClear{}}, "away"},
        {"the next hand after his turn",
         {call, his, "callButton", RClear{}, RTurnChanged{.sit = 6}},
         "boxes",
         {"c 20"}},
    };
    // Puts the state of the panel into one word. Mixed states have names of their own, such as
    // "boxes in a glow", so they match no expected value and a failure tells which one was found.
    const auto panel = [this] {
        if (!driver.isShown("betControls"))
            return "away";
        if (driver.isShown("prebetControls") && !driver.isShown("betButtons"))
            return driver.find("flasher")->opacity() == 0 ? "boxes" : "boxes in a glow";
        if (driver.isShown("betButtons") && !driver.isShown("prebetControls")) {
            // The glow needs time to rise after the buttons appear, hence the wait before its
            // opacity is read. For the boxes there is no wait: a glow left over from the buttons
            // has to be gone at once.
            driver.advance(300ms);
            return driver.find("flasher")->opacity() > 0 ? "buttons" : "buttons without their glow";
        }
        return "boxes and buttons";
    };
    for (const auto& [road, steps, shown, sent] : roads) {
        SCOPED_TRACE(road);
        // A Reach step changes the distance on the desktop shared by the roads, so it is put back
        // before the next one starts.
        desktop.clickDistance = 5;
        open(players);
        receive(RTurnChanged{.sit = 4});
        // Kept across the steps of a road, because Again, Beside and a Down or Up without a node
        // aim at it even after the node that was clicked has gone.
        QPointF lastClick;
        // The place is taken from the node now and remembered, so that a later step can hit the
        // same spot whatever lies there by then.
        const auto click = [&](const char* node, Milliseconds late = 0ms) {
            lastClick = driver.boxOf(node).center();
            driver.clickNowAt(lastClick, late);
        };
        for (const Step& step : steps) {
            if (const auto* message = std::get_if<Message>(&step)) {
                receive(*message);
            } else if (const auto* quick = std::get_if<AtOnce>(&step)) {
                click(quick->node);
            } else if (std::holds_alternative<Again>(step)) {
                driver.clickNowAt(lastClick);
            } else if (const auto* late = std::get_if<ReadLate>(&step)) {
                click(late->node, late->late);
            } else if (const auto* pause = std::get_if<Milliseconds>(&step)) {
                driver.advance(*pause);
            } else if (const auto* down = std::get_if<Down>(&step)) {
                // A press on a named node becomes the last click, but a release does not: the next
                // Beside is measured from where the button went down.
                if (down->node)
                    lastClick = driver.boxOf(down->node).center();
                driver.pressNowAt(lastClick);
            } else if (const auto* up = std::get_if<Up>(&step)) {
                driver.releaseNowAt(up->node ? driver.boxOf(up->node).center() : lastClick);
            } else if (const auto* beside = std::get_if<Beside>(&step)) {
                lastClick += QPointF(beside->units, 0);
                // A paired click is handed over as the second half of a double click of the
                // desktop, the other as a single press that the table has to judge by itself.
                if (beside->paired)
                    driver.pairedClickNowAt(lastClick);
                else
                    driver.clickNowAt(lastClick);
            } else if (const auto* reach = std::get_if<Reach>(&step)) {
                desktop.clickDistance = reach->pixels;
            } else {
                // The viewer sees the panel before a plain named click. Without this the click
                // would count as one made in haste after a change, like AtOnce.
                seePanel();
                click(std::get<const char*>(step));
            }
        }
        // Both sides are C strings, so their characters are compared; EXPECT_EQ would compare the
        // pointers.
        EXPECT_STREQ(panel(), shown);
        server.settle();
        QStringList actions;
        // exchange() empties the list as it is read, so the check below and the next road start
        // with no requests.
        for (const auto& request : std::exchange(server.requests, {}))
            actions << request.params["action"].toText() + u' ' + request.params["chips"].toText();
        EXPECT_EQ(actions, sent);

        // Outside his turn, not even a control that the panel hides gets an action out.
        if (std::string_view(shown) != "buttons") {
            // The signals are emitted straight from the view, past the hidden buttons, so it is
            // the receiver behind them that has to refuse. The "buttons" roads are left out
            // because there an action would be rightful.
            emit table.ptView()->callPressed();
            emit table.ptView()->foldPressed();
            emit table.ptView()->raisePressed(100);
            server.settle();
            EXPECT_THAT(std::exchange(server.requests, {}), IsEmpty());
        }
    }
}

TEST_F(TableTest, AViewerWhoseStackIsNotKnownYetKeepsTheBoxes)
{
    // The stack is NaN, a number not told yet, and must not be taken for 0: that would make the
    // viewer all in and hide the boxes. The blinds of the two others do not settle it either.
    open({player("ann", 0, kNaN), player("bob", 4), player("cid", 6)});
    receive(RTurnChanged{.sit = 0});
    receive(RPostBlind{4, 10, 990});
    receive(RPostBlind{6, 20, 980});
    receive(RMarkTurn{.sit = 4, .time = 20});
    EXPECT_TRUE(driver.isShown("cb3"));
}

TEST_F(TableTest, TheGlowOfTheButtonsDoesNotFollowThemToTheBoxes)
{
    open();
    receive(RTurnChanged{.sit = 4});
    offerTurn(RCallOption{20});
    // The glow must be well under way when the viewer acts, or a glow that fails to stop would not
    // show in the check for 0.
    driver.advance(400ms);
    driver.click("callButton");
    receive(RCall{0, 20, 980});
    receive(RMarkTurn{.sit = 4, .time = 20});
    EXPECT_TRUE(driver.isShown("cb1"));
    EXPECT_EQ(driver.find("flasher")->opacity(), 0);

    // Without a raise to offer, the glow frames the two buttons there are, and the three again with one.
    const auto glowsOverRaise = [this] {
        return driver.find("flasher")->sceneBoundingRect().right() >
               driver.find("callButton")->sceneBoundingRect().right() + 30;
    };
    offerTurn(RCallOption{40});
    EXPECT_FALSE(glowsOverRaise());
    // Folding ends this turn, so that the next offer has to set up the buttons and their frame
    // anew.
    driver.click("foldButton");
    offerTurn(RRaiseOption{.chipsCall = 0, .minVal = 20, .maxVal = 1'000});
    EXPECT_TRUE(glowsOverRaise());
}

TEST_F(TableTest, AClickMeantForTheCheckBoxSendsNothingWhenTheTurnComesFirst)
{
    open();
    receive(RTurnChanged{.sit = 4});
    // The place of the box is noted while the boxes are on show. By the time of the click the
    // buttons have come, and a check or fold that the viewer did not mean must not go out.
    const QPointF box = driver.find("cb1")->sceneBoundingRect().center();
    offerTurn(RRaiseOption{.chipsCall = 0, .minVal = 20, .maxVal = 1'000});
    driver.clickAt(box);
    server.settle();
    EXPECT_THAT(server.requests, IsEmpty());
}

TEST_F(TableTest, AnAmountTypedForOneOptionIsNotSentForTheNext)
{
    open();
    receive(RTurnChanged{.sit = 4});
    offerTurn(RRaiseOption{.chipsCall = 0, .minVal = 20, .maxVal = 1'000});
    driver.click("raiseButton");
    driver.click("betHitter");
    driver.type("900");
    // The new option arrives while 900 stands typed in the open slider. It has to close the slider
    // and drop the amount, so that the two Enter keys that follow confirm nothing.
    offerTurn(RCallOption{1'000});
    driver.type("\n\n");
    server.settle();
    EXPECT_THAT(server.requests, IsEmpty());
    EXPECT_FALSE(driver.isShown("slider"));
}

TEST_F(TableTest, AnAllInOfTheLastHandDoesNotCostTheNextTurn)
{
    open();
    receive(RAllin{.sit = 0, .bet = 500, .chips = 0});
    // The server tells the new stack between the hands. The start of the next hand has to drop the
    // all-in state, or the viewer with his 300 chips would get no panel. The total of 7,000 goes
    // to pgData.points, apart from the stack at the table.
    receive(RUpdateChips{{{.sit = 0, .chips = 300, .total = 7'000}}});
    receive(RTurnChanged{.sit = 4});
    offerTurn(RCallOption{20});
    EXPECT_FALSE(driver.isShown("raiseButton"));
    driver.click("callButton");
    EXPECT_EQ(server.take("act").params["chips"], Value(20));
    EXPECT_EQ(pgData.points, 7'000);
}

TEST_F(TableTest, AViewerSeatedAgainMovesToTheNewSeat)
{
    open({player("ann", 0), player("bob", 4), player("cid", 6)});
    receive(RTurnChanged{.sit = 4});
    // Ace and king for seat 0, with the small blind at seat 4. Two seconds let the deal finish, so
    // the viewer has cards and a panel to lose when he moves.
    receive(RDealHoles{0, "14", 1, "13", 1, 4});
    driver.advance(2s);
    ASSERT_EQ(driver.textOf("cardCont"), "A K");
    ASSERT_TRUE(driver.isShown("betControls"));
    // Counts the seats that offer a place. It is 0 as long as the viewer has a seat.
    const auto sitOffers = [this] {
        int offers = 0;
        for (int seat = 0; seat < kSeatCount; ++seat)
            offers += driver.isShown(u"dp%1.playerSit"_s.arg(seat));
        return offers;
    };

    // Seated again where he sits, he keeps his seat and his cards.
    receive(RSitJoined{player("ann", 0, 900)});
    EXPECT_EQ(table.ptModel()->aUsers.size(), 3);
    EXPECT_EQ(driver.textOf("dp0.chipsTF"), "900");
    EXPECT_EQ(driver.textOf("cardCont"), "A K");

    // The same player at another seat is a move, not a new player: the list stays at three, and
    // seat 0 has to be emptied on the model and on the screen.
    receive(RSitJoined{player("ann", 2)});
    EXPECT_EQ(table.ptModel()->aUsers.size(), 3);
    ASSERT_TRUE(table.ptModel()->viewerUser());
    EXPECT_EQ(table.ptModel()->viewerUser()->nSit, 2);
    EXPECT_FALSE(table.ptModel()->getUserBySit(0));
    EXPECT_FALSE(driver.isShown("dp0.player"));
    EXPECT_EQ(driver.textOf("dp2.nameTF"), "ann");
    EXPECT_EQ(sitOffers(), 0);
    EXPECT_EQ(driver.textOf("cardCont"), "") << "the cards were dealt to the seat he left";
    EXPECT_FALSE(table.ptModel()->holeCard1);
    EXPECT_FALSE(driver.isShown("betControls")) << "he sits this hand out";

    // What the server says of the seat he left is of nobody, and a turn at his new seat is of a hand he is not in.
    for (const int seat : {0, 2}) {
        // The option comes before the mark of the turn, as in a real turn, so a refusal cannot
        // come from a missing option. Seat 0 has nobody any more, and at seat 2 the viewer has no
        // cards in this hand.
        receive(RCallOption{20});
        receive(RMarkTurn{.sit = seat, .time = 20});
        EXPECT_FALSE(driver.isShown("betControls")) << seat;
        emit table.ptView()->callPressed();
        server.settle();
        EXPECT_THAT(std::exchange(server.requests, {}), IsEmpty()) << seat;
    }
    // Late news of the old seat must not fold the viewer or take him from seat 2.
    receive(RFold{0});
    receive(RUserLost{0});
    EXPECT_EQ(sitOffers(), 0);
    EXPECT_EQ(driver.textOf("dp2.nameTF"), "ann");

    // He leaves the one seat he has, and may sit anywhere again.
    receive(RUserLost{2});
    EXPECT_FALSE(table.ptModel()->viewerUser());
    // Bob and Cid still sit, and the seven other seats are open again.
    EXPECT_EQ(sitOffers(), 7);
}

/// A table whose state names the viewer at two seats seats him at the second; the server may still name the first for
/// his cards.
TEST_F(TableTest, AViewerListedAtTwoSeatsHasHisCardsAtTheOneHeHas)
{
    open({player("ann", 0), player("bob", 4), player("ann", 2)});
    ASSERT_EQ(table.ptModel()->viewerUser()->nSit, 2);
    // The replay names seat 0, but the cards have to appear at seat 2: the first digit after
    // "newcard" is the seat, the second the card. Bob's cards lie face down at seat 4.
    receive(RReplayHoles{0, 13, 0, 12, 0});
    receive(RReplayPlayers{{0, 4}});
    EXPECT_EQ(driver.textOf("cardCont"), "K Q");
    EXPECT_TRUE(driver.isShown("newcard20"));
    EXPECT_TRUE(driver.find("dummyCards.back4"));
    EXPECT_FALSE(driver.find("dummyCards.back0")) << "nobody sits there";

    receive(RClear{});
    receive(RTurnChanged{.sit = 4});
    // The same must hold for a live deal in the next hand, which again names seat 0.
    receive(RDealHoles{0, "14", 1, "13", 1, 4});
    driver.advance(2s);
    EXPECT_EQ(driver.textOf("cardCont"), "A K");
    EXPECT_TRUE(driver.isShown("newcard21"));
    EXPECT_FALSE(driver.isShown("newcard01"));
}

TEST_F(TableTest, EachWinnerHasItsOwnFeeAndAJackpotNameMayHoldAColon)
{
    open();
    // The amount shown is the new stack less the stack before the win, 1,500 - 1,000 = 500 for Ann
    // and 1,400 - 1,000 = 400 for Bob. In a jackpot entry the name is what lies between the first
    // and the last colon, so "0:1:77:250000" is 250,000 for "1:77"; the entries "0" and "0:short"
    // are too short to name a win.
    const RWinners winners{
        .pot = kNoPot,
        .winningHand = "60909090404",
        .winningHands = {{.sit = 0, .chips = 1'500, .fee = 5}, {.sit = 6}, {.sit = 4, .chips = 1'400, .fee = 7}},
        .curJackpot = 12'000,
        .winJackpot = {"0", "0:short", "0:1:77:250000", "1:bob:9"}};
    // The same message again tells of the same win, also once the stacks have been told again.
    for (const Message& step : std::initializer_list<Message>{winners, winners, RUpdateChips{{{0, 1'500}}}, winners}) {
        // Reckoned against the current stack, the second round would show 1,500 - 1,500 = 0. The
        // win has to stay at 500 even after RUpdateChips has confirmed the new stack.
        receive(step);
        EXPECT_EQ(driver.textOf("winbg0"), "Full House 500 Fee (5)");
        EXPECT_EQ(driver.textOf("winbg4"), "Full House 400 Fee (7)");
        EXPECT_EQ(driver.textOf("dp0.chipsTF"), "1500");
    }
    EXPECT_EQ(driver.textOf("mcCongrat"), "JACKPOT WINNER   1:77 250,000");
    EXPECT_EQ(driver.textOf("mcJackpot.jackpotTf"), "12,000");
    driver.keepShot("table-congrat");
    driver.advance(5s);
    EXPECT_FALSE(driver.isShown("mcCongrat"));
}

TEST_F(TableTest, AWinShowsWhatItsOwnPotBrought)
{
    // The message tells stacks, not winnings, so what a pot brought has to come from the stack
    // before it. The helper varies just the pot and its winners; the hand is a full house
    // throughout.
    const auto pot = [](int id, QList<RWinners::Winner> winners) {
        return RWinners{.pot = id, .winningHand = "60909090404", .winningHands = winners};
    };
    const struct {
        const char* road;
        // Traced for the side pot told twice: the main pot lifts Ann from 1,000 to 1,500, pot 1 to
        // 1,600, which shows 100. The repeat of pot 1 leaves the 100. In the last road pot 0 comes
        // after pot 1, so it counts as a new pot: 1,600 - 1,600 shows 0.
        std::vector<RWinners> steps;
        QStringList shown; ///< the win panels of ann and of bob
    } roads[] = {
        {"a side pot that leaves the stack where the main pot left it",
         {pot(0, {{.sit = 0, .chips = 1'500}}), pot(1, {{.sit = 0, .chips = 1'500, .fee = 1}})},
         {"Full House 0 Fee (1)", ""}},
        {"tied winners of a side pot of one chip",
         {pot(0, {{.sit = 0, .chips = 1'500}, {.sit = 4, .chips = 1'200}}),
          pot(1, {{.sit = 0, .chips = 1'501}, {.sit = 4, .chips = 1'200}})},
         {"Full House 1 Fee (0)", "Full House 0 Fee (0)"}},
        {"a side pot told twice",
         {pot(0, {{.sit = 0, .chips = 1'500}}), pot(1, {{.sit = 0, .chips = 1'600}}),
          pot(1, {{.sit = 0, .chips = 1'600}})},
         {"Full House 100 Fee (0)", ""}},
        {"the main pot told again after a side pot",
         {pot(0, {{.sit = 0, .chips = 1'500}}), pot(1, {{.sit = 0, .chips = 1'600}}),
          pot(0, {{.sit = 0, .chips = 1'600}})},
         {"Full House 0 Fee (0)", ""}},
    };
    for (const auto& [road, steps, shown] : roads) {
        SCOPED_TRACE(road);
        open();
        // A new hand starts after each open(), so the first pot is reckoned from the stacks that
        // open() gave.
        receive(RTurnChanged{.sit = 4});
        for (const RWinners& step : steps)
            receive(step);
        EXPECT_EQ(QStringList({driver.textOf("winbg0"), driver.textOf("winbg4")}), shown);
    }
}

TEST_F(TableTest, AJackpotBoxIsUntickedAtTheDealWhenTheStackCannotTakeItsBetWithTheBigBlind)
{
    // The side bets of the three boxes are the entry at index 14, behind 14 fillers: 100 for bj1,
    // 500 for bj2 and 1,000 for bj3.
    QStringList payRate(14, u"1"_s);
    payRate << u"100,500,1000"_s;
    const struct {
        // The stack has to cover the bet and the big blind of 20. For bj3 that is 1,020, so 1,019
        // loses the tick and 1,020 keeps it; for bj1 a stack of 120 is just enough. A stack that
        // is not known yet takes no tick away.
        Amount stack;
        const char* box;
        bool kept;
    } rows[] = {{1'000, "bj3", false}, {227, "bj2", false}, {1'019, "bj3", false},
                {1'020, "bj3", true},  {120, "bj1", true},  {kNaN, "bj1", true}};
    for (const auto& [stack, box, kept] : rows) {
        SCOPED_TRACE((box + u" with a stack of "_s + numberText(stack)).toStdString());
        receive(RInitGameRoom{.aUsers = {player("bob", 4)}, .payRate = payRate});
        receive(RSitJoined{.user = player("ann", 0, stack)});
        // Every row is a table of its own, where the house holds no side bet of his: a tick kept from the last table
        // would show one.
        EXPECT_EQ(tickedJackpotBox(), "");
        driver.click(box);
        EXPECT_EQ(server.take("betJackpot").params["action"].toText(), QString(box).right(1));
        // The deal is the moment at which the stack is checked; ticking the box before it was
        // accepted in every row.
        receive(RTurnChanged{.sit = 4});
        EXPECT_EQ(driver.find<CheckBox>(box)->isSelected(), kept);
        server.settle();
        // Unticking at the deal also takes the bet back at the server, with -1. A tick that stays
        // is not sent a second time.
        if (kept)
            EXPECT_THAT(server.requests, IsEmpty());
        else
            EXPECT_EQ(server.take("betJackpot").params["action"].toText(), "-1");
    }
}

TEST_F(TableTest, AJackpotBoxIsUntickedWithoutAWordToTheServerWhenTheViewerLosesHisSeat)
{
    // A new seat holds no side bet, so a tick kept from the last would show a bet that nobody takes; sending it again
    // would bet without his word.
    QStringList payRate(14, u"1"_s);
    payRate << u"100,500,1000"_s;
    for (const bool stoodUp : {false, true}) {
        SCOPED_TRACE(stoodUp ? "he stood up" : "the server took his seat");
        receive(RInitGameRoom{.aUsers = {player("bob", 4)}, .payRate = payRate});
        // 10,000 chips cover the largest bet with ease, so the tick cannot vanish for lack of
        // chips; it has to go because of the lost seat.
        receive(RSitJoined{.user = player("ann", 0, 10'000)});
        driver.click("bj3");
        EXPECT_EQ(server.take("betJackpot").params["action"].toText(), "3");
        // Standing up goes through the viewer's own menu, and the server's RUserLost then comes as
        // its answer. Without the click, the same message comes unasked.
        if (stoodUp) {
            driver.click("btn_oppanel");
            driver.click("standButton");
        }
        receive(RUserLost{0});
        EXPECT_FALSE(driver.isShown("betjackControls"));
        receive(RSitJoined{.user = player("ann", 2, 10'000)});
        receive(RTurnChanged{.sit = 4});
        server.settle();
        // The controls are back at the new seat, so the empty tick is one the viewer would see,
        // not one hidden along with the boxes.
        EXPECT_TRUE(driver.isShown("betjackControls"));
        EXPECT_EQ(tickedJackpotBox(), "");
        EXPECT_THAT(server.requests, IsEmpty());
    }
}

TEST_F(TableTest, APressOnAJackpotBoxThatIsDownAsTheBoxesChangeByThemselvesTicksNothing)
{
    QStringList payRate(14, u"1"_s);
    payRate << u"100,500,1000"_s;
    const struct {
        const char* road;
        Amount stack;
        const char* pressed;
        // These messages arrive between the press and the release. With 1,000 chips the deal
        // unticks bj3 and sends -1; the release on bj3 would then tick it again and send 3, which
        // the first road rules out. With 10,000 chips the deal changes nothing, and the release
        // unticks bj3 or moves the tick to bj1.
        std::vector<Message> meanwhile;
        const char* ticked;
        QStringList sent;
    } roads[] = {
        {"the ticked box, as the deal unticks it", 1'000, "bj3", {RTurnChanged{.sit = 4}}, "", {"-1"}},
        {"another box, as the deal unticks the ticked one", 1'000, "bj1", {RTurnChanged{.sit = 4}}, "", {"-1"}},
        {"the ticked box, as his seat goes and he sits again",
         10'000,
         "bj3",
         {RUserLost{0}, RSitJoined{player("ann", 2, 10'000)}},
         "",
         {}},
        // Nothing changed under it: the click is his.
        {"the ticked box, as a deal that takes the bet comes", 10'000, "bj3", {RTurnChanged{.sit = 4}}, "", {"-1"}},
        {"another box, as a deal that takes the bet comes", 10'000, "bj1", {RTurnChanged{.sit = 4}}, "bj1", {"1"}},
    };
    for (const auto& [road, stack, pressed, meanwhile, ticked, sent] : roads) {
        SCOPED_TRACE(road);
        receive(RInitGameRoom{.aUsers = {player("bob", 4)}, .payRate = payRate});
        receive(RSitJoined{.user = player("ann", 0, stack)});
        driver.click("bj3");
        server.take("betJackpot");
        // Without this pause the press could pass for the second half of a double click with the
        // click on bj3 and be ignored for that reason.
        driver.advance(desktop.doubleClickInterval());
        // The place is noted before the messages, because losing the seat takes the boxes off the
        // screen before the release.
        const QPointF place = driver.boxOf(pressed).center();
        driver.pressNowAt(place);
        for (const Message& message : meanwhile)
            receive(message);
        driver.releaseNowAt(place);
        EXPECT_EQ(tickedJackpotBox(), ticked);
        server.settle();
        QStringList choices;
        for (const auto& request : std::exchange(server.requests, {}))
            choices << request.params["action"].toText();
        EXPECT_EQ(choices, sent);
    }
}

TEST_F(TableTest, AJackpotOfNoNumberIsShownAsNothingWon)
{
    open();
    QStringList lines;
    QObject::connect(&table, &TableController::newDealerMessage, [&](const QString& line) { lines << line; });
    // Digits with letters behind them, NaN and an empty text: each amount reads as 0, and its line
    // to the dealer's messages still appears.
    receive(RWinners{.winJackpot = {"0:bob:12abc", "1:bob:NaN", "1:bob:"}});
    ASSERT_EQ(lines.size(), 3);
    for (const QString& line : lines)
        EXPECT_TRUE(line.contains(u"Jackpot (0)"_s)) << line.toStdString();
    EXPECT_EQ(driver.textOf("mcCongrat"), "JACKPOT WINNER   bob 0");
}

TEST_F(TableTest, AFriendAtATableOfNoNumberIsListedAtTable0)
{
    struct AnyServer : ServerDirectory {
        QString getServerType(const QString&) const override { return u"normal"_s; }
        void addPrevServerId(const QString&) override {}
        QString getPrevServerOfType(const QString&) const override { return {}; }
    } servers;
    FakeWebServer web;
    // The table numbers are a letter, NaN and 1e999, which is too large for a double. Each friend
    // has to stay in the list, at table 0.
    web.answer("/get_friends_presence.php", "bob|1|1|x|Bob|B|\ncy|1|1|NaN|Cy|C|\ndi|1|1|1e999|Di|D|\n");
    pgData.presence_url = web.address(u"/"_s);
    pControl.loadBalancer = &servers;
    pgData.useQuadrinForFriends = 0;
    open();

    table.ptView()->showJoinPanels(); // no button of this client opens them
    ASSERT_TRUE(driver.click("joinFriends.refreshButton"));
    // The answer comes through a web request, so the test waits for it. Di is in the last row;
    // once she shows, the rows before her have been read too.
    ASSERT_TRUE(waitUntil([&] { return driver.sees("Di D"); }));
    EXPECT_EQ(driver.texts("joinFriends").filter(u"(Table 0)"_s).size(), 3)
        << driver.textOf("joinFriends").toStdString();
    EXPECT_FALSE(driver.sees("NaN"));
}

TEST_F(TableTest, SeatsAndPotsThatDoNotExistChangeNothing)
{
    // Raw replies go through the decoder here, since the odd values have to be met on the way from
    // reply to message. One reply may decode to several messages.
    const auto receiveReply = [this](const Value& reply) {
        for (const Message& message : decodeReply(reply))
            receive(message);
    };
    const auto list = [](std::vector<Value> values) { return Value::list(std::move(values)); };
    // The showdown numbers the main pot 3.
    const auto showdown = [&](const Value& pot, const Value& seat, Amount chips) {
        return list({"winners", 3, list({"x", "x", pot, "91413121110", seat, chips, "14", 1, "13", 0, "x:y", 0}), 0,
                     list({"0"})});
    };
    QStringList lines;
    QObject::connect(&table, &TableController::newDealerMessage, [&](const QString& line) { lines << line; });
    // Ann, the viewer, sits at 0 and Bob at 4. Eve and Mal name seats that are none, so nobody sits at "no seat".
    Value state = list({"x", "x"});
    // The state is one flat list, so a player's values are appended one by one and not as a list
    // of their own.
    for (const auto& [seat, qid] : {std::pair<Value, const char*>{0, "ann"}, {"x", "eve"}, {4, "bob"}, {12, "mal"}}) {
        const Value player = list({seat, qid, 1'000, "", qid}).setElement(28, 0);
        for (const Value& value : player.elements())
            state.append(value);
    }
    receiveReply(list({"sitStructure", state}));
    // A marker value: if a message about a bad seat were taken for the viewer's, a new total such
    // as the 99,999 below would overwrite it.
    pgData.points = 700;
    // Taken once the players are seated, as the picture that the seats have to keep. The requests
    // of the set-up are cleared next, so that anything found later comes from the bad replies.
    const QStringList before = driver.texts("seatCont");
    server.requests.clear();

    // The reply announces 20 pots, and none of them has a number for its amount.
    Value pots = list({"makePot", 3, 20});
    for (int pot = 0; pot < 20; ++pot)
        pots.append("NaN");
    // Text, empty text, null, a fraction, negative, past the last seat and far too large for an
    // int. Each goes through the whole list of replies, as seat and in one showdown also as pot.
    for (const Value& seat :
         {Value("x"), Value(""), Value(nullptr), Value(2.5), Value(-2), Value(9), Value(12), Value(1e300)}) {
        SCOPED_TRACE(testing::PrintToString(seat));
        for (const Value& reply : {
                 list({"turnChanged", 3, seat, 7, 12, 500}),
                 list({"dealHoles", 3, seat, "14", 1, "13", 2, seat}),
                 list({"postBlind", 3, seat, 50, 950}),
                 list({"markTurn", 3, seat, 3, 20}),
                 list({"call", 3, seat, 50, 950}),
                 list({"raise", 3, seat, 50, 950}),
                 list({"allin", 3, seat, 50, 0}),
                 list({"fold", 3, seat}),
                 list({"updateChips", 3, seat, 5, 99'999}),
                 list({"allinwar", 3, list({"x", "x", seat, "14", 0, "13", 1})}),
                 pots,
                 showdown(3, seat, 1'600),
                 showdown(seat, seat, 1'600),
                 list({"defaultWinner", 3, seat, 1'200, 5, 150}),
                 list({"sendGiftChips", 3, 10, seat, 100, seat, 200}),
                 list({"buyIn", 3, seat, 500}),
                 list({"replayHoles", 3, seat, 14, 1, 13, 2}),
                 list({"replayPlayers", 3, seat}),
                 list({"userLost", 3, seat, "j"}),
                 list({"boughtEmo"}).set("fromSit", seat).set("giftId", 101).set("toSit", seat),
             })
            receiveReply(reply);
        // Gives a deal, a bet or an emoticon that was wrongly started the time to show up on the
        // seats.
        driver.advance(300ms);
    }
    EXPECT_EQ(pgData.points, 700);
    EXPECT_EQ(driver.texts("seatCont"), before);
    EXPECT_THAT(lines, IsEmpty());
    EXPECT_THAT(server.requests, IsEmpty());
    EXPECT_FALSE(driver.isShown("foldButton"));

    // A player who wins a pot that is none wins, but no chips fly to him from a pot.
    receiveReply(showdown(11, 4, 1'600));
    EXPECT_EQ(driver.textOf("dp4"), "Winner 1600");
    EXPECT_FALSE(driver.isShown("payout"));
    receiveReply(showdown(3, 4, 2'200));
    EXPECT_TRUE(driver.isShown("payout"));
}

TEST_F(TableTest, AWatcherIsSentOutAtTheSeventhHandAndHearsNoMoreOfIt)
{
    open({player("bob", 4)});
    for (int hand = 1; hand <= 7; ++hand) {
        // Checked before each hand starts: after six hands the watcher is still at the table, and
        // the seventh start sends him out, once.
        EXPECT_EQ(leaves, 0);
        receive(RTurnChanged{.sit = 4});
    }
    EXPECT_EQ(leaves, 1);

    sounds.clear();
    // The server may go on talking of the hand after the viewer has left. These messages must make
    // no sound, start no timer and draw nothing.
    receive(RDealHoles{.sit = -1, .small = 4});
    receive(RMarkTurn{.sit = 4, .time = 20});
    receive(RFold{4});
    EXPECT_THAT(sounds, IsEmpty());
    driver.settle();
    EXPECT_EQ(clock.runningTimers(), 0);
    EXPECT_THAT(driver.texts(), IsEmpty());
}

TEST_F(TableTest, ATableThatIsNotListedIsLeftAgain)
{
    // No listed room has this id, so the table has nothing to show and asks to be left as it
    // opens.
    pgData.gameRoomId = 44;
    open();
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(table.currentTable());
}

TEST_F(TableTest, TheDealGoesRoundTwiceAndOnlyTheViewersClockIsHeard)
{
    open({player("bob", 1), player("ann", 3), player("cid", 8)});
    receive(RTurnChanged{.sit = 1});
    receive(RDealHoles{3, "14", 1, "10", 2, 8});
    sounds.clear();
    // The deal starts at the small blind, seat 8, and goes on past the last seat to 1 and then 3.
    // A quarter of a second is enough for the first two cards, not for the third.
    driver.advance(250ms);
    EXPECT_TRUE(driver.isShown("back8") && driver.isShown("back1") && !driver.isShown("back3"));
    driver.advance(2s);
    // Two rounds for three players make six sounds.
    EXPECT_EQ(sounds, QStringList(6, "playSound_Deal"));
    EXPECT_EQ(driver.textOf("cardCont"), "A 10");

    sounds.clear();
    // Seat 1 takes its whole 15 s in silence, which the first check in the round of seat 3
    // confirms. The viewer at seat 3 hears nothing for 6,999 ms, then both sounds within the rest
    // of the 15 s.
    for (const int seat : {1, 3}) {
        receive(RMarkTurn{.sit = seat, .time = 20});
        driver.advance(6'999ms);
        EXPECT_THAT(sounds, IsEmpty());
        driver.advance(8'001ms);
    }
    EXPECT_THAT(sounds, ElementsAre("PlayRemindSound", "playHurrySound"));
}

TEST_F(TableTest, AReplayKeepsTheBetsAndTheViewersCardsInEitherOrder)
{
    PokerUser bob = player("bob", 4);
    bob.nCurBet = 60;
    open({player("ann", 0), bob});
    receive(RReplayHoles{0, 13, 0, 12, 0});
    receive(RReplayPlayers{{0, 4}});
    // The pots come last and must not sweep away Bob's bet of 60, which belongs to the round still
    // being played and not to the 500 or 120.
    receive(RReplayPots{2, {500, 120}});
    driver.advance(3s);
    EXPECT_EQ(driver.textOf("cardCont"), "K Q");
    EXPECT_THAT(driver.texts("chipCont"), ElementsAre("60", "500", "120"));
    EXPECT_EQ(driver.find("dummyCards")->childCount(), 2);
}

TEST_F(TableTest, APotThatTheServerNoLongerListsLeavesTheTable)
{
    // However the server comes to it, a shorter list of pots leaves no pot on the felt that it did not name.
    const struct {
        const char* what;
        Message shorter;
        QStringList shown;
    } cases[] = {
        {"a gathering", RMakePot{2, {1'000, 1'400}}, {"1 K", "1.4 K"}},
        {"a replay", RReplayPots{1, {3'000}}, {"3 K"}},
        {"an empty gathering", RMakePot{0, {}}, {}},
    };
    open();
    for (const auto& [what, shorter, shown] : cases) {
        SCOPED_TRACE(what);
        // Puts the three pots back before each case, as the table is not opened again in between.
        // The check after it makes sure that there is something to remove.
        receive(RMakePot{3, {400, 600, 1'400}});
        driver.advance(3s);
        ASSERT_THAT(driver.texts("chipCont"), ElementsAre("400", "600", "1.4 K"));
        receive(shorter);
        driver.advance(3s);
        EXPECT_EQ(driver.texts("chipCont"), shown);
        // The model has to shrink as well; otherwise a pot gone from the felt would still count in
        // what is reckoned from the model.
        EXPECT_EQ(table.ptModel()->aPots.size(), shown.size());
    }
}

TEST_F(TableTest, TheLatestOfOverlappingBetsIsTheOneShown)
{
    open();
    receive(RPostBlind{4, 20, 980});
    // No time passes between the raises, so the chips of each are still moving when the next
    // comes. The last bet, 250, is below the 300 before it, so the check tells the latest from the
    // largest.
    for (const Amount bet : {100, 300, 250})
        receive(RRaise{4, bet, 1'000 - bet});
    driver.advance(2s);
    EXPECT_THAT(driver.texts("chipCont"), ElementsAre("250"));
}

TEST_F(TableTest, TheAutomaticBuyInIsAThirdOfTheChipsWithinTheLimits)
{
    // A third of 300 is 100, which is lifted to the least buy-in of 200; a third of 9,000 is
    // 3,000, cut to the most, 2,000; a third of 1,500 is 500 and stays.
    for (const auto& [chips, buyIn] : {std::pair{300, 200}, {9'000, 2'000}, {1'500, 500}}) {
        pgData.points = chips;
        pgData.bAutoSitMe = true;
        open({});
        EXPECT_EQ(server.take("sit").params["buyIn"], Value(buyIn));
    }

    // Chips that the server gave unreadably buy into no seat.
    pgData.points = kNaN;
    pgData.bAutoSitMe = true;
    open({});
    server.settle();
    EXPECT_THAT(server.commands(), Not(Contains("sit")));
}

TEST_F(TableTest, TheServersBuyInOrderSitsTheViewerAtItsSeatOrAtAnyWithChips)
{
    open();
    // With kNoSeat the order names no seat, and that value goes back to the server as it is,
    // leaving the seat open.
    for (const int seat : {4, kNoSeat}) {
        receive(RBuyIn{.sit = seat, .points = 2'000});
        const auto sit = server.take("sit");
        EXPECT_EQ(sit.params["sitNo"].toNumber(), seat);
        EXPECT_EQ(sit.params["buyIn"].toNumber(), 2'000);
    }
    // An order without chips, or with an amount that is no number, asks for no seat.
    for (const Amount none : {0.0, kNaN})
        receive(RBuyIn{.sit = 4, .points = none});
    EXPECT_THAT(server.requests, IsEmpty());
}

TEST_F(TableTest, ChatIsFilteredBothWays)
{
    open();
    // The empty entries between and after the commas must not count as bad words, since an empty
    // text is contained in any line and would block "hello" too.
    pgData.badWords = "darn,,Heck,";
    // The second "hello" is a repeat and is not sent, while "Hello" differs in case and is.
    // "cHECKmate" holds "heck" in another case, so it stays off the server.
    for (const char* line : {"hello", "hello", "cHECKmate", "Hello"})
        table.sendChat(line);
    receive(RReceiveChat{"bob", "DARN it", "bob"});
    // With gamechat at 0, nothing the viewer writes leaves the table; "silenced" appears neither
    // on the screen nor at the server.
    pgData.gamechat = 0;
    table.sendChat("silenced");
    server.settle();
    driver.click("chatIcon");
    EXPECT_EQ(driver.textOf("mainChat"), "ann: *** Bad Word ***\n: hello\n: Hello\n");
    EXPECT_THAT(server.chat, ElementsAre("hello", "Hello"));
}

TEST_F(TableTest, AFriendRequestIsKeptAtTheTableAndAfterLeavingIt)
{
    // This request comes before the table is opened and is not among the invitations at the end.
    // Bob's gets the picture of the player at the table, and Cid's, after the viewer has left, is
    // kept without one.
    receive(RBuddyRequest{1, "eve", "Eve"});
    PokerUser bob = player("bob", 4);
    bob.sPicURL = "bob.png";
    open({player("ann", 0), bob});
    receive(RBuddyRequest{2, "bob", "Bob"});
    table.onLeaveTable();
    receive(RBuddyRequest{3, "cid", "Cid"});
    EXPECT_THAT(pgData.aBuddyInvites,
                ElementsAre(FieldsAre(2, "bob", "Bob", "bob.png"), FieldsAre(3, "cid", "Cid", "")));
}

TEST_F(TableTest, AnInvitationLeavesForAnotherTableOnly)
{
    open();
    // Room 3 is the table the viewer is at, so the invitation changes nothing. For room 8 the new
    // id is stored as he leaves, to be joined next.
    table.tableJoin({.room_id = 3});
    EXPECT_EQ(leaves, 0);
    table.tableJoin({.room_id = 8});
    EXPECT_EQ(leaves, 1);
    EXPECT_TRUE(pgData.joiningContact);
    EXPECT_EQ(pgData.nNewRoomId, 8);
}

TEST(HandWording, NamesEachCategory)
{
    const Langs langs = bahasa::table("ENG");
    // The first digit is the category and the pairs after it are ranks, 14 for an ace:
    // "20707050514" is two pairs, 7 and 5, with an ace beside them. The wording takes the leading
    // ranks and leaves the kickers out. A code that cannot be read gives an empty text.
    const std::pair<const char*, const char*> cases[] = {{"11414090502", "Pair of A's"},
                                                         {"20707050514", "7's & 5's"},
                                                         {"31010100402", "Three 10's"},
                                                         {"40504030201", "Straight to 5"},
                                                         {"60909090404", "9's over 4's"},
                                                         {"81312111009", "Str. Flush to K"},
                                                         {"x", ""}};
    for (const auto& [code, wording] : cases)
        EXPECT_EQ(getBubbleMessage(code, langs), wording);
}

} // namespace
} // namespace holdem
