/*
 * Checks that a broadcast reaches the listeners of its own type in the order they were added, even
 * when thrown from inside a listener, and that a listener goes with its context object.
 */
#include "toolkit/Broadcast.h"
#include "platform/core/Literals.h"

#include <gmock/gmock.h>

#include <memory>

namespace holdem {
namespace {

// Of the same shape as `Ring`, so only the type can keep the two apart.
struct Knock {
    int from = 0;
};
struct Ring {
    int from = 0;
};

TEST(BroadcastTest, EachKindReachesItsListenersInOrderWhileTheirContextsLive)
{
    // Declared before the contexts and so destroyed after them, as the listeners write to it by
    // reference.
    QStringList heard;
    QObject first;
    auto second = std::make_unique<QObject>();
    Broadcast<Knock>::listen(&first, [&](const Knock& knock) { heard << u"first %1"_s.arg(knock.from); });
    Broadcast<Knock>::listen(second.get(), [&](const Knock& knock) {
        heard << u"second %1"_s.arg(knock.from);
        // Only knock 1 throws again; without the condition knock 2 would recurse without end.
        if (knock.from == 1)
            Broadcast<Knock>::quickThrow({.from = 2}); // heard by all before the throw returns
    });
    Broadcast<Ring>::listen(&first, [&](const Ring& ring) { heard << u"ring %1"_s.arg(ring.from); });

    Broadcast<Knock>::quickThrow({.from = 1});
    EXPECT_THAT(heard, testing::ElementsAre("first 1", "second 1", "first 2", "second 2"));

    // With its context gone the second listener stays silent, so knock 3 is heard once.
    heard.clear();
    second.reset();
    Broadcast<Knock>::quickThrow({.from = 3});
    Broadcast<Ring>::quickThrow({.from = 4});
    EXPECT_THAT(heard, testing::ElementsAre("first 3", "ring 4"));
}

} // namespace
} // namespace holdem
