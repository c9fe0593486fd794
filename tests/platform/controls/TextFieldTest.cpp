/*
 * Types, pastes and scrolls in text fields and areas, then compares the stored text with what the
 * stage shows. The two can differ: long text is shown shortened, and masked text not at all. Some
 * tests compare pictures of the stage, since a hidden editor or a wrong scroll position would not
 * show in the text alone. Pasting and copying go through the application's clipboard, which
 * outlasts a single test.
 */
#include "platform/controls/TextArea.h"
#include "platform/controls/TextInput.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "support/StageTest.h"

#include <QClipboard>
#include <QGuiApplication>

namespace holdem {
namespace {

using testing::ElementsAre;

struct TextFieldTest : StageTest {
    TextInput* input = root.add<TextInput>(u"input"_s, QRectF(10, 10, 200, 32));

    // The text goes to whatever has the focus, so a field must have taken it before.
    void paste(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        driver.key(u"Ctrl+V"_s);
    }
};

TEST_F(TextFieldTest, RestrictionAndLimitBindTheUserButNotTheCode)
{
    input->setRestrict(TextField::kDigits);
    input->setMaxChars(5);
    QStringList heard;
    QObject::connect(input, &TextInput::changed, [&](const QString& text) { heard.append(text); });

    // Code may exceed both rules: the text has nine characters and commas, and it is not reported
    // as a change.
    input->setText(u"1,000,000"_s);
    EXPECT_THAT(driver.texts(), ElementsAre(u"1,000,000"_s));

    input->takeFocus();
    input->selectAll();
    // A refused character must not delete the selected text either.
    driver.type(u"x"_s);
    EXPECT_EQ(input->selectedText(), u"1,000,000"_s);
    // The 1 replaces the selection, the a is refused, and the 2 follows. Left then puts the caret
    // between the two digits.
    driver.type(u"1a2"_s);
    driver.key(u"Left"_s);
    // Only the digits 7890 count, and the limit leaves room for three, so 789 goes in as one
    // change. The 5 typed after it finds the field full and is not reported.
    paste(u"7,8 9 0"_s);
    driver.type(u"5"_s);
    EXPECT_THAT(heard, ElementsAre(u"1"_s, u"12"_s, u"17892"_s));
    EXPECT_THAT(driver.texts(), ElementsAre(u"17892"_s));
}

TEST_F(TextFieldTest, ATextOfAMebibyteShowsItsStartAndStaysWhole)
{
    QString faces;
    // Each face takes two UTF-16 units, so 2^19 of them make 2^20 units.
    for (int face = 0; face < (1 << 19); ++face)
        faces += QString::fromUcs4(U"\U0001F600", 1);
    // The leading "a" shifts the pairs by one unit. Whether the cut falls at an even or an odd
    // place, one of the two texts would be split within a pair.
    for (const QString& text : {QString(1 << 20, u'B'), u"a"_s + faces, faces}) {
        input->setText(text);
        EXPECT_EQ(input->text(), text);
        const QString shown = driver.textOf(u"input"_s);
        EXPECT_TRUE(shown.endsWith(u'…') && text.startsWith(shown.chopped(1))) << shown.size();
        EXPECT_FALSE(shown.chopped(1).back().isHighSurrogate());
        EXPECT_LT(shown.size(), 5'000) << "no more than a line can show";
    }
    // What the user makes of it is what the field holds.
    input->takeFocus();
    // The caret goes to the end of the shortened text, so typing replaces the mebibyte with what
    // was shown plus the new character.
    driver.key(u"End"_s);
    driver.type(u"!"_s);
    EXPECT_TRUE(input->text().endsWith(u"…!"_s));
    EXPECT_LT(input->text().size(), 5'000);
}

TEST_F(TextFieldTest, ALongTextThatCodePutsInAFieldShowsItsStart)
{
    const auto start = [&](const QString& text) {
        input->setText(text);
        driver.settle();
        // Only the left 60 pixels are compared, where both texts begin alike.
        return driver.picture().copy(QRect(10, 10, 60, 32));
    };
    const QImage shortText = start(u"RE : BBB"_s);
    // A field scrolled to the end of the long text would show only the letter B here.
    EXPECT_EQ(start(u"RE : BBB"_s + QString(500, u'B')), shortText);
}

TEST_F(TextFieldTest, AReadOnlyAreaShowsOnlyItsPassageAndScrollsIt)
{
    const QRectF place(10, 60, 200, 80);
    auto* area = root.add<TextArea>(u"area"_s, place);
    const auto picture = [&] {
        driver.settle();
        return driver.picture().copy(place.toRect());
    };
    area->setReadOnly(true);
    area->setText(u"read"_s);
    const QImage readOnly = picture();

    // The text that the area held while it could be edited shows no more.
    area->setReadOnly(false);
    // This fills the editor with other words, which would show through if it stayed visible behind
    // the passage.
    area->setText(u"written before"_s);
    area->setReadOnly(true);
    area->setText(u"read"_s);
    EXPECT_TRUE(picture() == readOnly) << "the editor is hidden";
    EXPECT_THAT(driver.texts(), ElementsAre(u"read"_s));

    // Forty lines are far more than a height of 80 can hold, so there is something to scroll.
    area->setText(u"line\n"_s.repeated(40));
    driver.wheel(place.center(), -2);
    const auto* passage = driver.find<Text>(u"area.passage"_s);
    ASSERT_TRUE(passage);
    EXPECT_GT(passage->scrollLine(), 1);
}

TEST_F(TextFieldTest, AMaskedTextIsNeitherShownNorCopied)
{
    input->setMasked(true);
    // Text left on the clipboard by an earlier paste would spoil the last check.
    QGuiApplication::clipboard()->clear();
    driver.fill(u"input"_s, u"secret"_s);
    driver.key(u"Ctrl+A"_s);
    driver.key(u"Ctrl+C"_s);

    EXPECT_EQ(input->text(), u"secret"_s);
    EXPECT_FALSE(driver.sees(u"secret"_s));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
}

TEST_F(TextFieldTest, KeysFollowTheFocusAndStopAtACover)
{
    auto* area = root.add<TextArea>(u"area"_s, QRectF(10, 50, 200, 80));
    // The line break counts towards the limit: "ab", the break and "cd" make five, and the "e" is
    // refused.
    area->setMaxChars(5);
    int submits = 0;
    QObject::connect(input, &TextInput::submitted, [&] { ++submits; });

    driver.fill(u"input"_s, u"one"_s);
    driver.key(u"Return"_s);
    driver.key(u"Tab"_s);
    driver.type(u"ab"_s);
    driver.key(u"Return"_s);
    driver.type(u"cde"_s);
    driver.key(u"Tab"_s);
    // The cover takes the keys away from the field beneath, so "two" is not entered and Return
    // does not submit again.
    root.add<Shape>(u"cover"_s, Stage::kRect, theme::kScrim);
    driver.type(u"two"_s);
    driver.key(u"Return"_s);

    EXPECT_EQ(input->text(), u"one"_s);
    EXPECT_EQ(area->text(), u"ab\ncd"_s);
    EXPECT_EQ(submits, 1);
}

} // namespace
} // namespace holdem
