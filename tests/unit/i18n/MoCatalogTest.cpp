/*
 * Exercises MoCatalog::Parse and its lookups on fixture catalogues, on one that is not UTF-8, on
 * every prefix of a valid file, on single patched fields and on a small big-endian catalogue built
 * byte by byte. PutU32 and GetU32 write and read 32-bit words at byte offsets. That lets a test
 * find the string tables through the header and damage one descriptor or byte at a time. Every
 * damaged input must throw CatalogError, and every good one is checked through Translate,
 * HeaderField, FindEntry, Size and BigEndian.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "I18nTestData.h"
#include "i18n/MoCatalog.h"

using zl::i18n::CatalogError;
using zl::i18n::MoCatalog;

namespace {

// Writes v into the four bytes starting at at, most significant byte first when big is set;
// 0x950412de written big-endian gives 95 04 12 de. Bytes are assigned, not appended, so the string
// must already be long enough.
void PutU32(std::string& bytes, std::size_t at, std::uint32_t v, bool big) {
    for (int i = 0; i < 4; ++i) {
        const int shift = big ? 8 * (3 - i) : 8 * i;
        bytes[at + i] = static_cast<char>((v >> shift) & 0xff);
    }
}

std::uint32_t GetU32(const std::string& bytes, std::size_t at) {  // little-endian fixture
    std::uint32_t v = 0;
    // Starts from the highest byte so that it ends up most significant: bytes 01 02 03 04 give
    // 0x04030201.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

}  // namespace

TEST(MoCatalog, ReadsBothByteOrdersAsMsgfmtWritesThem) {
    for (const char* file : {"de.mo", "de-be.mo"}) {
        SCOPED_TRACE(file);
        const MoCatalog cat = MoCatalog::Parse(i18ntest::ReadData(file));
        EXPECT_EQ(cat.BigEndian(), std::string(file) == "de-be.mo");
        EXPECT_EQ(cat.Size(), 15u);  // 14 messages and the header

        EXPECT_EQ(cat.Translate("Next >"), "Weiter >");
        EXPECT_EQ(cat.Translate(" License Agreement "), " Lizenzvereinbarung");
        EXPECT_EQ(cat.Translate("No Audio Devices"), "Kein Audiogerät");
        EXPECT_EQ(cat.Translate("Line one\r\nline two"), "Zeile eins\r\nZeile zwei");
        // No entry: the text itself. The empty text is not the header.
        EXPECT_EQ(cat.Translate("Next"), "Next");
        EXPECT_EQ(cat.Translate("next >"), "next >");
        EXPECT_EQ(cat.Translate(""), "");

        EXPECT_EQ(cat.HeaderField("Project-Id-Version"), "zephLoom");
        EXPECT_EQ(cat.HeaderField("content-type"), "text/plain; charset=UTF-8");
        // A field the header lacks yields nullopt, not an empty string.
        EXPECT_EQ(cat.HeaderField("Last-Translator"), std::nullopt);

        // A plural message is found by its singular; all forms are kept.
        const MoCatalog::Entry* plural = cat.FindEntry("%d file");
        ASSERT_NE(plural, nullptr);
        EXPECT_EQ(plural->plural, "%d files");
        EXPECT_EQ(plural->forms, (std::vector<std::string>{"%d Datei", "%d Dateien"}));
        EXPECT_EQ(cat.Translate("%d file"), "%d Datei");
        EXPECT_EQ(cat.Translate("%d files"), "%d files");
        // A message with context is keyed by context EOT text and does not answer the bare text.
        EXPECT_EQ(cat.Translate("menu\x04Open"), "Öffnen");
        EXPECT_EQ(cat.Translate("Open"), "Open");
    }
}

TEST(MoCatalog, RefusesACatalogueThatIsNotUtf8) {
    EXPECT_THROW(MoCatalog::Parse(i18ntest::ReadData("latin1.mo")), CatalogError);
}

TEST(MoCatalog, RefusesEveryTruncationOfAValidFile) {
    const std::string good = i18ntest::ReadData("de.mo");
    // Every length from zero up to one byte short of the file must be refused, the empty input
    // included.
    for (std::size_t len = 0; len < good.size(); ++len) {
        SCOPED_TRACE(len);
        EXPECT_THROW(MoCatalog::Parse(std::string_view(good).substr(0, len)), CatalogError);
    }
}

TEST(MoCatalog, RefusesDamagedHeadersTablesAndStrings) {
    const std::string good = i18ntest::ReadData("de.mo");
    // The table offsets are read from the intact file, so each damage below lands on a real
    // descriptor rather than a fixed position.
    const std::uint32_t origTable = GetU32(good, 12);
    const std::uint32_t transTable = GetU32(good, 16);
    // Descriptors are eight bytes, a length and then an offset, so index 14 is the last of the 15
    // entries. Its string's length and position are kept for the cases that touch the final
    // string.
    const std::uint32_t lastLen = GetU32(good, transTable + 8 * 14);
    const std::uint32_t lastOff = GetU32(good, transTable + 8 * 14 + 4);
    const std::uint32_t size = static_cast<std::uint32_t>(good.size());

    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
    };
    const std::vector<Case> cases = {
        {"wrong magic", [](std::string& b) { PutU32(b, 0, 0x950412df, false); }},
        {"major revision 2", [](std::string& b) { PutU32(b, 4, 0x20000, false); }},
        {"count beyond the tables", [](std::string& b) { PutU32(b, 8, 0xffffffff, false); }},
        {"count one too many", [&](std::string& b) { PutU32(b, 8, (size - transTable) / 8 + 1, false); }},
        {"original table past the end", [&](std::string& b) { PutU32(b, 12, size, false); }},
        {"translation table past the end", [](std::string& b) { PutU32(b, 16, 0xfffffff8, false); }},
        {"string longer than the file", [&](std::string& b) { PutU32(b, origTable + 8, size, false); }},
        {"offset and length wrap around",
         [&](std::string& b) {
             // Entry 1 of the translation table gets length 0x20 at offset 0xfffffff0. Their sum,
             // 0x100000010, wraps to 0x10 in 32 bits, so only an end check that allows for the
             // wrap refuses it.
             PutU32(b, transTable + 8, 0x20, false);
             PutU32(b, transTable + 12, 0xfffffff0, false);
         }},
        {"string offset at the end", [&](std::string& b) { PutU32(b, origTable + 12, size, false); }},
        {"string without its NUL", [&](std::string& b) { b[lastOff + lastLen] = 'x'; }},
        {"string running into the end", [&](std::string& b) { PutU32(b, transTable + 8 * 14, lastLen + 1, false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages a fresh copy, so each parse sees exactly one fault.
        std::string bytes = good;
        c.damage(bytes);
        EXPECT_THROW(MoCatalog::Parse(bytes), CatalogError);
    }
}

TEST(MoCatalog, ReadsAHandMadeCatalogueWithMinorRevisionAndNoHeader) {
    // Tables in any order of the file, unsorted keys, no hash table, minor revision 1, big-endian.
    std::string b(28 + 16 + 16, '\0');
    // Writing the magic word big-endian is what makes the catalogue report BigEndian; every later
    // field uses the same order.
    PutU32(b, 0, 0x950412de, true);
    PutU32(b, 4, 1, true);
    PutU32(b, 8, 2, true);
    PutU32(b, 12, 44, true);  // originals after translations
    PutU32(b, 16, 28, true);
    // The explicit length of 16 keeps the embedded NULs, where construction from a plain C string
    // would stop at the first one. The strings sit at offsets 0, 5, 11 and 13.
    const std::string strings = std::string("zeta\0alpha\0Z\0A\0", 16);
    // base is 60: the 28-byte header plus two tables of two eight-byte descriptors. Adding it
    // makes the string offsets absolute.
    const std::size_t base = b.size();
    b += strings;
    auto entry = [&](std::size_t table, int i, std::uint32_t len, std::uint32_t off) {
        PutU32(b, table + 8 * i, len, true);
        PutU32(b, table + 8 * i + 4, static_cast<std::uint32_t>(base + off), true);
    };
    entry(44, 0, 4, 0);   // "zeta"
    entry(44, 1, 5, 5);   // "alpha"
    entry(28, 0, 1, 11);  // "Z"
    entry(28, 1, 1, 13);  // "A"
    const MoCatalog cat = MoCatalog::Parse(b);
    EXPECT_TRUE(cat.BigEndian());
    EXPECT_EQ(cat.Translate("zeta"), "Z");
    EXPECT_EQ(cat.Translate("alpha"), "A");
    EXPECT_EQ(cat.Header(), "");
}
