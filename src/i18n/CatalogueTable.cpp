#include "i18n/CatalogueTable.h"

#include <algorithm>

#include "i18n/MoCatalog.h"

namespace zl::i18n {

namespace {

constexpr std::size_t kRecordFixed = 24;    // next, offset, size
constexpr std::size_t kRecordMinimum = 256;  // a record with its padded name

// The block the build step patches. It is volatile so that the compiler cannot fold the offset to the
// 0 it sees here.
const volatile char kMarkerBlock[kMarkerBlockSize + 1] = "6637DB2E-62E1-4A60-AC19-C23867046A89\0\0\0\0\0\0\0";

std::uint64_t ReadLe64(std::string_view bytes, std::uint64_t at) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(at) + i]);
    return v;
}

void WriteLe64(std::string& out, std::size_t at, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

void AppendLe64(std::string& out, std::uint64_t v) {
    out.append(8, '\0');
    WriteLe64(out, out.size() - 8, v);
}

void PadTo(std::string& out, std::uint64_t alignment, char fill) {
    const std::uint64_t rem = out.size() % alignment;
    if (rem) out.append(static_cast<std::size_t>(alignment - rem), fill);
}

std::string_view TrimName(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

std::string CatalogueMarkerText() {
    std::string text(kMarkerTextSize, '\0');
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = kMarkerBlock[i];
    return text;
}

std::uint64_t EmbeddedTableOffset() {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(kMarkerBlock[kMarkerTextSize + static_cast<std::size_t>(i)]);
    return v;
}

std::size_t FindMarkerBlock(std::string_view exe) {
    const std::string marker = CatalogueMarkerText();
    const std::size_t first = exe.find(marker);
    if (first == std::string_view::npos) return std::string_view::npos;
    if (exe.find(marker, first + 1) != std::string_view::npos) throw CatalogError("catalogue marker found twice");
    if (exe.size() - first < kMarkerBlockSize) throw CatalogError("catalogue marker block truncated");
    return first;
}

std::vector<EmbeddedFile> ReadCatalogueTable(std::string_view tail, std::uint64_t tailAt, std::uint64_t firstRecord) {
    std::vector<EmbeddedFile> out;
    // Positions are the file's; the bytes at hand run from tailAt to the end of the file.
    const std::uint64_t end = tailAt + tail.size();
    std::uint64_t at = firstRecord;
    for (;;) {
        if (at < tailAt || at > end || end - at < 8) throw CatalogError("catalogue record out of range");
        const std::uint64_t next = ReadLe64(tail, at - tailAt);
        if (next == 0) return out;
        // The name runs up to the next record, so that record must follow this one's fixed fields;
        // requiring forward progress also bounds the walk by the file's size.
        if (at > end - kRecordFixed || next < at + kRecordFixed || next > end)
            throw CatalogError("catalogue record truncated");
        EmbeddedFile f;
        f.offset = ReadLe64(tail, at - tailAt + 8);
        f.size = ReadLe64(tail, at - tailAt + 16);
        if (f.offset > end || end - f.offset < f.size) throw CatalogError("embedded file out of range");
        f.name = std::string(TrimName(tail.substr(static_cast<std::size_t>(at - tailAt + kRecordFixed),
                                                  static_cast<std::size_t>(next - at - kRecordFixed))));
        out.push_back(std::move(f));
        at = next;
    }
}

std::vector<EmbeddedFile> ReadCatalogueTable(std::string_view exe, std::uint64_t firstRecord) {
    return ReadCatalogueTable(exe, 0, firstRecord);
}

void AppendCatalogues(std::string& exe, const std::vector<FileToEmbed>& files) {
    const std::size_t block = FindMarkerBlock(exe);
    if (block == std::string::npos) throw CatalogError("catalogue marker not found");
    const std::size_t offsetAt = block + kMarkerTextSize;
    if (ReadLe64(exe, offsetAt) != 0) throw CatalogError("catalogues already appended");

    std::vector<std::uint64_t> dataAt;
    for (const auto& f : files) {
        PadTo(exe, kTableAlignment, '\0');
        dataAt.push_back(exe.size());
        exe += f.bytes;
    }
    PadTo(exe, kTableAlignment, '\0');
    const std::uint64_t first = exe.size();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::uint64_t start = exe.size();
        const bool last = i + 1 == files.size();
        // A record takes at least 256 bytes; records before the last are padded so that the next one
        // starts on the alignment, and the terminator follows the last one directly.
        std::uint64_t length = std::max<std::uint64_t>(kRecordMinimum, kRecordFixed + files[i].name.size());
        if (!last) length = (length + kTableAlignment - 1) / kTableAlignment * kTableAlignment;
        AppendLe64(exe, start + length);
        AppendLe64(exe, dataAt[i]);
        AppendLe64(exe, files[i].bytes.size());
        exe += files[i].name;
        exe.append(static_cast<std::size_t>(start + length - exe.size()), ' ');
    }
    if (!files.empty()) {
        AppendLe64(exe, 0);
        WriteLe64(exe, offsetAt, first);
    }
}

}  // namespace zl::i18n
