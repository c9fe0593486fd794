/*
 * Builds small trees of nodes under the stage's root, plays mouse and key input to them through
 * the driver, and compares the record of who heard what. Nodes made by plate append to heard in
 * the order of delivery, and ElementsAre matches the list as a whole, so a delivery too many fails
 * a test just as a missing one does. Tests that need positions or repeat flags connect to further
 * signals and keep their own record.
 */
#include "platform/scene/Shape.h"
#include "support/StageTest.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace holdem {
namespace {

using testing::ElementsAre;

struct InputTest : StageTest {
    // The lambdas take name by value because they run long after this call has returned; their
    // connections end with the shape.
    Shape* plate(Node& parent, const QString& name, const QRectF& rect)
    {
        auto* shape = parent.add<Shape>(name, rect, QColor(Qt::red));
        QObject::connect(shape, &Node::clicked, [this, name] { heard << name; });
        QObject::connect(shape, &Node::keyPressed,
                         [this, name](const KeyEvent& key) { heard << name + ":" + key.text; });
        return shape;
    }

    QStringList heard;
};

TEST_F(InputTest, AClickGoesToTheTopmostNodeAndClimbs)
{
    Shape* panel = plate(root, "panel", {0, 0, 200, 200});
    plate(*panel, "button", {10, 10, 50, 50});
    Shape* cover = plate(root, "cover", {0, 0, 800, 530});
    cover->setOpacity(0);

    // Four clicks give four entries. The cover takes the first although its opacity is 0, and lets
    // the second through once it is closed to the pointer. The clip from (100, 100) to (150, 150)
    // then takes (20, 20) away from the button but not from the panel, which still hears its click
    // when disabled.
    driver.click("panel.button");
    cover->setPointerEnabled(false);
    driver.click("panel.button");
    panel->setClip(QRectF(100, 100, 50, 50));
    driver.clickAt({20, 20});
    panel->setEnabled(false);
    driver.clickAt({20, 20});

    EXPECT_THAT(heard, ElementsAre("cover", "button", "panel", "panel"));
}

TEST_F(InputTest, ADragEndsWhereverTheButtonComesUpAndIsNoClick)
{
    // At two pixels to the unit, a position reported in pixels would come out as (1800, 200)
    // instead of (900, 100).
    driver.setScale(2);
    Shape* handle = plate(root, "handle", {10, 10, 20, 20});
    QPointF last;
    QObject::connect(handle, &Node::dragged, [&](const PointerEvent& event) { last = event.stagePos; });
    QObject::connect(handle, &Node::dragEnded, [&] { heard << "ended"; });

    driver.drag({20, 20}, {900, 100});
    // The button is already up, so this move must not count as dragging: last keeps the place of
    // the release.
    driver.moveTo({300, 300});

    EXPECT_EQ(last, QPointF(900, 100));
    EXPECT_THAT(heard, ElementsAre("ended"));
}

TEST_F(InputTest, ADoubleClickDoesNotReachWhatItsFirstClickUncovered)
{
    plate(root, "row", {0, 0, 200, 200});
    Shape* button = plate(root, "button", {0, 0, 20, 20});
    QObject::connect(button, &Node::clicked, [button] { button->hide(); });
    // The first click hides the button, and the second of the same pair is not passed on to the
    // row now lying bare. The next pair finds only the row, which hears both.
    driver.doubleClickAt({10, 10});
    driver.doubleClickAt({10, 10});
    EXPECT_THAT(heard, ElementsAre("button", "row", "row"));
}

TEST_F(InputTest, AClickLaterThanTheProgramsDoubleClickIsOneOfItsOwnWhateverTheDesktopPairs)
{
    // The user has set the desktop's double click longer than the program allows.
    QStyleHints& hints = *QGuiApplication::styleHints();
    // The hint belongs to the whole application, so it is put back below, or later tests would run
    // with 900 ms.
    const int desktopInterval = hints.mouseDoubleClickInterval();
    hints.setMouseDoubleClickInterval(900);
    desktop.clickInterval = 500ms;
    plate(root, "row", {0, 0, 200, 200});
    Shape* button = plate(root, "button", {0, 0, 20, 20});
    QObject::connect(button, &Node::clicked, [button] { button->hide(); });
    driver.clickNowAt({300, 300}); // which the desktop may pair with a click of the test before, and then with none
    // Qt itself would pair both gaps, as they are under 900 ms, but the program's 500 ms decides.
    // After 400 ms the second click belongs to the first and is dropped; after 650 ms it is a
    // click of its own and reaches the row. The 2 s pause keeps the rounds apart.
    for (const Milliseconds gap : {400ms, 650ms}) {
        button->show();
        driver.advance(2s);
        driver.clickNowAt({10, 10});
        driver.advance(gap);
        driver.clickNowAt({10, 10});
    }
    hints.setMouseDoubleClickInterval(desktopInterval);
    EXPECT_THAT(heard, ElementsAre("button", "button", "row"));
}

TEST_F(InputTest, APressGoesOnADoubleOrTripleClickWithinTheDesktopsTimeAndDistanceOfTheOneBefore)
{
    plate(root, "row", {0, 0, 400, 200});
    QList<bool> repeats;
    QObject::connect(&root, &Node::pressed, [&](const PointerEvent& event) { repeats << event.repeat; });
    QObject::connect(&root, &Node::released, [&](const PointerEvent& event) { repeats << event.repeat; });
    const struct {
        Milliseconds after;  ///< the press before
        double right;        ///< units beside it, at one pixel to the unit
        bool paired = false; ///< the desktop pairs it, whatever its own rule
        int reach = 5;
    } presses[] = {
        {2s, 0},
        {100ms, 0},
        {100ms, 4},
        {100ms, 5},
        {100ms, 7},
        {399ms, 0},
        {400ms, 0},
        {2s, 0, false, 16},
        {100ms, 12, true, 16},
        {100ms, 12, false, 16},
        {600ms, 0, true, 16},
    };
    // Each distance is added to the place before, so the third and fourth presses, at 104 and 109,
    // both repeat although the last is 9 units from where the run began.
    QPointF place{100, 100};
    for (const auto& press : presses) {
        desktop.clickDistance = press.reach;
        driver.advance(press.after);
        place += QPointF(press.right, 0);
        if (press.paired)
            driver.pairedClickNowAt(place);
        else
            driver.clickNowAt(place);
    }
    // A distance of exactly 5 still pairs, while a gap of exactly 400 ms does not. The last press
    // shows that the desktop's own pairing cannot stretch the time to 600 ms.
    const QList<bool> each{false, true, true, true, false, true, false, false, true, true, false};
    QList<bool> expected;
    // Each click reports its flag twice, once when pressed and once when released.
    for (const bool repeat : each)
        expected << repeat << repeat;
    EXPECT_EQ(repeats, expected);
    EXPECT_EQ(heard.size(), std::size(presses));
}

TEST_F(InputTest, ANodeMayDisposeOfItsParentFromItsOwnClick)
{
    const QPointer<Shape> panel = plate(root, "panel", {0, 0, 200, 200});
    // The panel's disposal takes the sender with it while its clicked signal is still being
    // delivered.
    QObject::connect(plate(*panel, "close", {0, 0, 20, 20}), &Node::clicked, [&] { panel->dispose(); });
    driver.click("close");
    EXPECT_TRUE(panel.isNull());
    EXPECT_EQ(root.childCount(), 0);
}

TEST_F(InputTest, HiddenAndCoveredNodesTakeNoKeys)
{
    Shape* first = plate(root, "first", {0, 0, 50, 20});
    Shape* second = plate(root, "second", {0, 30, 50, 20});
    first->setFocusable(true);
    second->setFocusable(true);
    second->setTabIndex(1);

    driver.key("Tab");
    driver.type("a");
    driver.key("Tab");
    driver.type("b");
    Shape* cover = plate(root, "cover", {0, 0, 800, 530});
    driver.type("c");
    // Under the cover this Tab moves nothing: once the cover is hidden, "d" still goes to first.
    // Hiding first does drop its focus, and showing it again does not bring it back, so "e" is
    // lost.
    driver.key("Tab");
    cover->hide();
    driver.type("d");
    first->hide();
    first->show();
    driver.type("e");

    EXPECT_THAT(heard, ElementsAre("second:a", "first:b", "first:d"));
}

} // namespace
} // namespace holdem
