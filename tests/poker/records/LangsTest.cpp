/*
 * Checks the interface texts that bahasa::table returns for a language code: how many keys a table
 * holds and which text a key reads. The Chinese table holds English wording for some keys and
 * reads empty for others.
 */
#include "poker/records/Langs.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace holdem {
namespace {

TEST(Langs, EachCodeSelectsItsOwnKeysWithNoFallback)
{
    const struct {
        const char* code;
        int keys;
        const char* table1;
        const char* call;
        const char* horse;
    } cases[] = {
        {"ENG", 641, "Table 1", "Call", "Horse"}, {"ind", 641, "Table 1", "Call", "Horse"},
        {"IND", 418, "", "Panggil", ""},          {"CHT", 332, "枱號 1", "", "Horse"},
        {"CHS", 336, "台号 1", "", ""},
    };
    // Lower-case "ind" gets 641 keys like "ENG", not the 418 of "IND", so a code must match in
    // case.
    for (const auto& [code, keys, table1, call, horse] : cases) {
        SCOPED_TRACE(code);
        const Langs langs = bahasa::table(code);
        EXPECT_EQ(langs.size(), keys);
        EXPECT_EQ(langs["l_table1"], table1);
        EXPECT_EQ(langs["l_call"], call);
        EXPECT_EQ(langs["l_horse"], horse);
        EXPECT_FALSE(langs.contains("l_errchip"));
    }
}

TEST(Langs, AChineseTableBorrowsEnglishExceptWhereItHasItsOwnText)
{
    const Langs langs = bahasa::table("CHT");
    EXPECT_EQ(langs["l_cancel"], "Cancel");
    EXPECT_EQ(langs["l_withdrawmulti"], "Withdraw must be multiple of");
    // The no-break space at the end belongs to the text.
    EXPECT_EQ(langs["l_betlist"], "投注单\u00A0");
    EXPECT_EQ(langs["l_changepassword"], "Change 密碼");
    EXPECT_EQ(langs["l_clicktodelete"], "Click \"CONTINUE\" to delete that bets.");
}

} // namespace
} // namespace holdem
