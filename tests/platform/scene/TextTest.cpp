/*
 * Gives texts and markup to Text and parseMarkup and checks what is shown, what can be clicked or
 * selected, and how much is laid out. A Text keeps its full text apart from what its box shows, so
 * tests compare text() with shownTexts() or with the driver's view of it. Some tests put the text
 * on the stage and use the driver, others work on a Text of their own, and a few emit its pointer
 * signals directly to choose the exact position.
 */
#include "platform/scene/Text.h"

#include "support/StageTest.h"

namespace holdem {
namespace {

using TextTest = StageTest;

TEST_F(TextTest, MarkupKeepsOnlyItsSubset)
{
    // Entities are decoded once, so "&amp;amp;" gives "&amp;". What names no character stays as
    // written: unknown names, capitals, a missing semicolon, number 0 and the surrogate D800.
    // Unknown tags vanish while the text between them remains, a paragraph's end breaks the line
    // only if more follows, and a lone "<" is text.
    const std::pair<const char*, const char*> cases[] = {
        {"a<br>b<BR/>c", "a\nb\nc"},
        {"<p align='center'>a</p><p>b</p>", "a\nb"},
        {"&lt;b&gt; &amp;amp; &#65;&#x42; &bogus; & x", "<b> &amp; AB &bogus; & x"},
        {"&quot;&apos;&nbsp;&#0;&#xD800;&AMP;&amp", "\"'\u00A0&#0;&#xD800;&AMP;&amp"},
        {"<img src='/etc/passwd'><script>x</script></b></font>", "x"},
        {"1 < 2", "1 < 2"}};
    Text text;
    for (const auto& [markup, plain] : cases) {
        text.setMarkup(markup);
        EXPECT_EQ(text.text(), plain);
    }
    // Holds a tag, a quote and an entity: after escaping, all of it must come back as plain text,
    // with nothing read as markup.
    const QString hostile = "<a href='event:x'>\"&amp;";
    text.setMarkup(escapeMarkup(hostile));
    EXPECT_EQ(text.text(), hostile);
}

TEST_F(TextTest, ShortColoursAreNumbersAndSizesAreUnits)
{
    // A short colour is padded on the left like a number, so #80 is 0x000080 and #FF00 is
    // 0x00FF00. The inner run changes the colour and adds the bold weight but keeps size 20 from
    // the outer tag, and "c" is back to the base style.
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
    // The "event:" prefix is stripped, so the first link reports "join". The second must neither
    // report an event nor open anything on the desktop.
    for (const char* target : {"event:join", "http://example.com"}) {
        text->setMarkup(u"<a href='%1'>link</a>"_s.arg(target));
        driver.clickText("link");
    }
    EXPECT_EQ(events, QStringList{"join"});
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(TextTest, WhatIsClickedOrCopiedPastACutIsWhatShowsThere)
{
    // The first line is cut with "…" long before its end, so the layout holds fewer characters than the text.
    auto* text = root.add<Text>("text");
    QStringList events;
    QObject::connect(text, &Text::linkActivated, [&](const QString& event) { events << event; });
    text->setMarkup(u"<a href='event:first'>"_s + QString(5'000, u'a') + u"</a><br><a href='event:second'>link</a>"_s);
    text->setSelectable(true);
    // Of two lines, three quarters of the height is the middle of the second.
    const double secondLine = text->textSize().height() * 0.75;
    // The text stands at the stage's origin, so stage positions are also its own. A hit counted in
    // laid-out characters has to be carried past the thousands that the cut left out, or it would
    // land in the first link.
    emit text->clicked({.stagePos = {5, secondLine}});
    EXPECT_EQ(events, QStringList{"second"});

    emit text->pressed({.stagePos = {1, secondLine}});
    emit text->dragged({.stagePos = {text->shownTexts().first().rect.right(), secondLine}});
    EXPECT_EQ(text->selectedText(), "link");
}

TEST_F(TextTest, ATextStaysInsideItsBox)
{
    const QString amount = "1,234,567,890,123";
    const QRectF box(100, 100, 60, 34);
    auto* text = root.add<Text>("text", amount, theme::kAmount.aligned(Align::Right), box, Text::Overflow::Shrink);
    EXPECT_EQ(driver.textOf("text"), amount);
    // The rectangle is in the text's own coordinates, so the right edge of the box is 60 and not
    // 160.
    EXPECT_NEAR(text->shownTexts().first().rect.right(), 60, 0.5);

    // Without a mode the box elides; the Shrink given before is not kept.
    text->setBox(box);
    EXPECT_TRUE(driver.textOf("text").endsWith(u'…'));

    // Of several lines, only the one that is too wide is cut, and none is drawn smaller.
    text->setStyle(theme::kBody);
    text->setText(u"From\nSubject : "_s + QString(500, u'B') + u"\nto"_s);
    const QStringList lines = driver.textOf("text").split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "From");
    EXPECT_TRUE(lines[1].startsWith(u"Subject") && lines[1].endsWith(u'…')) << lines[1].toStdString();
    EXPECT_EQ(lines[2], "to");
    EXPECT_LE(text->shownTexts().first().rect.width(), box.width() + 0.5);
    // Equal heights mean that the lines were not scaled down to fit.
    EXPECT_NEAR(text->shownTexts().first().rect.height(), text->textSize().height(), 0.5);

    text->setStyle(theme::kBody);
    text->setBox(box, Text::Overflow::Wrap);
    text->setText("one\ntwo\nthree fourth");
    text->setScrollLine(99);
    // A scroll line past the end is brought back to the last one allowed, here from 99 to 3.
    EXPECT_EQ(text->scrollLine(), 3);
    EXPECT_EQ(driver.textOf("text"), "three fourth");

    text->setSelectable(true);
    // Three nudges make 0.375 of a step, which moves the text up by one line. If each fraction
    // were dropped on its own, the line would stay at 3.
    for (int nudge = 0; nudge < 3; ++nudge)
        emit text->wheeled({.wheelSteps = 0.125}); // as from a touchpad
    EXPECT_EQ(text->scrollLine(), 2);
}

TEST_F(TextTest, AHugeTextLaysOutNoMoreThanCanBeShown)
{
    const QString word(1 << 20, u'B');
    const QString lines = u"a line\n"_s.repeated((1 << 20) / 7);
    // The text is held by reference, so word and lines have to outlive the table; this spares a
    // copy of about a million characters per case.
    struct Case {
        const char* what;
        const QString& text;
        std::optional<QRectF> box;
        Text::Overflow overflow = Text::Overflow::Elide;
        bool scrollable = true;
    };
    const Case cases[] = {
        {"word", word, {}},
        {"word, elided", word, QRectF(0, 0, 250, 26)},
        {"word, shrunk", word, QRectF(0, 0, 250, 26), Text::Overflow::Shrink},
        {"word, wrapped", word, QRectF(0, 0, 200, 200), Text::Overflow::Wrap},
        {"word, in a box never scrolled", word, QRectF(0, 0, 200, 200), Text::Overflow::Wrap, false},
        {"lines", lines, {}},
        {"lines, wrapped", lines, QRectF(0, 0, 200, 0), Text::Overflow::Wrap},
    };
    for (const Case& test : cases) {
        Text text(test.text, theme::kBody);
        text.setScrollable(test.scrollable);
        if (test.box)
            text.setBox(*test.box, test.overflow);
        // Scrolled as far as it goes, the last shown text is the end of what was laid out, which
        // is where the "…" has to be.
        text.setScrollLine(text.maxScrollLine());
        const QString last = text.shownTexts().last().text;

        // Only the layout is cut. The text itself is handed back whole.
        EXPECT_EQ(text.text(), test.text) << test.what;
        EXPECT_TRUE(last.startsWith(test.text.first(3)) && last.endsWith(u'…')) << test.what;
        // Some 100,000 lines would hold the whole text; a box that is not scrolled shows about 10.
        EXPECT_LE(text.lineCount(), test.scrollable ? 1'000 : 100) << test.what;
        EXPECT_LT(text.textSize().width(), 50 * Stage::kRect.width()) << test.what; // not 10 million units
    }
}

TEST_F(TextTest, AMarkupThatChangesItsStyleAtEveryCharacterLaysOutAScreenfulOfIt)
{
    // "<b>x</b>y" has nine characters, so this is as many pairs as fit in 1,048,576: 116,508 of
    // them.
    const qsizetype pairs = (1 << 20) / 9;
    Text text;
    text.setBox({0, 0, 200, 200}, Text::Overflow::Wrap);
    text.setMarkup(u"<b>x</b>y"_s.repeated(pairs));

    EXPECT_EQ(text.text(), u"xy"_s.repeated(pairs));
    ASSERT_GE(text.runs().size(), 2);
    EXPECT_EQ(text.runs()[0].style.weight, QFont::Bold);
    EXPECT_NE(text.runs()[1].style.weight, QFont::Bold);
    // Not a run for each of its 200,000 tags, nor the hundreds of lines that the first characters of them would fill.
    EXPECT_LT(text.runs().size(), 100'000);
    EXPECT_LT(text.lineCount(), 100);
    text.setScrollLine(text.maxScrollLine());
    EXPECT_TRUE(text.shownTexts().last().text.endsWith(u"xy…"_s));
}

TEST_F(TextTest, AMarkupOfEndlessTagsIsStyledByItsFirstOnes)
{
    struct Case {
        const char* what;
        QString markup;
        TextStyle style;
    };
    // A tag past the limit still disappears from the text but no longer styles it, so the "x"
    // after 50,000 empty font tags is not bold. Too many attributes do not cost a tag its own
    // effect, whereas an attribute 2,000 characters into its tag is ignored.
    const Case cases[] = {
        {"tags with no text between them", u"<font size='9'></font>"_s.repeated(50'000) + u"<b>x</b>"_s, theme::kBody},
        {"a tag with endless attributes", u"<b "_s + u"a=1 "_s.repeated(100'000) + u">x</b>"_s,
         theme::kBody.weighted(QFont::Bold)},
        {"an attribute too far into its tag", u"<font"_s + QString(2'000, u' ') + u"size='30'>x</font>"_s,
         theme::kBody},
    };
    for (const Case& test : cases) {
        const auto runs = parseMarkup(test.markup, theme::kBody);
        ASSERT_EQ(runs.size(), 1) << test.what;
        EXPECT_EQ(runs[0].text, "x") << test.what;
        EXPECT_EQ(runs[0].style, test.style) << test.what;
    }
}

TEST_F(TextTest, OnlyAWordLongerThanALineIsBrokenInside)
{
    // Also where a word of few characters is wider than its line in a large size, among runs of a tiny one.
    const std::pair<QString, QString> cases[] = {
        {QString(300, u'B'), {}},
        {u"<font size='60'>"_s + QString(30, u'B') + u"</font>"_s, u"<font size='1'>.</font>"_s},
    };
    for (const auto& [word, end] : cases) {
        Text text;
        text.setBox({0, 0, 200, 0}, Text::Overflow::Wrap);
        text.setMarkup(u"ab cd "_s + word + u" ef gh"_s + end);
        const int count = text.lineCount();
        // The box is made one line high, the small addition keeping rounding from shutting that
        // line out, so that each scroll position shows a single line.
        text.setBox({0, 0, 200, text.textSize().height() / count + 0.1}, Text::Overflow::Wrap);
        QStringList shown;
        for (int line = 1; line <= count; ++line) {
            text.setScrollLine(line);
            shown.append(text.shownTexts().first().text);
        }
        ASSERT_GT(count, 3) << shown.join(u'|').toStdString();
        EXPECT_EQ(shown.first(), "ab cd ");
        // "ab cd " is six characters long. The other lines joined must equal the rest of the text,
        // so no break loses or doubles a character.
        EXPECT_EQ(shown.mid(1).join(QString()), text.text().sliced(6));
        EXPECT_TRUE(shown.last().contains(u"ef gh")) << shown.last().toStdString();
    }
}

} // namespace
} // namespace holdem
