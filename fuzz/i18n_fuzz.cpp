// Fuzzes the two readers of untrusted catalogue bytes. Whatever the bytes, reading a .mo catalogue
// either succeeds or throws CatalogError, and so does walking an appended catalogue table from any
// start offset. Appending a file to bytes that hold the marker block and reading the table back gives
// the same file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "i18n/CatalogueTable.h"
#include "i18n/MoCatalog.h"

namespace {

using namespace zl::i18n;

void Catalogue(std::string_view bytes) {
    try {
        const MoCatalog cat = MoCatalog::Parse(bytes);
        (void)cat.Translate("Next >");
        (void)cat.Translate("");
        (void)cat.HeaderField("Content-Type");
        if (const MoCatalog::Entry* e = cat.FindEntry("%d file")) (void)e->forms.size();
    } catch (const CatalogError&) {
    }
}

void Table(std::string_view bytes) {
    if (bytes.size() < 2) return;
    // The first two bytes pick the start, mostly inside the rest so that records get walked.
    const std::uint64_t start = static_cast<unsigned char>(bytes[0]) | (static_cast<unsigned char>(bytes[1]) << 8);
    const std::string_view exe = bytes.substr(2);
    try {
        for (const auto& f : ReadCatalogueTable(exe, start))
            if (f.offset > exe.size() || f.size > exe.size() - f.offset) std::abort();  // must never pass
    } catch (const CatalogError&) {
    }
}

void RoundTrip(std::string_view bytes) {
    const std::size_t block = bytes.size() / 2;
    std::string exe = std::string(bytes.substr(0, block)) + CatalogueMarkerText() + std::string(8, '\0');
    const std::string file(bytes.substr(bytes.size() / 2));
    try {
        AppendCatalogues(exe, {{"locale\\xx\\LC_MESSAGES\\default.mo", file}});
    } catch (const CatalogError&) {
        return;  // the fuzzer's half held a marker of its own
    }
    // The program reads its own block rather than searching (the appended file may hold the marker too).
    std::uint64_t first = 0;
    for (int i = 7; i >= 0; --i) first = (first << 8) | static_cast<unsigned char>(exe[block + kMarkerTextSize + i]);
    const auto files = ReadCatalogueTable(exe, first);
    if (files.size() != 1 || files[0].name != "locale\\xx\\LC_MESSAGES\\default.mo" ||
        exe.compare(files[0].offset, files[0].size, file) != 0)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Catalogue(bytes);
    Table(bytes);
    RoundTrip(bytes);
    return 0;
}
