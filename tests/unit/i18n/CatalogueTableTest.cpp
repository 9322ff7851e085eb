/*
 * Checks the table that appends translation catalogues to an executable image and reads them back.
 * A fake image carries the marker block; AppendCatalogues pads to 512-byte alignment, appends each
 * catalogue, then a chain of 256-byte records closed by an 8-byte zero terminator, and patches the
 * first record's offset into the marker block. ReadCatalogueTable follows that chain from a given
 * start, either over the whole file or over only its tail with the tail's file offset. The helpers
 * read and write little-endian 64-bit fields so each test can inspect or damage records directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "I18nTestData.h"
#include "i18n/CatalogueTable.h"
#include "i18n/MoCatalog.h"

using namespace zl::i18n;

namespace {

// An executable image of `size` bytes with the marker block (offset 0) somewhere in its data.
std::string FakeExecutable(std::size_t size, std::size_t blockAt = 700) {
    std::string exe(size, 'x');
    // The marker block is the marker text followed by eight zero bytes, the still-unpatched table
    // offset that AppendCatalogues fills in.
    exe.replace(blockAt, kMarkerBlockSize, CatalogueMarkerText() + std::string(8, '\0'));
    return exe;
}

std::uint64_t Le64(const std::string& b, std::uint64_t at) {
    std::uint64_t v = 0;
    // Little-endian: byte 7 is shifted in first, so byte 0 lands lowest; bytes 01 00 .. 00 read as
    // 1.
    for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

void PutLe64(std::string& b, std::uint64_t at, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

// The table offset lives in the eight bytes right after the marker text inside the block found in
// the image.
std::uint64_t PatchedOffset(const std::string& exe) { return Le64(exe, FindMarkerBlock(exe) + kMarkerTextSize); }

const char* const kDeName = "locale\\de\\LC_MESSAGES\\default.mo";
const char* const kFrName = "locale\\fr\\LC_MESSAGES\\default.mo";

}  // namespace

TEST(CatalogueTable, TheMarkerIsTheFixedTextAndNothingIsAppendedToTheTestProgram) {
    EXPECT_EQ(CatalogueMarkerText(), "6637DB2E-62E1-4A60-AC19-C23867046A89");
    // A nonzero offset would mean catalogues were appended to the running test binary itself.
    EXPECT_EQ(EmbeddedTableOffset(), 0u);
}

TEST(CatalogueTable, OneCatalogueIsLaidOutAsShipped) {
    const std::string de = i18ntest::ReadData("de.mo");
    std::string exe = FakeExecutable(8192);  // a linked image ends on its file alignment
    AppendCatalogues(exe, {{kDeName, de}});

    // The catalogue right after the image, then padding, one 256-byte record, the terminator at the end.
    const std::uint64_t record = PatchedOffset(exe);
    // The catalogue is padded to the next multiple of 512: a 1000-byte catalogue gives
    // (1000+511)/512*512 = 1024, so the record sits at 9216.
    EXPECT_EQ(record, 8192 + (de.size() + 511) / 512 * 512);
    // Nothing follows the record but the 8-byte terminator.
    EXPECT_EQ(exe.size(), record + 256 + 8);
    EXPECT_EQ(Le64(exe, record), record + 256);  // next: the terminator
    // Record fields: next-record offset, data offset, data size, then 232 name bytes padded with
    // spaces, 24 + 232 = 256 bytes.
    EXPECT_EQ(Le64(exe, record + 8), 8192u);
    EXPECT_EQ(Le64(exe, record + 16), de.size());
    EXPECT_EQ(exe.substr(record + 24, 232), std::string(kDeName) + std::string(232 - std::string(kDeName).size(), ' '));
    EXPECT_EQ(Le64(exe, exe.size() - 8), 0u);
    EXPECT_EQ(exe.substr(8192, de.size()), de);

    const auto files = ReadCatalogueTable(exe, record);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].name, kDeName);
    EXPECT_EQ(files[0].offset, 8192u);
    EXPECT_EQ(files[0].size, de.size());
}

TEST(CatalogueTable, SeveralCataloguesReadBackWithEverythingAligned) {
    const std::string de = i18ntest::ReadData("de.mo");
    const std::string fr = i18ntest::ReadData("fr.mo");
    // This name is longer than the 232 name bytes of a record and must still read back whole.
    const std::string longName = "locale\\" + std::string(300, 'n') + "\\LC_MESSAGES\\default.mo";
    // With 1001 bytes, the first catalogue starts at 1024 after padding.
    std::string exe = FakeExecutable(1001);  // not aligned: padded before the first file
    AppendCatalogues(exe, {{kDeName, de}, {longName, fr}, {kFrName, fr}});

    const auto files = ReadCatalogueTable(exe, PatchedOffset(exe));
    ASSERT_EQ(files.size(), 3u);
    const std::vector<std::pair<std::string, const std::string*>> want = {{kDeName, &de}, {longName, &fr}, {kFrName, &fr}};
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(files[i].name, want[i].first);
        EXPECT_EQ(files[i].offset % 512, 0u);
        EXPECT_EQ(exe.substr(files[i].offset, files[i].size), *want[i].second);
        EXPECT_NO_THROW(MoCatalog::Parse(exe.substr(files[i].offset, files[i].size)));
    }
    // Walks the next pointers up to the zero terminator, so every record, not only the first,
    // starts on a 512-byte boundary.
    for (std::uint64_t at = PatchedOffset(exe); Le64(exe, at) != 0; at = Le64(exe, at)) EXPECT_EQ(at % 512, 0u);
    EXPECT_EQ(Le64(exe, exe.size() - 8), 0u);
    // The image itself is unchanged but for the patched offset.
    const std::string image = FakeExecutable(1001);
    // The block was placed at 700; the eight offset bytes follow the marker text and are the only
    // bytes allowed to differ.
    EXPECT_EQ(exe.substr(0, 736), image.substr(0, 736));
    EXPECT_EQ(exe.substr(744, 1001 - 744), image.substr(744));
}

TEST(CatalogueTable, AppendingRefusesAnImageWithoutOneUnpatchedMarker) {
    const std::vector<FileToEmbed> files = {{kDeName, i18ntest::ReadData("de.mo")}};
    std::string none(4096, 'x');
    EXPECT_THROW(AppendCatalogues(none, files), CatalogError);

    std::string twice = FakeExecutable(4096, 100);
    // Adds a second marker block, so the image no longer has exactly one.
    twice.replace(2000, kMarkerBlockSize, CatalogueMarkerText() + std::string(8, '\0'));
    EXPECT_THROW(AppendCatalogues(twice, files), CatalogError);

    std::string once = FakeExecutable(4096);
    AppendCatalogues(once, files);
    const std::string appended = once;
    // Once patched, the marker no longer counts as unpatched; the refused call must leave the
    // string exactly as before.
    EXPECT_THROW(AppendCatalogues(once, files), CatalogError);
    EXPECT_EQ(once, appended);
}

TEST(CatalogueTable, DamagedTablesAreRefused) {
    std::string good = FakeExecutable(4096);
    AppendCatalogues(good, {{kDeName, i18ntest::ReadData("de.mo")}, {kFrName, i18ntest::ReadData("fr.mo")}});
    const std::uint64_t first = PatchedOffset(good);
    // The first record's next field gives the second record's offset.
    const std::uint64_t second = Le64(good, first);

    struct Case {
        const char* what;
        std::uint64_t start;
        std::function<void(std::string&)> damage;
    };
    const std::vector<Case> cases = {
        {"first offset past the end", good.size(), [](std::string&) {}},
        {"first offset far past the end", ~std::uint64_t{0} - 3, [](std::string&) {}},
        {"first record cut inside next", good.size() - 4, [](std::string&) {}},
        {"terminator cut off", first, [](std::string& b) { b.resize(b.size() - 8); }},
        {"last record cut short", first, [](std::string& b) { b.resize(b.size() - 200); }},
        {"next pointing back to itself", first, [&](std::string& b) { PutLe64(b, first, first); }},
        {"next pointing backwards", first, [&](std::string& b) { PutLe64(b, second, first); }},
        {"next inside the fixed fields", first, [&](std::string& b) { PutLe64(b, first, first + 16); }},
        {"next past the end", first, [&](std::string& b) { PutLe64(b, first, b.size()); }},
        {"data past the end", first, [&](std::string& b) { PutLe64(b, first + 8, b.size()); }},
        {"size past the end", first, [&](std::string& b) { PutLe64(b, first + 16, b.size()); }},
        {"offset and size wrap around", first,
         [&](std::string& b) {
             PutLe64(b, first + 8, 16);
             PutLe64(b, first + 16, ~std::uint64_t{0} - 8);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = good;
        c.damage(bytes);
        EXPECT_THROW(ReadCatalogueTable(bytes, c.start), CatalogError);
        // The program reads only the end of its file, from the first record on: refused the same way.
        const std::uint64_t tailAt = std::min<std::uint64_t>(first, bytes.size());
        // The three-argument form takes a view beginning at file offset tailAt, then the start
        // record in file positions.
        EXPECT_THROW(ReadCatalogueTable(std::string_view(bytes).substr(tailAt), tailAt, c.start), CatalogError);
    }
    EXPECT_EQ(ReadCatalogueTable(good, first).size(), 2u);
    // A record before the bytes at hand cannot be read from them.
    EXPECT_THROW(ReadCatalogueTable(std::string_view(good).substr(second), second, first), CatalogError);
}

TEST(CatalogueTable, TheEndOfTheFileAloneGivesTheSameTable) {
    const std::string de = i18ntest::ReadData("de.mo");
    const std::string fr = i18ntest::ReadData("fr.mo");
    std::string exe = FakeExecutable(5000);
    AppendCatalogues(exe, {{kDeName, de}, {kFrName, fr}});
    const std::uint64_t first = PatchedOffset(exe);

    const auto whole = ReadCatalogueTable(exe, first);
    // Only the bytes from the first record on are passed, together with their file offset, as the
    // program reads its own file.
    const auto tail = ReadCatalogueTable(std::string_view(exe).substr(first), first, first);
    ASSERT_EQ(tail.size(), 2u);
    for (std::size_t i = 0; i < tail.size(); ++i) {
        SCOPED_TRACE(i);
        // The files lie before the records, outside the bytes read; their positions are the file's.
        EXPECT_LT(tail[i].offset, first);
        EXPECT_EQ(tail[i].name, whole[i].name);
        EXPECT_EQ(tail[i].offset, whole[i].offset);
        EXPECT_EQ(tail[i].size, whole[i].size);
    }
    EXPECT_EQ(exe.substr(tail[1].offset, tail[1].size), fr);
}
