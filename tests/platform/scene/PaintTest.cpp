/*
 * Puts shapes, texts and animated art on the stage, lets the driver settle it, and judges the
 * painting by the pixels grabbed from the window. Colours are compared exactly, so the samples are
 * taken well inside a shape or its shadow, away from blended edges. Where partial repainting is at
 * stake, a test repaints chosen regions itself before it grabs.
 */
#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "support/StageTest.h"

#include <QScreen>

namespace holdem {
namespace {

struct PaintTest : StageTest {
    /// What the window holds after repainting only what was marked as changed.
    QColor colorAt(int x, int y)
    {
        // Pending repaints must have run before the grab. A change that fails to mark its area
        // leaves the old pixels standing there, which is how these tests notice it.
        driver.settle();
        return stage.screen()->grabWindow(stage.winId()).toImage().pixelColor(x, y);
    }
};

TEST_F(PaintTest, ATallPictureRepaintedInPartsShowsNoSeams)
{
    // The odd scale puts edges between pixels, as 50.3 × 1.37 is 68.911. The veil is half
    // transparent, so a strip painted twice comes out lighter and a strip left out darker than in
    // the whole picture.
    driver.setScale(1.37);
    Node* frame = root.add("frame");
    frame->setClip(QRectF(60, 60, 200, 200));
    auto* veil = frame->add<Shape>("veil", QRectF(50.3, 50.3, 300, 300), QColor(255, 255, 255, 100));
    veil->setCached(true);
    driver.settle();
    const QImage whole = stage.screen()->grabWindow(stage.winId()).toImage();

    // The first two squares overlap and the third stands apart, so the region falls into several
    // rectangles whose borders run through the veil. repaint() paints at once, so nothing needs to
    // settle before the grab.
    stage.viewport()->repaint(QRegion(70, 70, 120, 120) + QRegion(150, 150, 300, 300) + QRegion(300, 90, 9, 9));
    EXPECT_EQ(stage.screen()->grabWindow(stage.winId()).toImage(), whole);
}

TEST_F(PaintTest, NothingPaintsIntoTheBarsBesideTheStage)
{
    // Wider than the stage and taller, in turn: the bars are at the sides, then above and below.
    for (const QSize window : {QSize(1024, 600), QSize(800, 800)}) {
        stage.resize(window);
        Node* reaching = root.add("reaching");
        reaching->add<Shape>("wide", QRectF(-100, 100, 1000, 40), QColor(Qt::red));
        reaching->add<Shape>("tall", QRectF(100, -100, 40, 730), QColor(Qt::red));
        // Texts on their way in from either edge, as the running text comes, drawn directly and from a picture.
        const QString line = u"Welcome to the tables "_s.repeated(4);
        reaching->add<Text>("fromLeft", line, theme::kBody.sized(30).colored(Qt::red))->setPos(-300, 200);
        auto* fromRight = reaching->add<Text>("fromRight", line, theme::kBody.sized(30).colored(Qt::red));
        fromRight->setPos(700, 250);
        fromRight->setCached(true);
        reaching->add<Text>("boxed", line, theme::kBody.sized(30).colored(Qt::red), QRectF(-200, 400, 1200, 40));
        stage.topLayer().add<Shape>("over", QRectF(-100, 300, 1000, 20), QColor(Qt::green));
        driver.settle();
        // As a window does when only some of it has changed.
        for (const QRect part : {QRect(0, 90, 300, 80), QRect(700, 90, 324, 250), QRect(90, 0, 80, 800)})
            stage.viewport()->repaint(part);

        const QImage shown = stage.screen()->grabWindow(stage.winId()).toImage();
        // Rounded outwards, so a pixel that the stage covers only in part counts as stage and not
        // as bar.
        const QRect onStage = stage.viewportTransform().mapRect(Stage::kRect).toAlignedRect();
        // The corner lies in a bar in both windows, so its colour stands for an unpainted bar.
        const QColor bar = shown.pixelColor(0, 0);
        int painted = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                painted += !onStage.contains(x, y) && shown.pixelColor(x, y) != bar;
        }
        EXPECT_EQ(painted, 0) << window.width() << 'x' << window.height();
        // The next window builds nodes of the same names. The green shape is in the top layer, not
        // under reaching, and has to be deleted separately.
        delete reaching;
        delete stage.topLayer().childNamed(u"over"_s);
    }
}

TEST_F(PaintTest, AFilteredSubtreeFollowsItsChildrenAndLeavesNoTrail)
{
    // The bare background at a point that the shadow will cover and later leave: the plate ends at
    // y = 140 and its shadow reaches 10 further, so y = 145 shows the shadow alone.
    const QColor room = colorAt(120, 145);
    Node* group = root.add("group");
    auto* plate = group->add<Shape>("plate", QRectF(100, 100, 40, 40), QColor(Qt::red));
    group->setShadow(Shadow{.color = Qt::white, .blur = 0, .distance = 10});
    EXPECT_EQ(colorAt(120, 120), Qt::red);
    EXPECT_EQ(colorAt(120, 145), Qt::white);

    plate->setFill(QColor(Qt::green));
    EXPECT_EQ(colorAt(120, 120), Qt::green);
    plate->setTint({Qt::blue, 1});
    EXPECT_EQ(colorAt(120, 120), Qt::blue);

    // The plate now spans 300 to 340, and moves on to 400 to 440 when its own x becomes 100. At
    // each step the shadow must turn up at the new place and be gone from the old one.
    group->setX(200);
    EXPECT_EQ(colorAt(320, 145), Qt::white);
    EXPECT_EQ(colorAt(120, 145), room);
    plate->setX(100);
    EXPECT_EQ(colorAt(420, 145), Qt::white);
    EXPECT_NE(colorAt(320, 145), Qt::white);
    // Clearing the filters also removes a shadow that was set through setShadow.
    group->setFilters({});
    EXPECT_NE(colorAt(420, 145), Qt::white);
    group->setShadow(Shadow{.color = Qt::white, .blur = 0, .distance = 10});
    EXPECT_EQ(colorAt(420, 145), Qt::white);
    plate->hide();
    EXPECT_NE(colorAt(420, 145), Qt::white);
}

TEST_F(PaintTest, AnimatedArtRunsOnTheClockAndOnlyWhileShown)
{
    auto* art = root.add<Art>("art");
    ASSERT_TRUE(art->setSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 20">
        <rect width="20" height="20" fill="#f00">
          <animateTransform attributeName="transform" type="translate" values="0 0;80 0;0 0" dur="2s"/>
        </rect></svg>)"));
    EXPECT_EQ(colorAt(10, 10), Qt::red);
    // Halfway through its 2 s the square has moved by 80, so it covers 80 to 100 and has left x =
    // 10.
    clock.advance(1s);
    EXPECT_EQ(colorAt(90, 10), Qt::red);
    EXPECT_NE(colorAt(10, 10), Qt::red);

    root.hide();
    // Hiding an ancestor is enough to stop the art's timer.
    EXPECT_EQ(clock.runningTimers(), 0);
    EXPECT_FALSE(art->setSvg(R"(<svg viewBox="0 0 9 9"><image href="/etc/passwd"/></svg>)"));
}

} // namespace
} // namespace holdem
