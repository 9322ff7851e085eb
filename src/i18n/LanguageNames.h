// English names of language codes: the two-letter ISO 639-1 codes and a few regional variants.
#pragma once

#include <cstddef>
#include <string_view>

namespace zl::i18n {

struct LanguageName {
    std::string_view code;
    std::string_view name;
};

// The whole table, for listing.
const LanguageName* LanguageNames(std::size_t& count);

// The English name of an exact, case-sensitive code ("de", "pt_BR"); empty for an unknown code.
std::string_view LanguageNameOf(std::string_view code);

}  // namespace zl::i18n
