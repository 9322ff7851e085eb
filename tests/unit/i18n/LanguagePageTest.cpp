// The Language page on its own: built on a bare form, with a translator that finds two catalogues and a
// frame that writes down what the page asks of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "I18nTestData.h"
#include "i18n/LanguagePage.h"
#include "i18n/Translator.h"
#include "platform/sim/SimWindows.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/headless/HeadlessHost.h"

namespace zl::i18n {
namespace {

const std::string kExe = "C:\\Program Files\\zephLoom\\zephLoom.exe";
const std::string kLocale = "C:\\Program Files\\zephLoom\\locale\\";

// The dialog as the page sees it: each request, in order, with the language current when it came.
class RecordingFrame : public LanguagePageFrame {
public:
    explicit RecordingFrame(const Translator* translator) : translator_(translator) {}
    std::vector<std::string> calls;

    void StoreGeneralValue(std::string_view name, std::int64_t value) override {
        calls.push_back("store " + std::string(name) + "=" + std::to_string(value));
    }
    void RetranslateWindows() override {
        calls.push_back("retranslate into " + (translator_ ? translator_->CurrentLanguage() : std::string("-")));
    }
    void ConfigurationChanged() override { calls.push_back("changed"); }
    void FocusNavigation() override { calls.push_back("focus"); }

private:
    const Translator* translator_;
};

struct LanguagePageTest : ::testing::Test {
    platform::sim::SimWindows sim;
    ui::headless::HeadlessHost host{sim};
    ui::Application app{host};
    ui::Form form{app, "frmPages", "TfrmPages"};
    ui::TabSheet* sheet = nullptr;
    std::unique_ptr<Translator> translator;

    LanguagePageTest() {
        host.Attach(app);
        sim.SetEnv("LANG", std::nullopt);
        sim.PutFile(kLocale + "de\\LC_MESSAGES\\default.mo", i18ntest::ReadData("de.mo"));
        sim.PutFile(kLocale + "fr\\LC_MESSAGES\\default.mo", i18ntest::ReadData("fr.mo"));
        translator = std::make_unique<Translator>(sim, kExe, "en_US", 0);
        auto& pages = form.Make<ui::PageControl>("pctrlPages", nullptr);
        sheet = &form.Make<ui::TabSheet>("tsLanguage", &pages);
        pages.AddPage(sheet);
    }
};

TEST_F(LanguagePageTest, MakesItsControlsOnTheSheetUnderTheNamesTheDialogHasAlwaysHad) {
    RecordingFrame frame(translator.get());
    LanguagePage page(form, *sheet, translator.get(), frame);

    struct Row {
        const char* name;
        const char* parent;
        int left, top, width, height;
        std::string caption, hint;
    };
    const Row rows[] = {
        {"pnlLanguage0", "tsLanguage", 8, 40, 353, 96, "", ""},
        {"lblCmbLanguages", "pnlLanguage0", 10, 8, 330, 20, "Select Language", ""},
        {"lblCmbLanguagesBound", "pnlLanguage0", 10, 48, 126, 20, "Select Language:", ""},
        {"cmbLanguages", "pnlLanguage0", 140, 44, 200, 24, "", "Select your language"},
    };
    // Made in this order, after what the form had: their tab order and the order the translator sees.
    const auto& made = form.Components();
    ASSERT_EQ(made.size(), 2 + std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.name);
        EXPECT_EQ(made[2 + i]->Name(), r.name);
        auto* c = form.FindAs<ui::Control>(r.name);
        ASSERT_NE(c, nullptr);
        ASSERT_NE(c->Parent(), nullptr);
        EXPECT_EQ(c->Parent()->Name(), r.parent);
        EXPECT_EQ((std::vector<int>{c->Left(), c->Top(), c->Width(), c->Height()}),
                  (std::vector<int>{r.left, r.top, r.width, r.height}));
        EXPECT_EQ(c->Caption(), r.caption);
        EXPECT_EQ(c->Hint(), r.hint);
    }
    EXPECT_TRUE(form.FindAs<ui::Label>("lblCmbLanguages")->FontBold());
    EXPECT_EQ(&page.List(), form.FindAs<ui::ComboBox>("cmbLanguages"));
    EXPECT_EQ(&page.ListPanel(), form.FindAs<ui::Panel>("pnlLanguage0"));
    EXPECT_EQ(page.List().Images, ui::ImageListKind::Icons16);
    EXPECT_TRUE(frame.calls.empty());
}

TEST_F(LanguagePageTest, TheListHoldsEnglishAndTheTranslatorsLanguagesAndEnglishAloneWithoutOne) {
    struct Case {
        bool withTranslator;
        std::vector<std::string> codes, items;
        std::vector<int> images;
    };
    const Case cases[] = {
        {true, {"de", "fr"}, {"English", "German", "French"}, {0, 1, -1}},
        {false, {}, {"English"}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withTranslator ? "translator" : "none");
        ui::Form bare{app, "frmBare", "TfrmBare"};
        auto& own = bare.Make<ui::TabSheet>("tsLanguage", nullptr);
        Translator* tr = c.withTranslator ? translator.get() : nullptr;
        RecordingFrame frame(tr);
        LanguagePage page(bare, own, tr, frame);
        EXPECT_EQ(page.Codes(), c.codes);
        EXPECT_EQ(page.List().Items(), c.items);
        EXPECT_EQ(page.List().ItemImages, c.images);
        EXPECT_EQ(page.List().ItemIndex(), 0);
        EXPECT_EQ(page.SelectedCode(), "en");
    }
    // The sets tab row shows the names the user gave the sets: the translator leaves tab rows alone.
    auto& tabs = form.Make<ui::TabControl>("tabctrlSets", sheet);
    EXPECT_TRUE(translator->Ignore().ExcludesComponent(tabs));
}

TEST_F(LanguagePageTest, AnEntryStandsForTheCodeAtItsPositionAndNoneMeansEnglish) {
    RecordingFrame frame(translator.get());
    LanguagePage page(form, *sheet, translator.get(), frame);
    const std::pair<int, const char*> cases[] = {{0, "en"}, {1, "de"}, {2, "fr"}, {-1, "en"}};
    for (const auto& [index, code] : cases) {
        SCOPED_TRACE(index);
        page.List().SetItemIndex(index);
        EXPECT_EQ(page.SelectedCode(), code);
        page.UseSelected();
        EXPECT_EQ(translator->CurrentLanguage(), code);
    }
    // Selecting from code asks nothing of the dialog.
    EXPECT_TRUE(frame.calls.empty());
}

TEST_F(LanguagePageTest, ChoosingALanguageStoresItTranslatesMarksTheChangeAndFocusesTheTree) {
    RecordingFrame frame(translator.get());
    LanguagePage page(form, *sheet, translator.get(), frame);

    page.List().UserSelect(2);
    EXPECT_EQ(translator->CurrentLanguage(), "fr");
    // The windows are translated once the language is in use; the click that ends the choice focuses
    // the tree again.
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"store cmbLanguages_ItemIndex=2", "retranslate into fr",
                                                      "changed", "focus", "focus"}));

    frame.calls.clear();
    page.List().UserSelect(0);
    EXPECT_EQ(translator->CurrentLanguage(), "en");
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"store cmbLanguages_ItemIndex=0", "retranslate into en",
                                                      "changed", "focus", "focus"}));

    // A click on the list without a choice only gives the focus back.
    frame.calls.clear();
    page.List().UserPress();
    EXPECT_EQ(frame.calls, std::vector<std::string>{"focus"});
}

}  // namespace
}  // namespace zl::i18n
