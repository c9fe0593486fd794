#pragma once

// The raw texts of each language, from which `bahasa` fills a `Langs` table.

#include <span>

namespace holdem::languages {

struct TextRow {
    const char* key;
    const char* text; ///< UTF-8
};

using TextRows = std::span<const TextRow>;

/// A language that is only partly translated.
struct PartialLanguage {
    std::span<const char* const> untranslatedKeys; ///< Shown with their English text.
    TextRows rows;
};

TextRows english();
TextRows indonesian();

/// What the two Chinese scripts have in common.
PartialLanguage anyChinese();
PartialLanguage traditionalChinese();
PartialLanguage simplifiedChinese();

} // namespace holdem::languages
