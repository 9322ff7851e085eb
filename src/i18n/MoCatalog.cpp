/*
 * Parses a gettext binary message catalogue into a map from msgid to its plural key and translated
 * forms. The magic number decides whether the file is read little-endian or big-endian. Every
 * offset and length is checked against the file before it is used. The translation of the first
 * empty msgid becomes the header, whose charset must be UTF-8 or ASCII. Parse copies everything it
 * keeps, so the input bytes need not outlive the catalogue. Find and Translate then look up a
 * msgid's first form, and Translate falls back to the msgid itself.
 */
#include "i18n/MoCatalog.h"

#include <algorithm>
#include <cctype>

namespace zl::i18n {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::size_t kHeaderSize = 28;  // magic, revision, count, two table offsets, hash size and offset

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    void SetBigEndian(bool big) { big_ = big; }

    std::uint32_t U32(std::uint64_t at) const {
        // The check is written as a subtraction so it cannot overflow. With 30 bytes, a read at
        // offset 28 leaves 2 bytes, fewer than 4, and throws.
        if (at > bytes_.size() || bytes_.size() - at < 4) throw CatalogError("catalogue truncated");
        std::uint32_t v = 0;
        // Big-endian takes bytes at+0 to at+3 in order; little-endian takes them from at+3 down to
        // at+0.
        for (int i = 0; i < 4; ++i) {
            auto b = static_cast<unsigned char>(bytes_[static_cast<std::size_t>(at) + (big_ ? i : 3 - i)]);
            v = (v << 8) | b;
        }
        return v;
    }

    // A string of a table: `length` bytes at `offset`, followed by the NUL that the format requires.
    std::string_view String(std::uint32_t length, std::uint32_t offset) const {
        const std::uint64_t end = std::uint64_t{offset} + length;  // cannot overflow in 64 bits
        // The terminating NUL must lie inside the file. For example, length 5 at offset 10 needs
        // at least 16 bytes, with byte 15 equal to 0.
        if (end >= bytes_.size()) throw CatalogError("catalogue string out of range");
        if (bytes_[static_cast<std::size_t>(end)] != '\0') throw CatalogError("catalogue string not terminated");
        return bytes_.substr(offset, length);
    }

    std::uint64_t Size() const { return bytes_.size(); }

private:
    std::string_view bytes_;
    bool big_ = false;
};

// Splits "a\0b" into {"a", "b"}. An empty string gives {""}, and a trailing NUL adds an empty last
// element.
std::vector<std::string> SplitNul(std::string_view s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nul = s.find('\0', start);
        if (nul == std::string_view::npos) {
            out.emplace_back(s.substr(start));
            return out;
        }
        out.emplace_back(s.substr(start, nul - start));
        start = nul + 1;
    }
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Field names match case-insensitively and the first matching line wins. Values are trimmed, which
// also drops a trailing \r.
std::optional<std::string> FieldOf(std::string_view header, std::string_view name) {
    const std::string wanted = Lower(name);
    std::size_t start = 0;
    while (start < header.size()) {
        std::size_t end = header.find('\n', start);
        if (end == std::string_view::npos) end = header.size();
        const std::string_view line = header.substr(start, end - start);
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && Lower(Trim(line.substr(0, colon))) == wanted)
            return std::string(Trim(line.substr(colon + 1)));
        start = end + 1;
    }
    return std::nullopt;
}

// The program's texts are UTF-8 throughout; a catalogue in another encoding would show as garbage.
void CheckCharset(std::string_view header) {
    const auto type = FieldOf(header, "Content-Type");
    // A header without Content-Type, or one without charset=, is accepted.
    if (!type) return;
    const std::string t = Lower(*type);
    const std::size_t at = t.find("charset=");
    if (at == std::string::npos) return;
    std::string cs(Trim(std::string_view(t).substr(at + 8)));
    // The value is already lower-cased. For example, "text/plain; charset=UTF-8" yields "utf-8".
    cs = cs.substr(0, cs.find_first_of("; "));
    // "charset" is the placeholder of an unfilled template.
    if (cs == "utf-8" || cs == "utf8" || cs == "us-ascii" || cs == "ascii" || cs == "charset" || cs.empty()) return;
    throw CatalogError("catalogue charset not supported: " + cs);
}

}  // namespace

MoCatalog MoCatalog::Parse(std::string_view bytes) {
    Reader r(bytes);
    // This check runs before any field is read; the magic alone would pass Reader's own check.
    if (bytes.size() < kHeaderSize) throw CatalogError("catalogue too short");
    MoCatalog cat;
    // Little-endian is tried first; only on a mismatch is the magic reread big-endian.
    if (r.U32(0) == kMagic) {
        cat.bigEndian_ = false;
    } else {
        r.SetBigEndian(true);
        if (r.U32(0) != kMagic) throw CatalogError("not a message catalogue");
        cat.bigEndian_ = true;
    }
    cat.revision_ = r.U32(4);
    // Major revision 0 and 1 share the tables read here; revision 1 adds system-dependent strings,
    // which only C format strings use and which are ignored.
    if ((cat.revision_ >> 16) > 1) throw CatalogError("catalogue revision not supported");

    const std::uint64_t count = r.U32(8);
    const std::uint64_t origTable = r.U32(12);
    const std::uint64_t transTable = r.U32(16);
    // Both tables must lie wholly inside the file before anything is allocated for them.
    for (std::uint64_t table : {origTable, transTable}) {
        // Each table entry is 8 bytes: a length, then an offset. Dividing avoids overflowing count
        // * 8. For example, a 100-byte file with a table at 28 allows at most 9 entries.
        if (table > r.Size() || (r.Size() - table) / 8 < count) throw CatalogError("catalogue table out of range");
    }

    // Safe to reserve because count was bounded by the file size above.
    cat.entries_.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::string_view orig = r.String(r.U32(origTable + 8 * i), r.U32(origTable + 8 * i + 4));
        const std::string_view trans = r.String(r.U32(transTable + 8 * i), r.U32(transTable + 8 * i + 4));
        // A plural message keeps msgid NUL msgid_plural as its key and its forms NUL-separated.
        const std::size_t nul = orig.find('\0');
        const std::string_view msgid = orig.substr(0, nul);
        Entry e;
        if (nul != std::string_view::npos) {
            e.plural = std::string(orig.substr(nul + 1));
            e.forms = SplitNul(trans);
        } else {
            e.forms.emplace_back(trans);
        }
        // Only the first empty msgid supplies the header.
        if (msgid.empty() && cat.header_.empty()) cat.header_ = std::string(trans);
        cat.entries_.emplace(std::string(msgid), std::move(e));  // a duplicate keeps the first
    }
    // Runs after all entries are read. A throw here discards the whole catalogue.
    CheckCharset(cat.header_);
    return cat;
}

const MoCatalog::Entry* MoCatalog::FindEntry(std::string_view msgid) const {
    auto it = entries_.find(msgid);
    return it == entries_.end() ? nullptr : &it->second;
}

const std::string* MoCatalog::Find(std::string_view msgid) const {
    // An empty msgid is never translated, so the header never comes back as a translation.
    if (msgid.empty()) return nullptr;
    const Entry* e = FindEntry(msgid);
    // An empty first form counts as untranslated, so the caller falls back to the msgid.
    if (!e || e->forms.empty() || e->forms.front().empty()) return nullptr;
    return &e->forms.front();
}

std::string MoCatalog::Translate(std::string_view msgid) const {
    const std::string* t = Find(msgid);
    return t ? *t : std::string(msgid);
}

std::optional<std::string> MoCatalog::HeaderField(std::string_view name) const { return FieldOf(header_, name); }

}  // namespace zl::i18n
