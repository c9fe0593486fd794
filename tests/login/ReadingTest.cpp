// Digests, amounts and the back end's positional replies.

#include "login/Digest.h"
#include "login/Format.h"
#include "login/kit/Carousel.h"
#include "login/site/HomeFeed.h"
#include "platform/scene/Text.h"
#include "support/Environment.h"

#include <gmock/gmock.h>

namespace holdem::login {
namespace {

using testing::ElementsAre;

TEST(Digest, MatchesThePublishedValuesAndCutsCharactersToTheirLowByte)
{
    EXPECT_EQ(hex_md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // U+0161 and U+0463 have the low bytes 0x61 and 0x63, which are "a" and "c", so the digest
    // must equal that of "abc".
    EXPECT_EQ(hex_md5(u"\u0161b\u0463"_s), hex_md5("abc"));
    // The 16 bytes of a digest would take 24 characters in padded Base64. The expected text has
    // 22, without the two closing equals signs.
    EXPECT_EQ(b64_md5("abc"), "kAFQmDzST7DWlj99KOF/cg");
    EXPECT_EQ(hex_hmac_md5("Jefe", "what do ya want for nothing?"), "750c783e6ab0b503eaa86e310a5db738");
}

TEST(Digest, ScramblesAndReadsHexadecimal)
{
    // The last two arguments appear swapped, 3 before 7, right after a first character that
    // differs between the two modes.
    EXPECT_EQ(enkripsi("12345", Scramble::Hexadecimal, 7, 3), "23731323334353231");
    EXPECT_EQ(enkripsi("12345", Scramble::Base64, 7, 3), "137MTIzNDUyMQ==");
    // Colons and spaces are skipped, and an odd count of digits is filled up in front: abc is read
    // as 0a bc.
    EXPECT_EQ(Hex::toArray("a :b c"), "\x0a\xbc"_ba);
}

TEST(Format, WritesEveryAmountInPlainGroupedDigits)
{
    // Fractions are cut off and not rounded, so 5000.75 gives 5,000. A value that is cut to zero
    // loses its minus sign, not-a-number reads as 0, and 1e21 must not fall into exponent
    // notation.
    const std::pair<Amount, QString> cases[]{{999, "999"},
                                             {5000.75, "5,000"},
                                             {-5000.75, "-5,000"},
                                             {-0.5, "0"},
                                             {kNaN, "0"},
                                             {9007199254740991., "9,007,199,254,740,991"},
                                             {1e21, "1,000,000,000,000,000,000,000"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(Comma(amount), text);
    // Only commas before the decimal point go; the one after it stays.
    EXPECT_EQ(removecomma("1,000,000.5,0"), "1000000.5,0");
}

TEST(Format, DropsTheLeadingZerosOnlyOfABniNumber)
{
    // The leading zeros and the dash go first, then five characters are kept and five X follow.
    // For the other bank the zero and the dash count among the five, which leaves "0-123".
    EXPECT_EQ(maskedAccountNumber("BNI", "00-1234567890"), "12345XXXXX");
    EXPECT_EQ(maskedAccountNumber("BNI", "0-1234567890"), "12345XXXXX");
    EXPECT_EQ(maskedAccountNumber("BCA", "0-1234567890"), "0-123XXXXX");
}

TEST(Configuration, ReadsItsListsAndOffersOnlyServersThatExist)
{
    // Nine servers are asked for but two are named, so two are offered. The fourth list has an
    // entry for the first server only, hence the trailing comma in the text of the second. The
    // last entry of P,Q,R is left out of SProv, yet R keeps an empty entry in SCity.
    const auto read = Configuration::parse("1.1.42#a,b:1,2:zone:A#9##m#l#500#0#3#Only#P,Q,R#P:x,y,,Q:z,,R");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->offeredServers, 2);
    EXPECT_EQ(read->servers[1].text(), "b,2,zone,");
    EXPECT_THAT(read->SQuestion, ElementsAre("Only"));
    EXPECT_THAT(read->SProv, ElementsAre("P", "Q"));
    EXPECT_EQ(read->SCity, (QHash<QString, QString>{{"P", "x,y"}, {"Q", "z"}, {"R", ""}}));

    // Seven servers are named and seven asked for, but no more than six are offered.
    EXPECT_EQ(Configuration::parse("1.1.42#1,2,3,4,5,6,7#7#########")->offeredServers, 6);
    // The second reply fails by its first field. The third has the right one but only eleven
    // fields, where the accepted replies have twelve.
    for (const char* reply : {"", "1.1###########", "1.1.42##########"})
        EXPECT_FALSE(Configuration::parse(reply)) << reply;
}

TEST(HomeData, ReadsItsFieldsByPosition)
{
    // All 44 fields start empty, so a value read from a wrong position shows up as a mismatch.
    QStringList fields(44);
    fields[4] = "7000";
    fields[21] = "3";
    fields[23] = "4";
    fields[26] = "BCA";
    fields[38] = "80";
    fields[43] = "900";
    const HomeData home = HomeData::parse(fields.join(u'#'));
    EXPECT_EQ(std::tuple(home.jackpot, home.secondJackpot, home.maxDepo), std::tuple(7000, 80, std::optional(900.0)));
    EXPECT_EQ(home.bcastat, "Coming-Soon");
    EXPECT_EQ(home.mandiristat, "");
    EXPECT_THAT(home.regbank, ElementsAre("BCA", ""));

    // A page that names no maximum gives none, which is not a maximum of 0.
    for (const char* missing : {"", " ", "many"}) {
        fields[43] = missing;
        EXPECT_FALSE(HomeData::parse(fields.join(u'#')).maxDepo) << missing;
    }
    // With 43 fields the position of the maximum lies past the end, which must also give none.
    fields.removeLast();
    EXPECT_FALSE(HomeData::parse(fields.join(u'#')).maxDepo);
}

TEST(Carousel, GoesRoundTheEntriesThatHaveAName)
{
    const Environment environment;
    // Names stand in field 5 and amounts in field 6, paired by their order.
    Carousel carousel(HomeData::parse("#####ann,bob#1000,2000").deposits);
    QStringList totals;
    // The slide comes after each reading, so the third reading proves the return from the second
    // entry to the first.
    for (int i = 0; i < 3; ++i, carousel.slide())
        totals.append(static_cast<Text*>(carousel.childNamed(u"total"))->text());
    EXPECT_THAT(totals, ElementsAre("1,000", "2,000", "1,000"));
}

} // namespace
} // namespace holdem::login
