// A GNU gettext message catalogue (.mo) read into memory. The file is untrusted input (a folder beside
// the executable, or bytes appended to it), so every table entry and string is checked against the
// file's size before it is read; a malformed file is refused as a whole with CatalogError.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zl::i18n {

class CatalogError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MoCatalog {
public:
    struct Entry {
        std::string plural;              // msgid_plural; empty for a plain message
        std::vector<std::string> forms;  // msgstr, or msgstr[0] ... msgstr[n-1] of a plural message
    };

    MoCatalog() = default;
    // Reads a whole .mo file, either byte order. Throws CatalogError on anything malformed.
    static MoCatalog Parse(std::string_view bytes);

    // The translation of msgid (the first form of a plural message), or nullptr when there is none.
    // An empty translation counts as none.
    const std::string* Find(std::string_view msgid) const;
    // The translation, or the text itself when the catalogue has no entry. The empty text stays
    // empty: its entry is the header, which is no translation.
    std::string Translate(std::string_view msgid) const;
    const Entry* FindEntry(std::string_view msgid) const;

    bool BigEndian() const { return bigEndian_; }
    std::uint32_t Revision() const { return revision_; }
    // Messages in the file, the header entry included.
    std::size_t Size() const { return entries_.size(); }
    // The header entry's text and one of its "Name: value" fields (nullopt when absent).
    const std::string& Header() const { return header_; }
    std::optional<std::string> HeaderField(std::string_view name) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
    std::string header_;
    bool bigEndian_ = false;
    std::uint32_t revision_ = 0;
};

}  // namespace zl::i18n
