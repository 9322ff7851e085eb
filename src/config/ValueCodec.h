// How settings values are written as element text and read back.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zl::config::codec {

// "TRUE" / "FALSE".
std::string BoolToText(bool v);
// "TRUE", "YES", "Y" (any case) are true; "FALSE", "NO", "N" false; otherwise a number (non-zero is
// true); anything else false.
bool TextToBool(std::string_view text);

std::string IntToText(std::int64_t v);
// A decimal integer in the 32-bit range (optional sign, surrounding white space allowed);
// anything else reads as -1.
std::int32_t TextToInt(std::string_view text);
// The same, but nullopt for text that is not such a number (for callers with their own fallback).
std::optional<std::int32_t> ParseInt(std::string_view text);

// A colour as its identifier when it equals a named colour (system colours included), otherwise the
// decimal value of the 32-bit colour (signed, as the colour type is).
std::string ColorToText(std::int64_t color);
// An identifier of the table or a decimal number; an unknown identifier reads as -1.
std::int32_t TextToColor(std::string_view text);
// The value of a colour identifier (exact spelling, as the table has it); nullopt when unknown.
std::optional<std::int32_t> NamedColor(std::string_view identifier);

// A shortcut word, stored as a decimal integer.
std::string HotKeyToText(int hotKey);
std::int32_t TextToHotKey(std::string_view text);

// Four integers joined by "," with no spaces (a point pair or a rectangle).
std::string FourToText(const std::array<int, 4>& v);
// Reads four integers; a missing or non-numeric one takes the matching fallback.
std::array<int, 4> TextToFour(std::string_view text, const std::array<int, 4>& fallback);

// The words of a line separated by blanks or tabs (no empty words). Used instead of string streams,
// which would pull the whole locale machinery into the statically linked program.
std::vector<std::string_view> SplitWords(std::string_view text);

}  // namespace zl::config::codec
