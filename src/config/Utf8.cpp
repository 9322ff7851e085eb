/*
 * Converts between Unicode code points and UTF-8 bytes one character at a time. Append encodes a
 * single code point, and Next decodes the character at a position and moves past it. Next never
 * throws on bad input: it reports the problem through valid and steps one byte, so a caller
 * walking a string always makes progress. MakeSafeName uses Next to count whole characters, and
 * the XML reader uses Append to emit character references.
 */
#include "config/Utf8.h"

namespace zl::config::utf8 {

void Append(std::string& out, char32_t cp) {
    // Both cases fall through to the three-byte branch as 0xFFFD, so no UTF-16 half and no value
    // past the Unicode range is ever emitted.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // For example, U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The lead byte's high bits pick the sequence length and the mask for its payload bits. Each
// continuation byte adds six bits. min is the smallest value that really needs that length.
char32_t Next(std::string_view text, std::size_t& pos, bool& valid) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(pos);
    valid = true;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
        valid = false;
        ++pos;
        return b0;
    }
    // The last continuation byte sits at pos + extra, so it must be a valid index. A sequence cut
    // short by the end of the text is malformed.
    if (pos + static_cast<std::size_t>(extra) >= text.size()) {
        valid = false;
        ++pos;
        return b0;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            valid = false;
            ++pos;
            return b0;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // This rejects overlong forms: C0 80 decodes to 0, which is below min 0x80. It also rejects
    // values past U+10FFFF and encoded surrogates, matching what Append refuses to write.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        valid = false;
        ++pos;
        return b0;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

}  // namespace zl::config::utf8
