/*
 * Pins down an escape that writes é as %E9 and 密 as %u5BC6, and leaves malformed sequences such as
 * %zz standing.
 */
#include "platform/core/UrlEscape.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace holdem {
namespace {

TEST(UrlEscape, CountsInCharactersNotInUtf8Bytes)
{
    EXPECT_EQ(urlEscape(u"aZ9@*_+-./ :%é密"), "aZ9@*_+-./%20%3A%25%E9%u5BC6");
    EXPECT_EQ(urlUnescape(u"a+b%20%e9%u5BC6%2541"), "a+b é密%41");
    EXPECT_EQ(urlUnescape(u"%zz%+1%u12%4"), "%zz%+1%u12%4");
}

} // namespace
} // namespace holdem
