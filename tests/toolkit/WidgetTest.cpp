/*
 * Checks the small widgets one by one, through the driver where clicks matter and by direct calls
 * where only layout or state does. Many are built as plain locals without being put on the stage,
 * so their geometry is read in their own coordinates, often with the origin at the centre or at
 * the text's anchor.
 */
#include "support/StageTest.h"
#include "toolkit/BasicButton.h"
#include "toolkit/CountIndicator.h"
#include "toolkit/IconAndText.h"
#include "toolkit/PokerButton.h"
#include "toolkit/Toggle.h"
#include "toolkit/Tooltip.h"
#include "toolkit/draw/Box.h"

namespace holdem {
namespace {

using testing::ElementsAre;
using WidgetTest = StageTest;

TEST_F(WidgetTest, APokerButtonFitsItsLabelAndStillClicksWhileInactive)
{
    auto* button =
        root.add<PokerButton>(u"join"_s, PokerButton::Size::Large, u"Online"_s, PokerButton::Options{.textX = 5});
    // The textX margin of 5 applies on both sides, hence 10 more than the label.
    EXPECT_EQ(button->width(), button->theText()->width() + 10);
    EXPECT_EQ(button->height(), 24);
    button->changeText(u"Online (1,000)"_s);
    EXPECT_LT(button->theText()->x() + button->theText()->width(), button->bounds().right());

    QList<bool> activeAtClick;
    QObject::connect(button, &PokerButton::clicked, [&] { activeAtClick.append(button->bActive()); });
    driver.click(u"join"_s);
    button->setActivity(false);
    driver.click(u"join"_s);
    EXPECT_THAT(activeAtClick, ElementsAre(true, false));
}

TEST_F(WidgetTest, APokerButtonShowsItsStatusAndIgnoresWhatItLacks)
{
    auto lamp = std::make_unique<Clip>();
    // The button takes ownership of the lamp below, so a plain pointer is kept to read its frame.
    const Clip* status = lamp.get();
    lamp->addFrame(u"off"_s);
    lamp->addFrame(u"on"_s);
    PokerButton button(PokerButton::Size::Small, {}, {.width = 40}, std::move(lamp));
    button.changeText(u"no label"_s);
    PokerButton(PokerButton::Size::Small, u"no graphic"_s).setQLStatus(1);

    // Frames count from 1. A nonzero count, even -1, lights frame 2, and zero goes back to frame
    // 1.
    for (const auto& [count, frame] : {std::pair(3, 2), {-1, 2}, {0, 1}}) {
        button.setQLStatus(count);
        EXPECT_EQ(status->currentFrame(), frame) << count;
    }
}

TEST_F(WidgetTest, AToggleHasFlippedByTheTimeItsOwnerHears)
{
    auto* toggle = root.add<Toggle>(u"mute"_s);
    QList<bool> heard;
    QObject::connect(toggle, &Toggle::clicked, [&] { heard.append(toggle->value()); });

    toggle->setValue(true);
    driver.click(u"mute"_s);
    toggle->disable();
    driver.click(u"mute"_s);
    toggle->enable();
    driver.click(u"mute"_s);
    driver.doubleClickAt({7, 7});
    // setValue() is silent. The first click turns true to false, the click while disabled is still
    // heard but leaves false, the next gives true, and the double click flips twice, to false and
    // back to true.
    EXPECT_THAT(heard, ElementsAre(false, false, true, false, true));
}

TEST_F(WidgetTest, ABasicButtonFiresOnThePressAndCanStick)
{
    auto* button = root.add<BasicButton>(u"tab"_s, QSizeF(80, 24));
    int presses = 0;
    QObject::connect(button, &BasicButton::PRESSED, [&] { ++presses; });

    button->stick();
    driver.drag({10, 10}, {300, 300});
    // The pointer was released far outside, yet the stuck button keeps its over look. The press
    // alone counted, and the disabled one below adds none.
    EXPECT_EQ(button->currentLabel(), u"over"_s);
    button->disable();
    driver.drag({10, 10}, {300, 300});
    EXPECT_EQ(button->currentLabel(), u"disabled"_s);
    EXPECT_EQ(presses, 1);
}

TEST_F(WidgetTest, BoxesAreCentredAndShadedAsAsked)
{
    Box box(60, 255, linearFill({{Qt::white, 0}, {Qt::blue, 225}}));
    EXPECT_EQ(box.bounds(), QRectF(-30, -127.5, 60, 255));
    const QImage shaded = box.snapshot();
    // The box is 255 high, so a stop's number is also its row: row 3 is still almost white, and
    // row 230 is past the last stop at 225. The two columns differ to show that the shade runs
    // downwards.
    EXPECT_GT(shaded.pixelColor(55, 3).red(), 245);
    EXPECT_EQ(shaded.pixelColor(5, 230), QColor(Qt::blue));

    ComplexBox tab(40, 40, Qt::black, {}, true);
    tab.updateGraphics(20, 20, Qt::black, {.type = ComplexBox::Form::Type::Complex, .ur = 10});
    // The backing keeps the corner of the first 40 by 40 size, though the new shape is 20 by 20.
    // Only the upper right corner is rounded, so (19, 1) falls outside the path while (1, 1) stays
    // inside.
    EXPECT_EQ(tab.backing->pos(), QPointF(-20, -20));
    EXPECT_TRUE(tab.backing->path().contains(QPointF(1, 1)));
    EXPECT_FALSE(tab.backing->path().contains(QPointF(19, 1)));
}

TEST_F(WidgetTest, TextsKeepTheirAnchorWhenTheyChange)
{
    TextBox amount(u"5"_s, 12, Qt::black, Align::Right);
    amount.updateText(u"<b>5,000"_s);
    // The tag survives as literal text because updateText() does not read markup.
    EXPECT_EQ(amount.tf->text(), u"<b>5,000"_s);
    EXPECT_NEAR(amount.bounds().right(), 0, 1);
    EXPECT_NEAR(amount.bounds().center().y(), 0, 1);

    CountIndicator badge(1);
    badge.updateCount(12345);
    EXPECT_NEAR(badge.bounds().center().x(), 0, 1);

    HtmlTextBox speech(u"Main"_s, u"hello"_s, 12, Qt::black, Align::Center, true, true, false, 101);
    EXPECT_EQ(speech.tf->x(), 0);
    speech.updateJust(Align::Center);
    speech.updateHtmlText(HtmlTextBox::getHtmlString({{u"Main"_s, 14, 0x00FF00, u"hi"_s}}));
    // Centring moves the field left by half its width of 101, to a whole pixel.
    EXPECT_EQ(speech.tf->x(), -50);
    EXPECT_EQ(speech.tf->runs().first().style.color, rgb(0x00FF00));

    IconAndText price(std::make_unique<Box>(14, 14, Qt::red, false), u"500"_s, 2);
    price.setIcon(std::make_unique<Box>(28, 14, Qt::red, false));
    // The label follows the new icon: 28 wide plus the gap of 2 is 30, where the first icon would
    // give 16.
    EXPECT_EQ(price.childNamed(u"label")->pos(), QPointF(30, 9));
}

TEST_F(WidgetTest, ATooltipGrowsWithItsText)
{
    Tooltip tip(220, u"short"_s, u"Title"_s);
    const QRectF before = tip.bounds();
    tip.updateHtmlText({{u"Main"_s, 11, 0, u"many words "_s.repeated(20)}});

    EXPECT_EQ(tip.bounds().topLeft(), QPointF(-10, -10));
    // The text width of 220 gains a margin of 10 on each side.
    EXPECT_EQ(tip.width(), 240);
    EXPECT_GT(tip.height(), before.height());
    EXPECT_EQ(tip.bounds().bottom(), 14 + tip.childNamed(u"text")->height() + 6);
}

} // namespace
} // namespace holdem
