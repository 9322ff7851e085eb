/*
 * Maps code pages to the charset names of the XML declaration and back, and turns a settings
 * file's bytes into UTF-8. Decoding picks its path by code page: UTF-8 is checked sequence by
 * sequence, UTF-16 is paired into code points, and the other pages go through kCharsets. When a
 * page has a table, it supplies the character for each byte from 0x80 up. Name lookups search
 * kCharsets before kAliases, and writing needs only EncodeAscii.
 */
#include "config/CodePages.h"

#include <array>
#include <cstdio>

#include "config/CodePageTables.h"
#include "config/ConfigError.h"
#include "config/Utf8.h"

namespace zl::config {

namespace {

struct Charset {
    std::uint32_t codePage;
    const char* name;  // the name the writer uses
    // Indexed by the byte minus 0x80, so it holds 128 entries. The Unicode pages' nullptr is never
    // read, since DecodeToUtf8 handles those pages before it looks up a table.
    const std::uint16_t* table;  // bytes 0x80..0xFF; nullptr: ASCII only (or a Unicode page)
};

constexpr std::array kCharsets{
    Charset{1250, "Windows-1250", tables::kCp1250}, Charset{1251, "Windows-1251", tables::kCp1251},
    Charset{1252, "Windows-1252", tables::kCp1252}, Charset{1253, "Windows-1253", tables::kCp1253},
    Charset{1254, "Windows-1254", tables::kCp1254}, Charset{1255, "Windows-1255", tables::kCp1255},
    Charset{1256, "Windows-1256", tables::kCp1256}, Charset{1257, "Windows-1257", tables::kCp1257},
    Charset{1258, "Windows-1258", tables::kCp1258}, Charset{874, "windows-874", tables::kCp874},
    Charset{28591, "ISO-8859-1", tables::kCp28591}, Charset{28605, "ISO-8859-15", tables::kCp28605},
    Charset{20127, "us-ascii", nullptr},           Charset{932, "shift_jis", nullptr},
    Charset{936, "gb2312", nullptr},                Charset{949, "ks_c_5601-1987", nullptr},
    Charset{950, "big5", nullptr},                  Charset{kCpUtf8, "utf-8", nullptr},
    Charset{kCpUtf16LE, "utf-16", nullptr},         Charset{kCpUtf16BE, "utf-16be", nullptr},
};

struct Alias {
    const char* name;
    std::uint32_t codePage;
};

// Further names files may declare (compared without regard to case).
constexpr std::array kAliases{
    Alias{"cp1250", 1250},      Alias{"cp1251", 1251},         Alias{"cp1252", 1252},
    Alias{"cp1253", 1253},      Alias{"cp1254", 1254},         Alias{"cp1255", 1255},
    Alias{"cp1256", 1256},      Alias{"cp1257", 1257},         Alias{"cp1258", 1258},
    Alias{"x-cp1250", 1250},    Alias{"x-cp1251", 1251},       Alias{"cp874", 874},
    Alias{"latin1", 28591},     Alias{"l1", 28591},            Alias{"iso_8859-1", 28591},
    Alias{"iso8859-1", 28591},  Alias{"iso-ir-100", 28591},    Alias{"cp819", 28591},
    Alias{"latin-9", 28605},    Alias{"latin9", 28605},        Alias{"iso_8859-15", 28605},
    Alias{"iso8859-15", 28605}, Alias{"ascii", 20127},         Alias{"ansi_x3.4-1968", 20127},
    Alias{"sjis", 932},         Alias{"ms_kanji", 932},        Alias{"windows-31j", 932},
    Alias{"cp932", 932},        Alias{"gbk", 936},             Alias{"cp936", 936},
    Alias{"cp949", 949},        Alias{"cp950", 950},           Alias{"utf8", kCpUtf8},
    Alias{"utf-16le", kCpUtf16LE}, Alias{"unicode", kCpUtf16LE}, Alias{"unicodefffe", kCpUtf16BE},
};

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Sizes are compared first, so "utf8" never matches "utf-8". The bytes are then compared with A to
// Z folded, so "UTF-8" matches "utf-8".
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

const Charset* FindCharset(std::uint32_t codePage) {
    for (const auto& c : kCharsets)
        if (c.codePage == codePage) return &c;
    return nullptr;
}

// Formats a byte for error messages: 0x9F gives "0x9F", whose four characters and terminator fit
// the eight-byte buffer.
std::string ByteText(unsigned char b) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", b);
    return buf;
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    // Each code unit takes two bytes, so an odd count cannot be decoded and throws before any
    // output.
    if (bytes.size() % 2 != 0) throw XmlParseError("UTF-16 text with an odd number of bytes");
    std::string out;
    out.reserve(bytes.size() / 2);
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[2 * i]);
        const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
        return bigEndian ? (char32_t{a} << 8 | b) : (char32_t{b} << 8 | a);
    };
    const std::size_t n = bytes.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        char32_t u = unit(i);
        // A high surrogate followed by a low one forms one code point: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600. A high surrogate in the last unit has no partner and
        // falls through to the single-unit append.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n) {
            const char32_t low = unit(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                utf8::Append(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        utf8::Append(out, u);  // a lone surrogate becomes U+FFFD
    }
    return out;
}

std::string DecodeUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t start = pos;
        bool valid = true;
        utf8::Next(bytes, pos, valid);
        // A span that Next accepts is copied unchanged. Otherwise the Windows-1252 character of
        // its first byte takes its place, so text saved in Windows-1252 by mistake still decodes.
        if (valid) {
            out.append(bytes.substr(start, pos - start));
        } else {
            utf8::Append(out, tables::kCp1252[static_cast<unsigned char>(bytes[start]) - 0x80]);
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> CharsetName(std::uint32_t codePage) {
    if (const Charset* c = FindCharset(codePage)) return std::string(c->name);
    return std::nullopt;
}

// Primary names are tried before aliases: "LATIN1" matches no primary name and resolves through
// its alias to 28591.
std::optional<std::uint32_t> CodePageOfCharset(std::string_view name) {
    for (const auto& c : kCharsets)
        if (SameName(name, c.name)) return c.codePage;
    for (const auto& a : kAliases)
        if (SameName(name, a.name)) return a.codePage;
    return std::nullopt;
}

bool IsUnicodeCodePage(std::uint32_t codePage) {
    return codePage == kCpUtf8 || codePage == kCpUtf16LE || codePage == kCpUtf16BE;
}

std::string_view ByteOrderMark(std::uint32_t codePage) {
    switch (codePage) {
        case kCpUtf8:
            return "\xEF\xBB\xBF";
        case kCpUtf16LE:
            return std::string_view("\xFF\xFE", 2);
        case kCpUtf16BE:
            return std::string_view("\xFE\xFF", 2);
        default:
            return {};
    }
}

// The Unicode pages are dispatched before the table search. An unknown code page throws before any
// byte is read.
std::string DecodeToUtf8(std::string_view bytes, std::uint32_t codePage) {
    if (codePage == kCpUtf8) return DecodeUtf8(bytes);
    if (codePage == kCpUtf16LE || codePage == kCpUtf16BE) return DecodeUtf16(bytes, codePage == kCpUtf16BE);
    const Charset* cs = FindCharset(codePage);
    if (!cs) throw XmlParseError("Unsupported code page " + std::to_string(codePage));
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // ASCII bytes copy through on every page, so a multi-byte page without a table still loads
        // a pure-ASCII file. On such a page the first byte from 0x80 up throws, naming the byte
        // and the charset.
        if (b < 0x80) {
            out += ch;
        } else if (cs->table) {
            utf8::Append(out, cs->table[b - 0x80]);
        } else {
            throw XmlParseError("The byte " + ByteText(b) + " cannot be decoded as " + cs->name);
        }
    }
    return out;
}

// UTF-8 and the single-byte pages share ASCII's bytes, so the text is returned as it is. For
// UTF-16 each character gains a zero byte: "<a" becomes '<',0,'a',0 in little-endian and
// 0,'<',0,'a' in big-endian.
std::string EncodeAscii(std::string_view ascii, std::uint32_t codePage) {
    if (codePage != kCpUtf16LE && codePage != kCpUtf16BE) return std::string(ascii);
    std::string out;
    out.reserve(ascii.size() * 2);
    for (const char c : ascii) {
        if (codePage == kCpUtf16BE) out += '\0';
        out += c;
        if (codePage == kCpUtf16LE) out += '\0';
    }
    return out;
}

}  // namespace zl::config
