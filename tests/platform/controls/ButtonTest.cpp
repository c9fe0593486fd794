/*
 * Drives buttons, check boxes and radio buttons on a test stage through a simulated pointer and
 * keyboard. Signals are counted or collected, which separates what the user did from what code
 * set. The steps within a test build on each other, since focus, hover and selection carry over
 * from one to the next.
 */
#include "platform/controls/Button.h"
#include "platform/controls/RadioButton.h"
#include "support/StageTest.h"

namespace holdem {
namespace {

using testing::ElementsAre;
using ButtonTest = StageTest;

TEST_F(ButtonTest, KeysClickItAfterTabButNotAfterAPress)
{
    auto* call = root.add<Button>(u"call"_s, u"Call 700"_s, QRectF(10, 10, 120, 40), ButtonKind::Call);
    root.add<Button>(u"fold"_s, u"Fold"_s, QRectF(140, 10, 120, 40));
    int clicks = 0;
    QObject::connect(call, &Button::clicked, [&] { ++clicks; });

    driver.clickText(u"Call 700"_s);
    // The pointer has just pressed the button, and keys must not click it again, so the count
    // stays at 1.
    driver.key(u"Space"_s);
    driver.key(u"Return"_s);
    EXPECT_EQ(clicks, 1);

    // Two Tabs go round the two buttons and back to the first, where Space and Return add one
    // click each: 1 + 2 = 3.
    for (const auto& key : {u"Tab"_s, u"Tab"_s, u"Space"_s, u"Return"_s})
        driver.key(key);
    EXPECT_EQ(clicks, 3);

    // The button had the focus until now, and the point lies within it, so neither way in may work
    // once it is disabled.
    call->setEnabled(false);
    driver.key(u"Return"_s);
    driver.clickAt({50, 30});
    EXPECT_EQ(clicks, 3);
}

TEST_F(ButtonTest, EveryStateLooksDifferent)
{
    auto* button = root.add<Button>(u"go"_s, u"Go"_s, QRectF(10, 10, 120, 40));
    QList<QImage> looks;
    const auto expectNewLook = [&](const char* state) {
        // The look is compared with all the earlier ones, not just with the last.
        const QImage look = button->snapshot();
        EXPECT_FALSE(looks.contains(look)) << state;
        looks.append(look);
    };
    expectNewLook("at rest");
    driver.key(u"Tab"_s);
    expectNewLook("focused");
    // The focus must go first, or its mark would make the hovered look differ by itself.
    stage.setFocusNode(nullptr);
    driver.hover(u"go"_s);
    expectNewLook("hovered");
    // There is no release, so the button is still held down when its picture is taken.
    driver.press({50, 30});
    expectNewLook("pressed");
    button->setEnabled(false);
    expectNewLook("disabled");
}

TEST_F(ButtonTest, ACheckBoxReportsOnlyTheUser)
{
    auto* box = root.add<CheckBox>(u"box"_s, u"Hide Empty"_s);
    QList<bool> heard;
    QObject::connect(box, &CheckBox::toggled, [&](bool on) { heard.append(on); });

    // Code switches the box on unheard, so the first report is the user switching it off.
    box->setSelected(true);
    driver.clickText(u"Hide Empty"_s);
    driver.click(u"box"_s);
    EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(ButtonTest, ARadioGroupKeepsOneSelectedAndItsArrowsSkipHiddenButtons)
{
    RadioGroup group;
    QList<RadioButton*> buttons;
    for (int value = 1; value <= 3; ++value)
        buttons.append(
            root.add<RadioButton>(u"ket%1"_s.arg(value), group, value, u"Days"_s, QRectF(0, 21 * value, 90, 18)));
    QList<int> heard;
    QObject::connect(&group, &RadioGroup::changed, [&](int value) { heard.append(value); });
    EXPECT_EQ(group.value(), std::nullopt);

    // Code selects 3 unheard and the button of value 2 is hidden. The first click reports 1, the
    // second changes nothing, and Down passes over 2 and reports 3.
    group.setValue(3);
    buttons[1]->hide();
    driver.click(u"ket1"_s);
    driver.click(u"ket1"_s);
    driver.key(u"Down"_s);
    EXPECT_THAT(heard, ElementsAre(1, 3));
    EXPECT_EQ(group.value(), 3);
}

} // namespace
} // namespace holdem
