/*
 * Turns typed settings values into element text and back. The writers emit one fixed form:
 * TRUE/FALSE, decimal integers, colour names where the table has one, and comma-joined quadruples.
 * The readers are lenient. They trim surrounding white space, compare names without regard to
 * ASCII case, and fall back to -1 or a caller's value instead of throwing. One table of named
 * colours serves both directions, so a named colour written out reads back as the same 32 bits.
 */
#include "config/ValueCodec.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>

namespace zl::config::codec {

namespace {

// Only ASCII space, tab, CR and LF are trimmed. Other control or Unicode spaces stay part of the
// value.
std::string_view Trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// This is an ASCII-only fold: bytes outside a–z, including UTF-8 bytes, must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

// A decimal number with an optional fraction and exponent ("0.5", "-1e3"); nullopt otherwise.
std::optional<double> ParseNumber(std::string_view s) {
    if (s.empty()) return std::nullopt;
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') ++i;
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, digits = true;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, digits = true;
    }
    // A sign or a lone "." has no digits and is refused. "5." and ".5" both count as numbers.
    if (!digits) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        bool exp = false;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, exp = true;
        if (!exp) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    // The whole text was checked against the grammar above, so strtod never gets the chance to
    // read forms it would otherwise take, such as "inf", "nan" or hex floats.
    return std::strtod(std::string(s).c_str(), nullptr);
}

struct NamedColour {
    const char* name;
    std::uint32_t value;
};

// System colours are this base plus an index. As a signed 32-bit colour they are negative:
// clBtnFace is 0xFF00000F, which is -16777201. Index 25 has no entry.
constexpr std::uint32_t kSys = 0xFF000000u;

constexpr NamedColour kColours[] = {
    {"clBlack", 0x000000}, {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000}, {"clPurple", 0x800080}, {"clTeal", 0x808000}, {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF}, {"clLime", 0x00FF00}, {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000}, {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00}, {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
    {"clNone", 0x1FFFFFFF}, {"clDefault", 0x20000000},
    {"clScrollBar", kSys + 0}, {"clBackground", kSys + 1}, {"clActiveCaption", kSys + 2},
    {"clInactiveCaption", kSys + 3}, {"clMenu", kSys + 4}, {"clWindow", kSys + 5}, {"clWindowFrame", kSys + 6},
    {"clMenuText", kSys + 7}, {"clWindowText", kSys + 8}, {"clCaptionText", kSys + 9},
    {"clActiveBorder", kSys + 10}, {"clInactiveBorder", kSys + 11}, {"clAppWorkSpace", kSys + 12},
    {"clHighlight", kSys + 13}, {"clHighlightText", kSys + 14}, {"clBtnFace", kSys + 15},
    {"clBtnShadow", kSys + 16}, {"clGrayText", kSys + 17}, {"clBtnText", kSys + 18},
    {"clInactiveCaptionText", kSys + 19}, {"clBtnHighlight", kSys + 20}, {"cl3DDkShadow", kSys + 21},
    {"cl3DLight", kSys + 22}, {"clInfoText", kSys + 23}, {"clInfoBk", kSys + 24}, {"clHotLight", kSys + 26},
    {"clGradientActiveCaption", kSys + 27}, {"clGradientInactiveCaption", kSys + 28},
    {"clMenuHighlight", kSys + 29}, {"clMenuBar", kSys + 30},
};

}  // namespace

std::string BoolToText(bool v) { return v ? "TRUE" : "FALSE"; }

// Trace: "yes" gives true, "0.0" parses as 0 and gives false, "2" gives true, and "" or "maybe"
// gives false.
bool TextToBool(std::string_view text) {
    const std::string_view t = Trim(text);
    for (const char* yes : {"TRUE", "YES", "Y"})
        if (EqualsNoCase(t, yes)) return true;
    for (const char* no : {"FALSE", "NO", "N"})
        if (EqualsNoCase(t, no)) return false;
    if (const auto n = ParseNumber(t)) return *n != 0.0;
    return false;
}

std::string IntToText(std::int64_t v) { return std::to_string(v); }

// std::from_chars accepts a leading '-' but no '+'. One '+' is therefore stripped here, and "+-5"
// or "++5" is refused so the strip cannot turn it into a valid number. "3000000000" fails with
// result_out_of_range, and "1 2" fails because the parse stops before the end.
std::optional<std::int32_t> ParseInt(std::string_view text) {
    std::string_view t = Trim(text);
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        if (!t.empty() && (t.front() == '-' || t.front() == '+')) return std::nullopt;
    }
    std::int32_t v = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || res.ec != std::errc() || res.ptr != t.data() + t.size()) return std::nullopt;
    return v;
}

// A stored "-1" and unreadable text give the same result. Callers that must tell them apart use
// ParseInt.
std::int32_t TextToInt(std::string_view text) { return ParseInt(text).value_or(-1); }

std::optional<std::int32_t> NamedColor(std::string_view identifier) {
    for (const auto& c : kColours)
        if (identifier == c.name) return static_cast<std::int32_t>(c.value);
    return std::nullopt;
}

// The first table entry with the same 32 bits wins. 0x0000FF is written "clRed". 0x123456 has no
// name and is written "1193046". 0xFF00000F is written "clBtnFace".
std::string ColorToText(std::int64_t color) {
    const auto value = static_cast<std::uint32_t>(color);
    for (const auto& c : kColours)
        if (c.value == value) return c.name;
    return std::to_string(static_cast<std::int32_t>(value));
}

// Names are tried first and match in any case, unlike NamedColor. Then a signed decimal is tried,
// and then an unsigned one. So "4278190095", which is out of int32 range, still reads as
// 0xFF00000F.
std::int32_t TextToColor(std::string_view text) {
    const std::string_view t = Trim(text);
    for (const auto& c : kColours)
        if (EqualsNoCase(t, c.name)) return static_cast<std::int32_t>(c.value);
    if (const auto v = ParseInt(t)) return *v;
    // A colour written by a tool that prints it unsigned still reads as the same 32 bits.
    std::uint32_t u = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), u);
    if (!t.empty() && res.ec == std::errc() && res.ptr == t.data() + t.size()) return static_cast<std::int32_t>(u);
    return -1;
}

std::string HotKeyToText(int hotKey) { return std::to_string(hotKey); }

// Shortcuts use the integer rules, so an unreadable shortcut reads as -1.
std::int32_t TextToHotKey(std::string_view text) { return TextToInt(text); }

std::string FourToText(const std::array<int, 4>& v) {
    return std::to_string(v[0]) + "," + std::to_string(v[1]) + "," + std::to_string(v[2]) + "," +
           std::to_string(v[3]);
}

// Trace "10,x,30" with fallback {0,0,0,0}. Field 0 gives 10. Field 1 "x" keeps 0. Field 2 gives
// 30. Then start is 8, which is past the size of 7, so field 3 keeps 0. Text after a fourth comma
// is ignored. ParseInt trims each field, so "1, 2" reads.
std::array<int, 4> TextToFour(std::string_view text, const std::array<int, 4>& fallback) {
    std::array<int, 4> out = fallback;
    std::size_t start = 0;
    for (int i = 0; i < 4 && start <= text.size(); ++i) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        if (const auto v = ParseInt(text.substr(start, end - start))) out[static_cast<std::size_t>(i)] = *v;
        start = end + 1;
    }
    return out;
}

// The words are views into text, so text must outlive the vector. " a  b " gives {"a","b"}.
std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto begin = text.find_first_not_of(" \t", pos);
        if (begin == std::string_view::npos) break;
        auto end = text.find_first_of(" \t", begin);
        if (end == std::string_view::npos) end = text.size();
        words.push_back(text.substr(begin, end - begin));
        pos = end;
    }
    return words;
}

}  // namespace zl::config::codec
