/*
 * Starts tweens on nodes, moves the test's clock by hand, and checks the values reached, the
 * callbacks made and that no timer is left running.
 */
#include "platform/scene/Tween.h"

#include "support/StageTest.h"

namespace holdem {
namespace {

using TweenTest = StageTest;

TEST_F(TweenTest, ADelayedTweenTakesOverOnlyWhenItStartsAndOnlyItsProperties)
{
    Node* node = root.add("node");
    node->setOpacity(0);
    int completed = 0;
    tween(node, {.x = 160, .alpha = 1}, {.time = 1.6, .ease = Ease::Linear, .onComplete = [&] { ++completed; }});
    tween(node, {.alpha = 0}, {.time = 0.16, .delay = 0.808, .ease = Ease::Linear});

    // At 800 ms the first tween is halfway and the second still waits for 808 ms. From then on the
    // second owns alpha, while the first carries x to 160 and completes at 1,600 ms.
    clock.advance(800ms);
    EXPECT_DOUBLE_EQ(node->opacity(), 0.5);
    node->setX(-1); // does not stop the tween
    clock.advance(800ms);

    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(node->x(), 160);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(clock.runningTimers(), 0);
}

TEST_F(TweenTest, AReplacedStoppedOrOrphanedTweenNeverCompletes)
{
    const Timing timing{.time = 1, .onComplete = [] { ADD_FAILURE(); }};
    Node* node = root.add("node");
    tween(node, {.x = 5}, timing);
    tween(node, {.x = 7}, {});
    EXPECT_EQ(node->x(), 7);

    tween(node, {.y = 5}, timing);
    stopTweens(node, {"y"});
    tween(node->add("child"), {.y = 5}, timing);
    // Disposing of the node during its own update ends this tween and the child's, both short of
    // completion.
    tween(node, {.rotation = 5}, {.time = 1, .onUpdate = [node] { node->dispose(); }, .onComplete = timing.onComplete});
    clock.advance(2s);
    EXPECT_EQ(clock.runningTimers(), 0);
}

} // namespace
} // namespace holdem
