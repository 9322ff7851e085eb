/*
 * Checks the English name table for language codes: exact lookups of two-letter and
 * region-qualified codes, empty results for anything else, and the shape of the whole table.
 * LanguageNames hands out the raw array and its count, which the last test walks to check for
 * duplicates and empty names.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "i18n/LanguageNames.h"

using zl::i18n::LanguageNameOf;

TEST(LanguageNames, KnownCodesHaveTheirEnglishNames) {
    const std::pair<const char*, const char*> rows[] = {
        {"aa", "Afar"},
        {"de", "German"},
        {"en", "English"},
        {"fr", "French"},
        {"zu", "Zulu"},
        {"de_AT", "Austrian German"},
        {"de_CH", "Swiss German"},
        {"en_AU", "Australian English"},
        {"en_CA", "Canadian English"},
        {"en_GB", "British English"},
        {"en_US", "American English"},
        {"fr_BE", "Walloon"},
        {"nl_BE", "Flemish"},
        {"pt_BR", "Brazilian Portuguese"},
    };
    for (const auto& [code, name] : rows) EXPECT_EQ(LanguageNameOf(code), name) << code;
}

TEST(LanguageNames, UnknownOrDifferentlyWrittenCodesHaveNoName) {
    // Matching is exact and case-sensitive: other spellings, separators, trailing spaces,
    // three-letter forms and region codes not in the table all yield an empty name.
    for (const char* code : {"", "xx", "DE", "De", "de_de", "de-AT", "deu", "de ", "fr_FR", "pt_PT"})
        EXPECT_EQ(LanguageNameOf(code), "") << code;
}

TEST(LanguageNames, TheTableHas184TwoLetterCodesAndNineRegionalOnes) {
    std::size_t count = 0;
    const auto* names = zl::i18n::LanguageNames(count);
    std::set<std::string_view> codes;
    std::size_t twoLetter = 0, regional = 0;
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_TRUE(codes.insert(names[i].code).second) << names[i].code;
        EXPECT_FALSE(names[i].name.empty()) << names[i].code;
        if (names[i].code.size() == 2) ++twoLetter;
        // A regional code has five characters with an underscore in the middle, as in de_AT.
        if (names[i].code.size() == 5 && names[i].code[2] == '_') ++regional;
    }
    EXPECT_EQ(twoLetter, 184u);
    EXPECT_EQ(regional, 9u);
    // 184 + 9 = 193, so the table holds no code of any other shape.
    EXPECT_EQ(count, 193u);
}
