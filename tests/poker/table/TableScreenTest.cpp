/*
 * Runs the table screen through the shared fixture: messages are handed in with receive(), time
 * moves only when a test advances it, and input goes in by node name or position. Results are read
 * back as text, model state or scene geometry. Two of the helpers below turn nodes into scene
 * rectangles and into lists of whatever is drawn over them, which lets the seat test compare nodes
 * from different parents. Order matters in most tests, since room fields are set before open() and
 * later checks build on the state left by earlier ones.
 */
#include "platform/scene/Text.h"
#include "poker/friends/QshimModel.h"
#include "poker/table/TableTest.h"
#include "poker/table/asset/Chicklet.h"
#include "poker/table/asset/Chip.h"
#include "poker/table/asset/ChipLabel.h"
#include "poker/table/view/TableLayout.h"

#include <QGraphicsScene>

namespace holdem {
namespace {

using testing::ElementsAre;
using TableScreenTest = TableTest;

QRectF sceneRect(const Node& node)
{
    return node.mapRectToScene(node.bounds());
}

// Names the node with one level of parent only, enough to tell equally named children apart in a
// failure message.
QString pathOf(const Node& node)
{
    return node.parentNode() ? node.parentNode()->objectName() + u'.' + node.objectName() : node.objectName();
}

/// What is drawn over some part of `node`, other than its own parts.
QStringList coveringNodes(const Node& node)
{
    QStringList over;
    // One unit is trimmed from each side, so a neighbour that merely touches the edge does not
    // count as covering.
    const QRectF area = sceneRect(node).adjusted(1, 1, -1, -1);
    // Items come topmost first, so the walk can stop at the first one that `node` holds: what
    // follows is stacked below it.
    for (QGraphicsItem* item : node.scene()->items(area, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder)) {
        const auto* other = dynamic_cast<const Node*>(item);
        if (!other)
            continue;
        if (node.holds(other))
            break;
        if (!other->parentNode())
            continue; // the stage's layers, which draw nothing of their own and cut everything at the stage's edge
        // Effective opacity includes that of the ancestors, so a node inside a nearly faded parent
        // is also passed over.
        if (other->isVisible() && other->effectiveOpacity() > 0.05 && !other->boundingRect().isEmpty())
            over.append(pathOf(*other));
    }
    return over;
}

TEST_F(TableScreenTest, AmountsBreakDownIntoChipsAndCountUp)
{
    EXPECT_THAT(ChipCalc::breakdown(1'234, 5), ElementsAre(5, 25, 100, 100, 1'000));
    EXPECT_THAT(ChipCalc::breakdown(7.9, 5), ElementsAre(1, 1, 5));
    EXPECT_TRUE(ChipCalc::breakdown(-5, 5).empty() && ChipCalc::breakdown(kNaN, 5).empty());

    root.add<ChipLabel>("label", 0, ChipLabel::Kind::Pot)->countUp(1'000);
    QStringList steps;
    for (int step = 0; step < 5; ++step) {
        clock.advance(50ms);
        steps << driver.textOf("label");
    }
    // The readings match 1'000 divided by 4, 3, 2 and 1, with 333.3 rounded up to 334. The fifth
    // sample shows that the count rests at the full amount.
    EXPECT_THAT(steps, ElementsAre("250", "334", "500", "1 K", "1 K"));
}

TEST_F(TableScreenTest, EveryAmountWonAndEveryPotStaysInSightAtEverySeat)
{
    QList<PokerUser> players{player(u"ann"_s, 0)};
    QList<RWinners::Winner> winners{{.sit = 0, .chips = 2'000, .card1 = u"14"_s, .tip1 = 1, .card2 = u"13"_s}};
    for (int seat = 1; seat < kSeatCount; ++seat) {
        players.append(player(u"p%1"_s.arg(seat), seat));
        winners.append({.sit = seat, .chips = 2'000, .card1 = u"12"_s, .tip1 = 2, .card2 = u"11"_s, .tip2 = 3});
    }
    open(players);
    receive(RDealHoles{.sit = 0, .card1 = u"14"_s, .tip1 = 1, .card2 = u"13"_s});
    driver.advance(3s);
    receive(RMakePot{kPotCount, {800, 700, 600, 500, 400, 300, 200, 100}});
    driver.advance(3s);
    // Every seat shares the last side pot, so that every seat shows what it won at once.
    receive(RWinners{.pot = kPotCount - 1, .winningHand = u"60909090404"_s, .winningHands = winners});

    Node& view = *table.ptView();
    Node& puck = *view.childNamed(u"dealerPuck"_s);
    QMap<QString, QRectF> kept; // what a win panel leaves in sight
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // There is a single puck, so it visits each seat in turn just to have its rectangle
        // recorded. It is hidden after the loops, or it would stay at the last seat and could
        // count as covering something.
        puck.setPos(table_layout::kSeats[seat].dealer);
        puck.show();
        kept[u"dealer%1"_s.arg(seat)] = sceneRect(puck);
        kept[u"dp%1"_s.arg(seat)] = sceneRect(*driver.find(u"dp%1"_s.arg(seat)));
    }
    for (int pot = 0; pot < kPotCount; ++pot)
        kept[u"pot%1"_s.arg(pot)] = sceneRect(*driver.find(u"pot%1"_s.arg(pot)));
    puck.hide();

    // The waits add up: the checks run after 50, 350 and 1550 ms of advanced time, so panels are
    // tested while they may still be moving as well as later.
    for (const Milliseconds moment : {50ms, 300ms, 1200ms}) {
        driver.advance(moment);
        SCOPED_TRACE(moment.count());
        const Node* wonCont = view.childNamed(u"wonCont"_s);
        ASSERT_TRUE(wonCont && wonCont->childCount() == kSeatCount);
        const Node& won = *wonCont;
        QList<const Node*> shown(won.childNodes().begin(), won.childNodes().end());
        for (int pot = 0; pot < kPotCount; ++pot)
            shown << driver.find(u"pot%1.theLabel"_s.arg(pot));
        for (int seat = 0; seat < kSeatCount; ++seat) {
            const Node* panel = driver.find(u"winbg%1"_s.arg(seat));
            ASSERT_TRUE(panel);
            shown << panel;
            for (const auto& [name, rect] : kept.asKeyValueRange()) {
                // A panel may overlap the `dp` node of its own seat, but not that of another seat,
                // nor any dealer spot or pot.
                if (name != u"dp%1"_s.arg(seat)) {
                    EXPECT_FALSE(sceneRect(*panel).intersects(rect))
                        << "winbg" << seat << " over " << name.toStdString();
                }
            }
        }
        // The list holds the win amounts, the pot labels and the panels, so a panel lying over a
        // neighbouring panel fails here too.
        for (const Node* each : shown) {
            ASSERT_TRUE(each);
            EXPECT_THAT(coveringNodes(*each), testing::IsEmpty()) << pathOf(*each).toStdString();
        }
    }
    driver.keepShot("table-every-winner");
}

TEST_F(TableScreenTest, AWinPanelDrawsTheHandTheAmountAndTheFeeAtFullSizeUpToNineDigits)
{
    WinPanel panel;
    panel.showWin(u"Three of a Kind"_s, 999'999'999, 49'999'999);
    for (const char* name : {"winTF", "valTF", "feeTF"}) {
        const auto* text = static_cast<const Text*>(panel.childNamed(QString::fromLatin1(name)));
        ASSERT_TRUE(text) << name;
        // A first text rectangle narrower than the natural text width would mean the text was
        // shrunk or cut to fit; the half unit absorbs rounding.
        EXPECT_GE(text->shownTexts().first().rect.width(), text->textSize().width() - 0.5) << name;
    }
}

TEST_F(TableScreenTest, AFloodingOrMutedSenderIsLeftOutOfTheLogButKeepsTheBubble)
{
    open();
    driver.click("chatIcon");
    for (int line = 1; line <= 20; ++line)
        receive(RReceiveChat{"bob", QString::number(line), "Bob"});
    // Bubbles of one seat share a name, so they are counted among the children of their common
    // parent.
    const Node& bubbles = *driver.find<Node>("bubble4")->parentNode();
    EXPECT_EQ(std::ranges::count(bubbles.childNodes(), "bubble4", &Node::objectName), 4) << "a flood keeps a few";
    EXPECT_EQ(driver.textOf("bubble4"), "1") << "the oldest on top";
    driver.advance(61s);
    receive(RReceiveChat{"bob", "again", "Bob"});
    table.muteToggle("x'y", true);
    receive(RReceiveChat{"x'y", "muted", "X"});
    // One ending covers three omissions: Bob's twentieth line, his "again" after the pause, and
    // the muted sender's line. "again" still reaches the bubble.
    EXPECT_TRUE(driver.textOf("mainChat").endsWith("Bob: 19\n"));
    EXPECT_EQ(driver.textOf("bubble4"), "again");

    // The wheel leads away from the end, and a new line then leaves the reader there.
    driver.wheel({200, 100}, 20);
    receive(RReceiveChat{"cid", "news", "Cid"});
    EXPECT_TRUE(driver.textOf("mainChat").startsWith("Bob: 1\n"));
}

TEST_F(TableScreenTest, ABurstFromManySendersIsLaidOutOnceWhenItsTurnIsOver)
{
    constexpr int kSenders = 40;
    open();
    driver.click("chatIcon");
    auto* log = driver.find<Text>("mainChat.textArea");
    ASSERT_TRUE(log);
    int layouts = 0;
    // The scroll signal stands in for a layout pass. It is connected after the chat is opened, so
    // only the burst is counted.
    QObject::connect(log, &Text::scrolled, [&] { ++layouts; });

    for (int sender = 1; sender <= kSenders; ++sender) {
        const QString name = u"player%1"_s.arg(sender);
        // The signal is emitted directly, with no settling between messages, so all forty arrive
        // before the log gets its turn.
        emit pcmConnect.onMessage(RReceiveChat{name, u"hello from %1"_s.arg(sender), name});
    }
    EXPECT_EQ(log->text(), u""_s) << "nothing is laid out while the burst is handed on";
    driver.settle();
    EXPECT_TRUE(log->text().startsWith(u"player1: hello from 1\n"_s));
    EXPECT_TRUE(log->text().endsWith(u"player40: hello from 40\n"_s));
    EXPECT_EQ(log->scrollLine(), log->maxScrollLine()) << "the log follows the newest line";
    EXPECT_LE(layouts, 2) << "one layout, which sets the scroll range and moves to the end";
}

TEST_F(TableScreenTest, TheExpiryLineShowsOnlyNearTheDayAndFollowsAnExtension)
{
    // Today comes from the test clock, so the outcome does not depend on the day the test is run.
    const QDate today = clock.dateTime().date();
    room->expDate = today.addDays(1).toString(Qt::ISODate);
    open();
    EXPECT_EQ(driver.textOf("dateoutTf"), "Table Exp : " + QLocale::c().toString(today.addDays(1), "d MMM yyyy"));
    // The 30 days are added to the existing expiry, not to today: 1 + 30 puts it 31 days ahead,
    // too far off for the line to show.
    receive(RUpdateTable{30});
    EXPECT_EQ(driver.textOf("dateoutTf"), "");
    EXPECT_EQ(room->expiryDate(), today.addDays(31));
}

TEST_F(TableScreenTest, TheOptionsStayOpenAfterUpdateAndCloseOnStandingUp)
{
    room->pubId = 600;
    room->tabowner = "bob";
    open();
    driver.click("btn_oppanel");
    driver.click("updateButton");
    EXPECT_TRUE(driver.isShown("opPanel"));
    driver.click("standButton");
    EXPECT_FALSE(driver.isShown("opPanel"));
}

TEST_F(TableScreenTest, TheHiddenListsWorkWhenTheyAreShown)
{
    open();
    for (const char* name : {"Cid", "Dee"})
        pControl.quadrinModel().addPlayer({.sQid = name, .nRoomId = 8, .sRoomDesc = "Table 8", .sFirstName = name});
    receive(RBuddyRequest{1, "bob", "Bob"});
    driver.settle();
    table.ptView()->showJoinPanels();
    emit table.ptView()->mutePressed();
    receive(RGetUsersInRoom{{{"bob", "bob"}, {"a-very-long-user-name", ""}}});
    driver.click("chatIcon");
    // The long name is cut to its first 11 characters plus three dots.
    EXPECT_EQ(driver.textOf("muteListCont"), "User's List bob a-very-long...");
    // The point is in the list's own coordinates, where a negative y lies above its origin; it
    // lands on Bob's entry.
    driver.clickAt(driver.find("muteListCont")->mapToScene(QPointF(30, -45)));
    EXPECT_TRUE(table.isUserMuted("bob"));
    driver.keepShot("table-lists");
    driver.click("closeChat");

    driver.click("joinFriends.joinButton");
    // Joining with no friend picked must not leave the table. Once Dee is picked, the same button
    // takes the room number, 8, from her entry.
    EXPECT_EQ(leaves, 0);
    driver.clickText("Dee");
    driver.click("joinFriends.joinButton");
    EXPECT_EQ(pgData.nNewRoomId, 8);
}

} // namespace
} // namespace holdem
