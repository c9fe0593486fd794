/*
 * Checks the text helpers for money, templates, cards and wording, mostly by tables of input and
 * expected text. Amounts are floating-point numbers, so the tables also cover fractions, NaN and
 * the infinities.
 */
#include "support/Printers.h"
#include "toolkit/format/AsDollars.h"
#include "toolkit/format/MoneyText.h"
#include "toolkit/format/StringUtility.h"

#include <gmock/gmock.h>

#include <cmath>

namespace holdem {
namespace {

using namespace StringUtility;

TEST(MoneyTest, GroupsAndAbbreviatesWithoutEverRoundingUp)
{
    // `plain` is the grouped number, on which both formatters must agree. `abbreviated` is from
    // `StringToMoney`, which shortens from a thousand on, and `balance` from `AsDollars`, which
    // does so only from a million on. `digits` is the number without grouping.
    const struct {
        Amount amount;
        QString plain, abbreviated, balance, digits;
    } cases[] = {
        {0, "0", "0", "0", "0"},
        {999, "999", "999", "999", "999"},
        {1'099, "1,099", "1 K", "1,099", "1099"},
        {1'299, "1,299", "1.2 K", "1,299", "1299"},
        {100'000, "100,000", "100 K", "100,000", "100000"},
        {999'999, "999,999", "999.9 K", "999,999", "999999"},
        {1'000'000, "1,000,000", "1.0 M", "1.0 M", "1000000"},
        {12'399'999, "12,399,999", "12.3 M", "12.3 M", "12399999"},
        {4'294'967'296, "4,294,967,296", "4.2 B", "4.2 B", "4294967296"},
        {999'999'999'999'999, "999,999,999,999,999", "999.9 T", "999.9 T", "999999999999999"},
        {1e15, "1,000,000,000,000,000", "1,000,000,000,000,000", "1,000,000,000,000,000", "1000000000000000"},
        {1'234.99, "1,234", "1.2 K", "1,234", "1234.99"},
        {999.996, "1,000", "1 K", "1,000", "999.996"},
        {-0.4, "0", "0", "0", "-0.4"},
        {-123, "-123", "-123", "-123", "-123"},
        {-1'250'000, "-1,250,000", "-1.2 M", "-1.2 M", "-1250000"},
        {kNaN, "0", "0", "0", "0"},
        {HUGE_VAL, "0", "0", "0", "0"},
        {-HUGE_VAL, "0", "0", "0", "0"},
    };
    for (const auto& [amount, plain, abbreviated, balance, digits] : cases) {
        EXPECT_EQ(shownNumber(amount), digits);
        EXPECT_EQ(StringToMoney(amount), plain);
        EXPECT_EQ(AsDollars::giveMe(amount), plain);
        EXPECT_EQ(StringToMoney(amount, true), abbreviated);
        EXPECT_EQ(AsDollars::giveMe(amount, true), balance);
    }
}

TEST(MoneyTest, FollowsLimitBlankStyleAndCents)
{
    // The number after the flag is how many digits an amount needs before it is shortened: with 5,
    // 9,999 stays and 10,000 becomes 10 K. Below a thousand nothing is shortened, however low the
    // limit. The next flag drops the blank before the suffix, while the style `None` drops the
    // suffix and leaves the blank. With cents, -0.05 keeps its sign, and NaN is a bare 0.
    const std::pair<QString, QString> cases[] = {
        {StringToMoney(100, true, 3, false), "100"},
        {StringToMoney(2'500, true, 3, false), "2.5K"},
        {StringToMoney(9'999, true, 5), "9,999"},
        {StringToMoney(10'000, true, 5), "10 K"},
        {StringToMoney(500, true, 1), "500"},
        {StringToMoney(1'234'567, true, 4, true, SuffixStyle::Short), "1.2 Mil"},
        {StringToMoney(2e12, true, 4, true, SuffixStyle::Word), "2.0 Trillion"},
        {StringToMoney(1'234'567, true, 4, true, SuffixStyle::None), "1.2 "},
        {AsDollars::giveMe(1'234.5, false, true), "1,234.50"},
        {AsDollars::giveMe(0, false, true), "0.00"},
        {AsDollars::giveMe(-0.05, false, true), "-0.05"},
        {AsDollars::giveMe(kNaN, false, true), "0"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(TemplateTest, ReplacesOnlyPlaceholdersThatTheTemplateHas)
{
    // A large number is put in as plain digits, not with an exponent, and at both places.
    EXPECT_EQ(FormatString("%chips% of %chips%", {{"%chips%", 5e14}}), u"500000000000000 of 500000000000000"_s);
    // The template has no %chips% of its own, so the one that came in with the name stays as it
    // is.
    EXPECT_EQ(FormatString("%name% won", {{"%name%", "<a>%chips%"}, {"%chips%", 5}}), u"<a>%chips% won"_s);
    // Here the template does have %chips%. The name goes in first, giving "%chips% %chips%", and
    // the next value then replaces both, so the order of the values matters.
    EXPECT_EQ(FormatString("%name% %chips%", {{"%name%", "%chips%"}, {"%chips%", 5}}), u"5 5"_s);
}

TEST(TemplateTest, MarkupGetsSeatColoursAndEscapedValues)
{
    // The third member is the seat, whose colour is written in hex without leading zeros. The name
    // holds "%1" to show that it passes through the formatting untouched. A value without a seat
    // is escaped but gets no font tag.
    EXPECT_EQ(formatHtmlString("<b>%name%</b> %word%", {{"%name%", "<%1>", 2}, {"%word%", "a&b"}}),
              uR"(<b><font face="Verdana Bold" color="#80">&lt;%1&gt;</font></b> a&amp;b)"_s);
    EXPECT_EQ(addFontTag("<br>", "Verdana"), uR"(<font face="Verdana" color="#0" >&lt;br&gt;</font>)"_s);
    // Seats -1 to 9 have a colour; -2 and 10 lie just outside and give 0.
    for (const auto& [seat, color] : {std::pair(-2, 0U), {-1, 0x333333}, {0, 0x800000}, {9, 0x6F6F6F}, {10, 0}})
        EXPECT_EQ(getUserColor(seat), color) << seat;
}

TEST(CardCodeTest, ReadsKnownCodesAndRefusesOthers)
{
    // Only a single lower-case letter counts, so "D" and "dh" are refused with -1.
    for (const auto& [letter, suit] : {std::pair(u"d", 0), {u"s", 2}, {u"c", 3}, {u"D", -1}, {u"", -1}, {u"dh", -1}})
        EXPECT_EQ(getCardSuit(letter), suit);
    // This one takes two-digit codes and gives text, where the ace is 01; an unknown code gives an
    // empty text.
    for (const auto& [code, rank] :
         {std::pair("05", "5"), {"01", "A"}, {"10", "10"}, {"12", "Q"}, {"15", ""}, {"", ""}})
        EXPECT_EQ(getCardVal(code), QString(rank));
    // This one takes a letter and gives a number, where the ace is high at 14.
    for (const auto& [letter, rank] : {std::pair(u"2", 2), {u"T", 10}, {u"A", 14}})
        EXPECT_EQ(getCardVal2(letter), rank);
    // NaN equals nothing, itself included, so `EXPECT_EQ` could not check it.
    EXPECT_TRUE(std::isnan(getCardVal2(u"x")));
}

TEST(WordingTest, OrdinalsAndShortenedTexts)
{
    // 112 ends in 2 but takes "th", as its last two digits are 12, while 21 takes "st". The limits
    // do not count the mark that is added: "fours" cut to 4 gives "four~". Cutting by word splits
    // a first word that is too long, hence "stra...". Ten characters of "four of a kind" end on a
    // blank, which is gone before the dots.
    const std::pair<QString, QString> cases[] = {
        {GetOrdinal(3), "3rd"},
        {GetOrdinal(4), "4th"},
        {GetOrdinal(21), "21st"},
        {GetOrdinal(112), "112th"},
        {LimitString(4, "four", "~"), "four"},
        {LimitString(4, "fours", "~"), "four~"},
        {TrunkateByWord(4, "straight flush"), "stra..."},
        {TrunkateByWord(10, "four of a kind"), "four of a..."},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

} // namespace
} // namespace holdem
