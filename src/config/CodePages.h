// Code pages of the settings file: their charset names for the XML declaration, decoding of a file's
// bytes into the program's UTF-8, and the byte form of the (always ASCII) text the writer produces.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zl::config {

inline constexpr std::uint32_t kCpWindows1252 = 1252;
inline constexpr std::uint32_t kCpUtf8 = 65001;
inline constexpr std::uint32_t kCpUtf16LE = 1200;
inline constexpr std::uint32_t kCpUtf16BE = 1201;

// The charset name written into the declaration for a code page ("Windows-1252", "utf-8", IANA names
// for the others); nullopt for a code page the table does not know.
std::optional<std::string> CharsetName(std::uint32_t codePage);

// The code page a declared charset name stands for, ignoring case and accepting common aliases;
// nullopt for an unknown name.
std::optional<std::uint32_t> CodePageOfCharset(std::string_view name);

bool IsUnicodeCodePage(std::uint32_t codePage);

// The byte-order mark of a Unicode code page; empty for the others.
std::string_view ByteOrderMark(std::uint32_t codePage);

// Decodes a file's bytes (without byte-order mark) into UTF-8. Single-byte pages with a table decode
// every byte; multi-byte pages without one accept ASCII only. UTF-8 bytes that do not form a valid
// sequence are taken as Windows-1252, so a file saved by an editor in the wrong encoding still loads.
// Throws XmlParseError for bytes that cannot be decoded.
std::string DecodeToUtf8(std::string_view bytes, std::uint32_t codePage);

// The bytes of an ASCII text in a code page (UTF-16 widens each character; the rest copy it).
std::string EncodeAscii(std::string_view ascii, std::uint32_t codePage);

}  // namespace zl::config
