#include "platform/scene/Text.h"

#include "support/StageTest.h"

namespace holdem {
namespace {

using TextTest = StageTest;

TEST_F(TextTest, MarkupKeepsOnlyItsSubset)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a<br>b<BR/>c", "a\nb\nc"},
        {"<p align='center'>a</p><p>b</p>", "a\nb"},
        {"&lt;b&gt; &amp;amp; &#65;&#x42; &bogus; & x", "<b> &amp; AB &bogus; & x"},
        {"<img src='/etc/passwd'><script>x</script></b></font>", "x"},
        {"1 < 2", "1 < 2"}};
    Text text;
    for (const auto& [markup, plain] : cases) {
        text.setMarkup(markup);
        EXPECT_EQ(text.text(), plain);
    }
    const QString hostile = "<a href='event:x'>\"&amp;";
    text.setMarkup(escapeMarkup(hostile));
    EXPECT_EQ(text.text(), hostile);
}

TEST_F(TextTest, ShortColoursAreNumbersAndSizesAreUnits)
{
    const auto runs =
        parseMarkup(u"<font color=\"#80\" size='20'>a<b><font color='#FF00'>b</font></b></font>c", theme::kBody);
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[0].style, theme::kBody.sized(20).colored(rgb(0x000080)));
    EXPECT_EQ(runs[1].style, theme::kBody.sized(20).colored(rgb(0x00FF00)).weighted(QFont::Bold));
    EXPECT_EQ(runs[2].style, theme::kBody);
}

TEST_F(TextTest, OnlyEventLinksReact)
{
    auto* text = root.add<Text>("text");
    QStringList events;
    QObject::connect(text, &Text::linkActivated, [&](const QString& event) { events << event; });
    for (const char* target : {"event:join", "http://example.com"}) {
        text->setMarkup(u"<a href='%1'>link</a>"_s.arg(target));
        driver.clickText("link");
    }
    EXPECT_EQ(events, QStringList{"join"});
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(TextTest, ATextStaysInsideItsBox)
{
    const QString amount = "1,234,567,890,123";
    const QRectF box(100, 100, 60, 34);
    auto* text = root.add<Text>("text", amount, theme::kAmount.aligned(Align::Right), box, Text::Overflow::Shrink);
    EXPECT_EQ(driver.textOf("text"), amount);
    EXPECT_NEAR(text->shownTexts().first().rect.right(), 60, 0.5);

    text->setBox(box);
    EXPECT_TRUE(driver.textOf("text").endsWith(u'…'));

    text->setStyle(theme::kBody);
    text->setBox(box, Text::Overflow::Wrap);
    text->setText("one\ntwo\nthree fourth");
    text->setScrollLine(99);
    EXPECT_EQ(text->scrollLine(), 3);
    EXPECT_EQ(driver.textOf("text"), "three fourth");

    text->setSelectable(true);
    for (int nudge = 0; nudge < 3; ++nudge)
        emit text->wheeled({.wheelSteps = 0.125}); // as from a touchpad
    EXPECT_EQ(text->scrollLine(), 2);
}

} // namespace
} // namespace holdem
