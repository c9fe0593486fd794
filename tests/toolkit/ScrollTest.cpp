/*
 * Works the scroll panes with clicks and drags at fixed window positions, then reads back the
 * content position or the scroll line. The window height gives the handle 100 pixels of travel,
 * which makes handle places easy to turn into content offsets. Pixel panes count from 0 down to a
 * negative offset, while text panes count lines from 1.
 */
#include "platform/controls/Button.h"
#include "support/StageTest.h"
#include "toolkit/draw/Box.h"
#include "toolkit/scroll/ScrollSystem.h"
#include "toolkit/scroll/TextScrollSystem.h"

namespace holdem {
namespace {

/// With a window of this height the handle travels from y 14 to y 114.
constexpr int kHeight = 100 + 2 * ScrollSkin::kThickness + ScrollSkin::kHandleLength;

struct ScrollTest : StageTest {
    ScrollSystem* pane(double contentWidth, double contentHeight, int height = kHeight)
    {
        return root.add<ScrollSystem>(u"pane"_s, std::make_unique<Box>(contentWidth, contentHeight, Qt::red, false),
                                      100, height, ScrollSystem::Options{});
    }
};

TEST_F(ScrollTest, ArrowsAndTrackMoveTheContentWithinItsEnds)
{
    // The content exceeds the window by 100 down and 30 across, so a y of -50 is handle place 0.5.
    const ScrollSystem* scroller = pane(130, kHeight + 100);
    const Node* content = scroller->contents();

    driver.click(u"arrowUp"_s);
    driver.click(u"arrowDown"_s);
    EXPECT_EQ(content->y(), -10);
    driver.clickAt({107, 135});
    EXPECT_EQ(content->y(), -50);
    EXPECT_EQ(scroller->getVertHandlePlace(), 0.5);
    driver.clickAt({107, 20});
    EXPECT_EQ(content->y(), -10);

    // Four steps of 10 would reach -40, but the content stops at its end, -30.
    for (int click = 0; click < 4; ++click)
        driver.click(u"arrowRight"_s);
    EXPECT_EQ(content->pos(), QPointF(-30, -10));
    EXPECT_EQ(scroller->getHorzHandlePlace(), 1);
}

TEST_F(ScrollTest, UpdaterJumpsToTheEndOnlyWhenAsked)
{
    ScrollSystem* scroller = pane(100, kHeight);
    EXPECT_FALSE(driver.isShown(u"barV.handle"_s));

    scroller->contents()->add<Box>(u"more"_s, 100, kHeight + 5, Qt::red, false);
    driver.click(u"arrowDown"_s);
    scroller->updater(false, false);
    EXPECT_TRUE(driver.isShown(u"barV.handle"_s));
    EXPECT_EQ(scroller->contents()->y(), 0);

    scroller->updater();
    EXPECT_EQ(scroller->contents()->pos(), QPointF(0, -5));
    // Half of the 5 pixel overflow is 2.5, and the content lands on the whole pixel -2.
    scroller->vSlideContent(0.5);
    EXPECT_EQ(scroller->contents()->y(), -2);
}

TEST_F(ScrollTest, AHandleThatFillsItsTrackStaysAtTheStart)
{
    // Taking 100 off the height leaves the handle no travel, so there is no distance to divide a
    // drag by.
    const ScrollSystem* scroller = pane(100, 500, kHeight - 100);
    driver.drag({107, 20}, {107, 300});
    EXPECT_EQ(scroller->contents()->y(), 0);
}

struct TextScrollTest : StageTest {
    TextScrollSystem* scroller = root.add<TextScrollSystem>(
        u"log"_s, std::make_unique<Text>(QString(), theme::kBody, QRectF(0, 0, 100, kHeight), Text::Overflow::Wrap),
        100, kHeight, TextScrollSystem::Options{});
    Text* log = scroller->contents();

    // Adds lines until the last scroll position is at least maxScrollLine, then refreshes the
    // handle and leaves the log at its end.
    void fillUntil(int maxScrollLine)
    {
        while (log->maxScrollLine() < maxScrollLine)
            log->setText(log->text() + u"\nline"_s);
        scroller->vAdjustHandle(true);
        scroller->updater(true);
    }
};

TEST_F(TextScrollTest, MovesByLinesAndPagesWhileBusy)
{
    EXPECT_EQ(scroller->getVertHandlePlace(), 1);
    fillUntil(21);
    QList<std::pair<int, bool>> moves;
    QObject::connect(log, &Text::scrolled, [&] { moves.emplace_back(log->scrollLine(), scroller->bMouseDown()); });

    driver.click(u"arrowDown"_s);
    driver.clickAt({107, 20});
    EXPECT_EQ(scroller->getVertHandlePlace(), 0.5);
    driver.click(u"arrowUp"_s);
    driver.clickAt({107, 20});
    EXPECT_THAT(moves, testing::ElementsAre(std::pair(11, true), std::pair(10, true), std::pair(1, true)));
    EXPECT_FALSE(scroller->bMouseDown());
}

TEST_F(TextScrollTest, ADragEndsWithAnyReleaseAndEatsNoClick)
{
    int folds = 0;
    QObject::connect(root.add<Button>(u"fold"_s, u"Fold"_s, QRectF(300, 300, 90, 40)), &Button::clicked,
                     [&] { ++folds; });
    fillUntil(11);

    driver.press({107, 130});
    driver.moveTo({400, 64});
    EXPECT_EQ(log->scrollLine(), 6);
    EXPECT_TRUE(scroller->bMouseDown());
    driver.release({-50, 64});
    EXPECT_FALSE(scroller->bMouseDown());

    driver.click(u"fold"_s);
    EXPECT_EQ(folds, 1);
    EXPECT_EQ(log->scrollLine(), 6);
}

} // namespace
} // namespace holdem
