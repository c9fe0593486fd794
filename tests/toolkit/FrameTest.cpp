/*
 * Drives one header through counts, user folding and disabling, and compares a single string
 * holding its label, open state and active state after each step.
 */
#include "support/StageTest.h"
#include "toolkit/frame/CollapseHeader.h"

namespace holdem {
namespace {

using CollapseHeaderTest = StageTest;

TEST_F(CollapseHeaderTest, ACountReopensItUnlessTheUserClosedItOrItIsDisabled)
{
    auto* header = root.add<CollapseHeader>(u"header"_s, u"Playing Now"_s, CollapseHeader::kNoCount);
    const auto look = [&] {
        // The pause lets the triangle finish turning before its angle is compared.
        driver.advance(200ms);
        EXPECT_EQ(header->triCont->rotation(), header->bExpanded ? 90 : 0);
        return driver.textOf(u"header"_s) + (header->bExpanded ? " open" : "") + (header->bActive ? "" : " off");
    };
    EXPECT_EQ(look(), "Playing Now off");
    header->setQty(0);
    EXPECT_EQ(look(), "Playing Now (0) open");

    header->expand();
    header->setQty(1);
    EXPECT_EQ(look(), "Playing Now (1) open");
    header->headerPressed = true;
    header->expand();
    header->setQty(2);
    // headerPressed was set before expand(), so the new count shows but does not reopen the header
    // as setQty(1) did.
    EXPECT_EQ(look(), "Playing Now (2)");

    header->disableHeader(true);
    header->setQty(5);
    EXPECT_EQ(look(), "Playing Now (5) off");
    header->setQty(0);
    header->disableHeader(false);
    EXPECT_EQ(look(), "Playing Now");
    EXPECT_FALSE(header->triCont->isVisible());
}

} // namespace
} // namespace holdem
