/*
 * Fills a `Langs` table with the texts of the language that a code names. Rows are set first and
 * derived texts last, because the latter are built from texts already in the target. The target is
 * not emptied beforehand.
 */
#include "poker/records/Langs.h"

#include "poker/records/languages/TextRows.h"

namespace holdem {
namespace {

void setRows(Langs& target, languages::TextRows rows)
{
    for (const auto& [key, text] : rows)
        target.set(key, QString::fromUtf8(text));
}

/// Sets the texts that are built around another key's text.
void setDerivedRows(Langs& target)
{
    struct DerivedRow {
        const char* key;
        const char* pattern;
        const char* source;
    };
    static constexpr DerivedRow rows[] = {
        {"l_table1", "{}1", "l_table"},
        {"l_table2", "{}2", "l_table"},
        {"l_table3", "{}3", "l_table"},
        {"l_changepassword", "Change {}", "l_password"},
        {"l_newpassword", "New {}", "l_password"},
        {"l_currentpassword", "Current {}", "l_password"},
        {"l_confrimpassword", "Confirm {}", "l_password"},
        {"l_clicktodelete", "Click \"{}\" to delete that bets.", "l_continuex"},
    };
    // Each source must be set by now. If `l_table` is "Table", `l_table1` becomes "Table1".
    for (const auto& [key, pattern, source] : rows)
        target.set(key, QString::fromUtf8(pattern).replace(QLatin1String("{}"), target[source]));
}

void setChinese(Langs& target, const languages::PartialLanguage& script)
{
    // A scratch table that lends its English text to keys the Chinese parts list as untranslated.
    Langs english;
    setRows(english, languages::english());
    // The part common to both scripts goes first, so the chosen script has the last word on a key
    // that both set.
    for (const languages::PartialLanguage& part : {languages::anyChinese(), script}) {
        for (const char* key : part.untranslatedKeys)
            target.set(key, english[key]);
        setRows(target, part.rows);
    }
    setDerivedRows(target);
}

} // namespace

bahasa::bahasa(const QString& code, Langs& target)
{
    // The match is exact; an empty or unknown code falls through to English.
    if (code == u"CHT")
        cht(target);
    else if (code == u"CHS")
        chs(target);
    else if (code == u"IND")
        ind(target);
    else
        ing(target);
}

Langs bahasa::table(const QString& code)
{
    Langs langs;
    // The constructor does the filling; the object itself is not needed afterwards.
    const bahasa filler(code, langs);
    return langs;
}

void bahasa::ing(Langs& target)
{
    setRows(target, languages::english());
    setDerivedRows(target);
}

void bahasa::ind(Langs& target)
{
    // No derived step runs here, so keys such as `l_table1` are set only if the Indonesian rows
    // name them.
    setRows(target, languages::indonesian());
}

void bahasa::cht(Langs& target)
{
    setChinese(target, languages::traditionalChinese());
}

void bahasa::chs(Langs& target)
{
    setChinese(target, languages::simplifiedChinese());
}

} // namespace holdem
