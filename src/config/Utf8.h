// Small UTF-8 helpers: the program keeps every string as UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zl::config::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Appends the UTF-8 form of a code point (surrogates and values past U+10FFFF become U+FFFD).
void Append(std::string& out, char32_t cp);

// Decodes the code point at text[pos] (pos < size) and advances pos. A malformed sequence sets valid
// to false, consumes one byte and returns that byte's value, so the caller decides what it means.
char32_t Next(std::string_view text, std::size_t& pos, bool& valid);

}  // namespace zl::config::utf8
