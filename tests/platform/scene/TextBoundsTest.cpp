#include "platform/scene/TextBounds.h"
#include "platform/core/Literals.h"
#include "platform/scene/Theme.h"

#include <gmock/gmock.h>

namespace holdem::textbounds {
namespace {

QList<TextRun> plain(const QString& text)
{
    return {{text, theme::kBody}};
}

QStringList textsOf(const QList<TextRun>& runs)
{
    QStringList texts;
    for (const TextRun& run : runs)
        texts.append(run.text);
    return texts;
}

TEST(TextBoundsTest, WithinReachKeepsWhatCanShowAndEndsTheRestInAnEllipsis)
{
    const struct {
        const char* text;
        qsizetype perLine;
        qsizetype lines;
        bool wraps;
        const char* kept;
    } cases[] = {
        {"short", 10, 5, false, "short"},
        {"abcdefghij", 4, 5, false, "abcd…"},           // a line longer than a line can show
        {"a\nbcdef\nc\nd", 3, 3, false, "a\nbcd…\nc…"}, // each line on its own, and no more lines than shown
        {"abcdefghij", 3, 2, true, "abcdef…"},          // wrapped, as much as the lines hold
        {"a\U0001F600b", 2, 5, false, "a…"},            // never half of a pair
    };
    for (const auto& [text, perLine, lines, wraps, kept] : cases)
        EXPECT_EQ(textsOf(withinReach(plain(QString::fromUtf8(text)), perLine, lines, wraps)).join(QString()),
                  QString::fromUtf8(kept))
            << text;
}

TEST(TextBoundsTest, WithinReachHandsTheLayoutNoMoreRunsThanItCanBear)
{
    QList<TextRun> runs;
    for (int run = 0; run < 3 * kMostRuns; ++run)
        runs.append({u"x"_s, theme::kBody.sized(10 + run % 2)});
    const QList<TextRun> kept = withinReach(runs, 10'000, kMostLines, false);
    ASSERT_EQ(kept.size(), kMostRuns);
    EXPECT_EQ(kept.last().text, u"x…"_s);
}

TEST(TextBoundsTest, ElidedPutsAnEllipsisInPlaceOfEachCut)
{
    const QList<TextRun> runs = {{u"hello "_s, theme::kBody}, {u"world"_s, theme::kBody.sized(20)}};
    EXPECT_THAT(textsOf(elided(runs, {{3, 7}})), testing::ElementsAre(u"hel…"_s, u"orld"_s));
    EXPECT_THAT(textsOf(elided(runs, {{1, 2}, {8, 11}})), testing::ElementsAre(u"h…llo "_s, u"wo…"_s));
    // A cut that starts where the text ends, as one past its last character does, still shows its "…".
    EXPECT_THAT(textsOf(elided(runs, {{6, 6}, {11, 11}})), testing::ElementsAre(u"hello "_s, u"…world…"_s));
    EXPECT_EQ(elided(runs, {{3, 7}}).last().style, theme::kBody.sized(20)) << "each part keeps its style";
}

TEST(TextBoundsTest, WordBreaksTellALineThatHoldsAWordTooLongForIt)
{
    const QString words = u"some words that wrap where they end"_s;
    const QList<TextRun> runs = plain(words);
    EXPECT_FALSE(WordBreaks(words, runs, 40).breakAnywhereAt(0, 200));
    const QString word(500, u'w');
    const QList<TextRun> long_ = plain(word);
    EXPECT_TRUE(WordBreaks(word, long_, 40).breakAnywhereAt(0, 200));

    // A word of few characters in a size far larger than the rest is measured.
    const QString mixed = u"tiny WIDE"_s;
    const QList<TextRun> sizes = {{u"tiny "_s, theme::kBody.sized(4)}, {u"WIDE"_s, theme::kBody.sized(60)}};
    EXPECT_TRUE(WordBreaks(mixed, sizes, 40).breakAnywhereAt(5, 30));
    EXPECT_FALSE(WordBreaks(mixed, sizes, 40).breakAnywhereAt(5, 1'000));
}

} // namespace
} // namespace holdem::textbounds
