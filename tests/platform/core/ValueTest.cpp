/*
 * Checks the conversions between text, numbers, dates and ports, and the Value type that holds
 * them in lists and objects. Most tests run a table of inputs against exact results. Numbers are
 * compared as text where NaN is expected, since NaN does not equal itself.
 */
#include "platform/core/Value.h"

#include "platform/core/Json.h"

#include "support/Environment.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace holdem {
namespace {

TEST(Convert, NumbersKeepEveryDigitAndNeverTakeAnExponent)
{
    const std::pair<double, const char*> cases[] = {{12345678, "12345678"},
                                                    {1e15, "1000000000000000"},
                                                    {1e21, "1000000000000000000000"},
                                                    {-0.0, "0"},
                                                    {-2.5, "-2.5"},
                                                    {1e-7, "0.0000001"},
                                                    {kNaN, "NaN"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(numberText(number), text);
    // This is 2^53 + 1, which a double cannot hold; a detour through one would end in 992.
    EXPECT_EQ(Value(9007199254740993).toText(), "9007199254740993");
    EXPECT_EQ(toExactInteger(u"9223372036854775807"), std::numeric_limits<qint64>::max());
    // The first is one past the largest qint64 and is refused, not clamped. Empty text is refused
    // here, though toNumber() reads it as 0.
    for (const auto* refused : {u"9223372036854775808", u"1.5", u"1e3", u""})
        EXPECT_FALSE(toExactInteger(refused));
}

TEST(Convert, ReadsNumbersAndWholeNumbers)
{
    // The whole number drops the fraction towards zero and wraps at 32 bits: 4294967297 is 2^32 +
    // 1 and gives 1, and 2147483648 gives -2147483648. NaN gives 0.
    const std::tuple<Value, const char*, int> cases[] = {{" 12.9 ", "12.9", 12},
                                                         {"-12.9", "-12.9", -12},
                                                         {"+1e3", "1000", 1000},
                                                         {"", "0", 0},
                                                         {nullptr, "0", 0},
                                                         {Value(), "NaN", 0},
                                                         {"1,000", "NaN", 0},
                                                         {"inf", "NaN", 0},
                                                         {"12x", "NaN", 0},
                                                         {true, "1", 1},
                                                         {"4294967297", "4294967297", 1},
                                                         {2147483648.0, "2147483648", -2147483648}};
    for (const auto& [value, number, whole] : cases) {
        EXPECT_EQ(numberText(value.toNumber()), number);
        EXPECT_EQ(value.toWhole(), whole) << number;
    }
}

TEST(Convert, OnlyAWholeNumberInRangeIsAnIndex)
{
    EXPECT_EQ(toIndex(8, 9), 8);
    // The second argument is itself out of range, so 9 is refused while 8 passes.
    for (const double outside : {-1.0, 9.0, 0.5, kNaN, 1e300})
        EXPECT_FALSE(toIndex(outside, 9));
}

TEST(Convert, APortOutsideItsRangeIsNoneRatherThanWrapped)
{
    // 4294976635 is 2^32 + 9339, which would come out as 9339 if it wrapped. A fraction is
    // dropped, as in 9339.9.
    const std::pair<const char*, int> cases[] = {
        {"9339", 9339},    {" 443 ", 443},    {"1", 1},     {"65535", 65535}, {"9339.9", 9339},
        {"4294976635", 0}, {"4294967296", 0}, {"65536", 0}, {"0", 0},         {"-9339", 0},
        {"", 0},           {"x", 0},          {"inf", 0},   {"NaN", 0},       {"1e9", 0}};
    for (const auto& [text, port] : cases)
        EXPECT_EQ(toPort(QString::fromLatin1(text)), port) << text;
}

TEST(Convert, RoundsHalvesUpwardAndWritesDates)
{
    // A half goes towards positive infinity, where std::round would give -3.
    EXPECT_EQ(nearest(-2.5), -2);
    EXPECT_EQ(nearest(2.5), 3);
    // The offset is in seconds: -12600 is three and a half hours behind, written as -0330.
    EXPECT_EQ(dateText(QDateTime({2010, 2, 6}, {4, 5, 9}, QTimeZone(-12600))), "Sat Feb 6 04:05:09 GMT-0330 2010");
}

TEST(Convert, LowersTextAsQtDoes)
{
    // Both sides of the ASCII boundary, and the signs next to A and Z.
    const QString edge = u"x"_s + QChar(0x7F) + QChar(0x80) + u"Y"_s;
    for (const QString& text : {u"Idiot @[`{ AZaz09"_s, u"IDİOT ÀÉ"_s, u"ΣΑΣ ς"_s, edge, QString()})
        EXPECT_EQ(lowerCase(text), text.toLower()) << text.toStdString();
    // A fixed expectation beside the comparison with Qt: the signs that border the two alphabets
    // must stay as they are.
    EXPECT_EQ(lowerCase(u"@AZ[`az{"_s), u"@az[`az{"_s);
}

TEST(Convert, ShortensToAtMostSoManyCharactersWithoutPartingAPair)
{
    // Takes two UTF-16 units, so "ab" and the face fill the limit of four exactly.
    const QString face = u"\U0001F600"_s;
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {u"abcd"_s, u"abcd"_s},
        {u"abcde"_s, u"abc…"_s},
        {u"ab"_s + face, u"ab"_s + face},
        {u"ab"_s + face + u"c"_s, u"ab…"_s},
        {u"a"_s + face + u"cd"_s, u"a"_s + face + u"…"_s},
    };
    // The ellipsis counts towards the four, which leaves three units of text. In "ab", face, "c"
    // the third unit would be half of the face, so the cut falls back to "ab…".
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(shortened(text, 4), shown) << text.toStdString();
}

TEST(Value, HoldsIndexesBesideKeysAndCopiesAreIndependent)
{
    Value first = Value::list({"fold", 3}).set("seat", 4);
    const Value second = first;
    // Writing at index 3 of a list of two grows it to four and leaves index 2 absent. The copy
    // taken before must not notice.
    first.setElement(3, true).set("seat", 5);

    EXPECT_EQ(second, Value::list({"fold", 3.0}).set("seat", 4));
    EXPECT_EQ(first.size(), 4);
    EXPECT_EQ(first["seat"], Value(5));
    EXPECT_TRUE(first[2].isAbsent());
    // Reading through something absent gives absent again, so a chain of lookups needs no checks
    // between.
    EXPECT_TRUE(first[-1]["nothing"][7].isAbsent());
    EXPECT_NE(Value("3"), Value(3));
}

TEST(Value, ReadsJson)
{
    EXPECT_EQ(Value::parseJson(R"({"a":[1,"x",null],"b":false})"),
              Value::object({{"a", Value::list({1, "x", nullptr})}, {"b", false}}));
    EXPECT_TRUE(Value::parseJson("{broken").isAbsent());

    // The document's own list, an empty list, an empty object and a member whose text hides an escaped quote, a comma,
    // a bracket and an escaped backslash, then as many numbers as the limit leaves room for.
    const auto ones = [](qsizetype count) {
        return R"([ [ ], { }, {"k": "a\",[\\"})" + QByteArray(", 1").repeated(count) + ']';
    };
    // Five values precede the ones, so this document sits exactly at the limit. Three of them are
    // elements of the outer list, hence 3 + limit - 5 elements.
    EXPECT_EQ(Value::parseJson(ones(kMaxJsonValues - 5)).size(), kMaxJsonValues - 2);
    EXPECT_TRUE(Value::parseJson(ones(kMaxJsonValues - 4)).isAbsent());
    // The member of the object takes one of the five.
    EXPECT_EQ(Value::parseJson(ones(10), 5).size(), 4);
}

} // namespace
} // namespace holdem
