/*
 * Tests how Translator finds and chooses languages. Catalogues come from locale subfolders beside
 * the executable and from a table appended to the executable itself. Each language is listed once
 * and turned into list entries with captions and images, and one is chosen by an explicit code, by
 * LANG or by the user's language. ShipWithGerman builds a fake executable with a marker block and
 * appends the German catalogue with AppendCatalogues. It then reads back the 64-bit table offset
 * that every Translator here is given. Bad offsets, an unreadable executable and broken catalogues
 * must leave English in effect with an error reported.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "I18nTestData.h"
#include "i18n/CatalogueTable.h"
#include "i18n/Translator.h"
#include "platform/sim/SimWindows.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/headless/HeadlessHost.h"

using namespace zl::i18n;

namespace {

const std::string kExe = "C:\\Program Files\\zephLoom\\zephLoom.exe";
const std::string kLocale = "C:\\Program Files\\zephLoom\\locale\\";

// Reads the eight bytes right after the marker text as a little-endian 64-bit number, lowest byte
// first. The tests hand this value to Translator as the embedded table's offset.
std::uint64_t PatchedOffset(const std::string& exe) {
    const std::size_t at = FindMarkerBlock(exe) + kMarkerTextSize;
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(exe[at + i]);
    return v;
}

struct TranslatorFixture : ::testing::Test {
    platform::sim::SimWindows sim;
    std::uint64_t tableOffset = 0;

    TranslatorFixture() { sim.SetEnv("LANG", std::nullopt); }

    // The executable as shipped: the German catalogue appended.
    void ShipWithGerman() {
        std::string exe(4096, 'x');
        // A 4096-byte filler gets the marker text plus eight zero bytes at byte 1000. That zeroed
        // slot is where PatchedOffset reads the offset once AppendCatalogues has run.
        exe.replace(1000, kMarkerBlockSize, CatalogueMarkerText() + std::string(8, '\0'));
        AppendCatalogues(exe, {{"locale\\de\\LC_MESSAGES\\default.mo", i18ntest::ReadData("de.mo")}});
        tableOffset = PatchedOffset(exe);
        sim.PutFile(kExe, exe);
    }
    void PutCatalogue(const std::string& folder, const std::string& bytes) {
        sim.PutFile(kLocale + folder + "\\LC_MESSAGES\\default.mo", bytes);
    }
};

}  // namespace

TEST_F(TranslatorFixture, AsShippedTheListIsEnglishAndGerman) {
    ShipWithGerman();
    Translator tr(sim, kExe, "en_US", tableOffset);
    EXPECT_EQ(tr.EmbeddedTableError(), "");
    const auto codes = tr.GetListOfLanguages();
    // English has no code of its own, so only the embedded German is listed.
    EXPECT_EQ(codes, std::vector<std::string>{"de"});
    const auto entries = LanguageListEntries(codes);
    // LanguageListEntries puts English first with image 0, so list position i stands for codes[i -
    // 1]. A language with no image gets -1, as French shows below.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].caption, "English");
    EXPECT_EQ(entries[0].image, 0);
    EXPECT_EQ(entries[1].caption, "German");
    EXPECT_EQ(entries[1].image, 1);

    // A stored 1 starts in German.
    tr.UseLanguage(LanguageCodeAt(codes, 1));
    EXPECT_EQ(tr.CurrentLanguage(), "de");
    EXPECT_EQ(tr.Translate("Next >"), "Weiter >");
    EXPECT_EQ(tr.Translate("Not in the catalogue"), "Not in the catalogue");
    tr.UseLanguage(LanguageCodeAt(codes, 0));
    EXPECT_EQ(tr.Translate("Next >"), "Next >");
}

TEST_F(TranslatorFixture, FoldersComeFirstInTheFileSystemsOrderThenTheEmbeddedOnesEachOnce) {
    ShipWithGerman();
    PutCatalogue("fr", i18ntest::ReadData("fr.mo"));
    {
        Translator tr(sim, kExe, "en_US", tableOffset);
        const auto codes = tr.GetListOfLanguages();
        // The French folder comes before the embedded German catalogue.
        EXPECT_EQ(codes, (std::vector<std::string>{"fr", "de"}));
        const auto entries = LanguageListEntries(codes);
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(entries[1].caption, "French");
        EXPECT_EQ(entries[1].image, -1);
        EXPECT_EQ(entries[2].caption, "German");
        // A stored index is a position: 1 now means French; beyond the list it means English.
        tr.UseLanguage(LanguageCodeAt(codes, 1));
        EXPECT_EQ(tr.Translate("Next >"), "Suivant >");
        EXPECT_EQ(LanguageCodeAt(codes, 3), "en");
        EXPECT_EQ(LanguageCodeAt(codes, -1), "en");
    }

    // A folder without a catalogue is not listed; an unknown code is listed with an empty caption; the
    // German folder (in any case) and the embedded German catalogue are one language.
    sim.PutDirectory(kLocale + "it\\LC_MESSAGES");
    PutCatalogue("zz", i18ntest::ReadData("fr.mo"));
    PutCatalogue("DE", i18ntest::ReadData("de.mo"));
    Translator tr(sim, kExe, "en_US", tableOffset);
    const auto codes = tr.GetListOfLanguages();
    // The expected order comes from the simulated file system's own listing, minus the folder
    // without a catalogue, so the test assumes no sort order.
    std::vector<std::string> want;
    for (const auto& dir : sim.ListDirectories(kLocale))
        if (dir != "it") want.push_back(dir);
    EXPECT_EQ(codes, want);
    // There are three codes, not four: the DE folder and the embedded German catalogue count as
    // one language, listed under the folder's spelling.
    ASSERT_EQ(codes.size(), 3u);
    const auto entries = LanguageListEntries(codes);
    // Names are looked up exactly as the folders are written: "DE" has no name, like "zz".
    const std::map<std::string, std::string> captions = {{"DE", ""}, {"fr", "French"}, {"zz", ""}};
    // entries[i + 1] skips the English entry at position 0.
    for (std::size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(entries[i + 1].caption, captions.at(codes[i])) << codes[i];
}

TEST_F(TranslatorFixture, TheEmptyCodeMeansLangThenTheUserLanguage) {
    ShipWithGerman();
    PutCatalogue("fr", i18ntest::ReadData("fr.mo"));
    struct Case {
        std::optional<std::string> lang;
        std::string user;
        std::string code;  // given to UseLanguage
        std::string current;
        std::string next;  // "Next >" in that language
    };
    // An empty code takes LANG when it is set and non-empty, and the user language otherwise. With
    // LANG set to de_AT.UTF-8 and user fr_FR, the current language is de_AT.UTF-8 and "Next >"
    // comes from German. With LANG set to C, no catalogue is found and the text stays English.
    const std::vector<Case> cases = {
        {std::nullopt, "de_DE", "", "de_DE", "Weiter >"},  // falls back to the language's own catalogue
        {std::nullopt, "fr_CA", "", "fr_CA", "Suivant >"},
        {std::nullopt, "en_US", "", "en_US", "Next >"},
        {std::nullopt, "", "", "", "Next >"},
        {"", "fr_FR", "", "fr_FR", "Suivant >"},
        {"fr", "de_DE", "", "fr", "Suivant >"},
        {"de_AT.UTF-8", "fr_FR", "", "de_AT.UTF-8", "Weiter >"},
        {"C", "fr_FR", "", "C", "Next >"},
        {"fr", "fr_FR", "de", "de", "Weiter >"},  // a code wins over both
        {"fr", "fr_FR", "en", "en", "Next >"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang.value_or("(unset)") + " / " + c.user + " / " + c.code);
        sim.SetEnv("LANG", c.lang);
        Translator tr(sim, kExe, c.user, tableOffset);
        tr.UseLanguage(c.code);
        EXPECT_EQ(tr.CurrentLanguage(), c.current);
        EXPECT_EQ(tr.Translate("Next >"), c.next);
    }
}

TEST_F(TranslatorFixture, ADamagedTableOrCatalogueLeavesTheProgramInEnglish) {
    ShipWithGerman();
    std::string exe = *sim.FileContent(kExe);
    // The offset points at the file's end, three bytes before it, and byte 1 inside the filler.
    // Each must be reported and must leave no embedded files and an empty list.
    for (std::uint64_t offset : {std::uint64_t{exe.size()}, std::uint64_t{exe.size() - 3}, std::uint64_t{1}}) {
        SCOPED_TRACE(offset);
        Translator tr(sim, kExe, "de_DE", offset);
        EXPECT_NE(tr.EmbeddedTableError(), "");
        EXPECT_TRUE(tr.EmbeddedFiles().empty());
        EXPECT_TRUE(tr.GetListOfLanguages().empty());
        EXPECT_EQ(tr.Translate("Next >"), "Next >");
    }
    {
        Translator tr(sim, "C:\\elsewhere\\zephLoom.exe", "de_DE", tableOffset);  // executable not readable
        EXPECT_NE(tr.EmbeddedTableError(), "");
    }

    std::string broken = i18ntest::ReadData("fr.mo");
    broken.resize(broken.size() / 2);
    PutCatalogue("fr", broken);
    PutCatalogue("xx", i18ntest::ReadData("latin1.mo"));
    Translator tr(sim, kExe, "en_US", tableOffset);
    // Listing does not parse catalogues. The half-length French one and the non-UTF-8 one are both
    // listed, and they fail only when chosen, leaving English and an error.
    EXPECT_EQ(tr.GetListOfLanguages(), (std::vector<std::string>{"fr", "xx", "de"}));
    for (const char* code : {"fr", "xx"}) {
        tr.UseLanguage(code);
        EXPECT_FALSE(tr.HasCatalogue());
        EXPECT_NE(tr.CatalogueError(), "");
        EXPECT_EQ(tr.Translate("Cancel"), "Cancel");
    }
    // Choosing a good catalogue afterwards clears the earlier error.
    tr.UseLanguage("de");
    EXPECT_TRUE(tr.HasCatalogue());
    EXPECT_EQ(tr.CatalogueError(), "");
}
