// The whole program on SimWindows in its languages: the executable as shipped (the German catalogue
// appended), a catalogue folder beside it, the stored choice applied at the start, a change of language
// while the dialog shows, and the texts that are never translated.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "I18nTestData.h"
#include "SimFixture.h"
#include "app/Program.h"
#include "advsettings/AdvSettingsForm.h"
#include "advsettings/AdvSettingsTest.h"
#include "firstrun/AboutForm.h"
#include "i18n/CatalogueTable.h"
#include "i18n/Translator.h"
#include "toolbar/MainForm.h"

namespace zl::test {
namespace {

const std::string kExe = "C:\\Program Files\\zephLoom\\zephLoom.exe";

// The German catalogue as the build compiles it from locale/de.po.
std::string GermanCatalogue() {
    std::ifstream in(ZL_GERMAN_MO, std::ios::binary);
    if (!in) throw std::runtime_error(std::string("missing ") + ZL_GERMAN_MO);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string StoredLanguage(int index) {
    return "    <cmbLanguages_ItemIndex>" + std::to_string(index) + "</cmbLanguages_ItemIndex>\r\n";
}

// Stand-ins for the components the translator must leave alone, by their classes.
class LicenceLabel : public ui::Label {
public:
    using ui::Label::Label;
    const char* ClassName() const override { return "TRTFLabel"; }
};
class SystemInformation : public ui::Label {
public:
    using ui::Label::Label;
    const char* ClassName() const override { return "TJvComputerInfo"; }
};

struct LanguageTest : SimFixture {
    std::unique_ptr<Program> prog;
    TfrmMain* main = nullptr;
    TfrmAdvSettings* dlg = nullptr;
    TfrmAbout* about = nullptr;
    std::uint64_t tableOffset = 0;

    LanguageTest() {
        sim.SetEnv("LANG", std::nullopt);
        // The executable as shipped: its marker block, then the appended German catalogue.
        std::string exe(8192, 'x');
        exe.replace(2000, i18n::kMarkerBlockSize, i18n::CatalogueMarkerText() + std::string(8, '\0'));
        i18n::AppendCatalogues(exe, {{"locale\\de\\LC_MESSAGES\\default.mo", GermanCatalogue()}});
        const std::size_t at = i18n::FindMarkerBlock(exe) + i18n::kMarkerTextSize;
        for (int i = 7; i >= 0; --i) tableOffset = (tableOffset << 8) | static_cast<unsigned char>(exe[at + i]);
        sim.PutFile(kExe, exe);
    }

    bool Start(const std::string& file) {
        if (!file.empty()) sim.PutFile(kAdvCfgPath, file);
        prog = std::make_unique<Program>(sim.AsPlatform(), app);
        prog->CatalogueTableOffset = tableOffset;
        const bool started = prog->Start();
        main = prog->frmMain.get();
        dlg = prog->frmAdvSettings.get();
        about = prog->frmAbout.get();
        host.Pump();
        return started;
    }
    void StartWith(int storedLanguage) { ASSERT_TRUE(Start(AdvSettingsFile(StoredLanguage(storedLanguage)))); }

    void Open() {
        main->btnAdvSettings->UserPress();
        host.Pump();
        ASSERT_TRUE(dlg->Visible());
    }

    // A text of each window, as a person sees it, in the order toolbar, dialog, tree, about window.
    std::vector<std::string> Shown() {
        return {main->tsMainControl->Caption(), main->btnAdvSettings->Caption(), dlg->tsLanguage->Caption(),
                dlg->btnSave->Caption(), dlg->treeAdvConfig->Nodes()[2].Text, about->Caption()};
    }
    std::vector<int> Selections() {
        return {dlg->languagePage->List().ItemIndex(), dlg->generalPage->Controls().cmbRunAtStartup->ItemIndex(),
                dlg->generalPage->Controls().cmbStartWithTab->ItemIndex(), dlg->generalPage->Controls().cmbActionForExitWin->ItemIndex()};
    }
    std::optional<std::int64_t> StoredIndex() { return dlg->frmstorGeneral->StoredInt("cmbLanguages_ItemIndex"); }
};

const std::vector<std::string> kEnglish = {"Control", "Advanced", "Language", "Save Settings", "Language", "About zephLoom"};
const std::vector<std::string> kGerman = {"Steuern", "Erweitert", "Sprache", "Speichern", "Sprache", "Über zephLoom"};

TEST_F(LanguageTest, AsShippedTheListIsEnglishAndGermanAndTheStoredIndexChoosesTheLanguage) {
    struct Case {
        int stored;
        int selected;  // entry of the list after the start
        bool german;
    };
    const Case cases[] = {{0, 0, false}, {1, 1, true}, {2, -1, false}, {-3, -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        StartWith(c.stored);
        EXPECT_EQ(dlg->languagePage->Codes(), std::vector<std::string>{"de"});
        EXPECT_EQ(dlg->languagePage->List().ItemImages, (std::vector<int>{0, 1}));
        EXPECT_EQ(dlg->languagePage->List().Items(), c.german ? (std::vector<std::string>{"Englisch", "Deutsch"})
                                                        : (std::vector<std::string>{"English", "German"}));
        EXPECT_EQ(dlg->languagePage->List().ItemIndex(), c.selected);
        EXPECT_EQ(Shown(), c.german ? kGerman : kEnglish);
        EXPECT_EQ(prog->Tr("Next >"), c.german ? "Weiter >" : "Next >");
        // The translated lists keep their entries selected.
        EXPECT_EQ(dlg->generalPage->Controls().cmbRunAtStartup->ItemIndex(), 5);
        EXPECT_EQ(dlg->generalPage->Controls().cmbRunAtStartup->Text(), c.german ? "Nur zephLoom" : "zephLoom Only");
        prog.reset();
    }
}

TEST_F(LanguageTest, ACatalogueFolderBesideTheProgramComesBeforeTheEmbeddedOne) {
    sim.PutFile("C:\\Program Files\\zephLoom\\locale\\fr\\LC_MESSAGES\\default.mo", i18ntest::ReadData("fr.mo"));
    struct Case {
        int stored;
        std::string cancel;  // the dialog's Cancel button
        std::string next;    // a text the program translates when it uses it
    };
    // A stored index is a position in the list: 1 now means French.
    const Case cases[] = {{1, "Annuler", "Suivant >"}, {2, "Abbrechen", "Weiter >"}, {0, "Cancel", "Next >"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        StartWith(c.stored);
        EXPECT_EQ(dlg->languagePage->Codes(), (std::vector<std::string>{"fr", "de"}));
        EXPECT_EQ(dlg->languagePage->List().ItemImages, (std::vector<int>{0, -1, 1}));
        if (c.stored != 2) {
            EXPECT_EQ(dlg->languagePage->List().Items(), (std::vector<std::string>{"English", "French", "German"}));
        }
        EXPECT_EQ(dlg->languagePage->List().ItemIndex(), c.stored);
        EXPECT_EQ(dlg->btnCancel->Caption(), c.cancel);
        EXPECT_EQ(prog->Tr("Next >"), c.next);
        prog.reset();
    }
}

TEST_F(LanguageTest, ChoosingALanguageWhileTheDialogShowsChangesAllThreeWindowsAndKeepsTheSelections) {
    StartWith(0);
    Open();
    dlg->generalPage->Controls().cmbRunAtStartup->SetItemIndex(2);
    dlg->generalPage->Controls().cmbStartWithTab->SetItemIndex(1);
    dlg->generalPage->Controls().cmbActionForExitWin->SetItemIndex(3);
    ASSERT_FALSE(dlg->btnSave->Enabled());

    dlg->languagePage->List().UserSelect(1);
    EXPECT_EQ(Shown(), kGerman);
    EXPECT_EQ(Selections(), (std::vector<int>{1, 2, 1, 3}));
    EXPECT_EQ(dlg->generalPage->Controls().cmbActionForExitWin->Text(), "Abmelden");
    EXPECT_EQ(prog->Tr("Next >"), "Weiter >");
    EXPECT_EQ(StoredIndex(), 1);
    EXPECT_TRUE(dlg->btnSave->Enabled());
    EXPECT_EQ(dlg->ActiveControl, dlg->treeAdvConfig);

    // And back: every window in English again, nothing else changed.
    dlg->languagePage->List().UserSelect(0);
    EXPECT_EQ(Shown(), kEnglish);
    EXPECT_EQ(Selections(), (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(dlg->generalPage->Controls().cmbActionForExitWin->Text(), "Sign Out / Log Off");
    EXPECT_EQ(StoredIndex(), 0);
}

TEST_F(LanguageTest, CancelBringsBackTheLanguageTheDialogWasOpenedWith) {
    StartWith(1);
    Open();
    dlg->languagePage->List().UserSelect(0);
    ASSERT_EQ(Shown(), kEnglish);

    host.Answers.push_back(platform::MsgResult::Ok);  // discard the changes
    dlg->btnCancel->UserPress();
    host.Pump();
    EXPECT_FALSE(dlg->Visible());
    EXPECT_EQ(dlg->languagePage->List().ItemIndex(), 1);
    EXPECT_EQ(Shown(), kGerman);
    EXPECT_EQ(StoredIndex(), 1);
}

TEST_F(LanguageTest, TheDeviceListSaysThereIsNoDeviceInTheLanguageShown) {
    // No audio service here: the volume page's list has no device to offer. The user's environment
    // speaks German, English is stored, and the user switches back and forth.
    sim.SetEnv("LANG", std::string("de"));
    StartWith(0);
    EXPECT_EQ(dlg->volumePage->Controls().cmbAudioDevices->EmptyText(), "No Audio Devices");
    Open();
    dlg->languagePage->List().UserSelect(1);
    EXPECT_EQ(dlg->volumePage->Controls().cmbAudioDevices->EmptyText(), "Kein Audiogerät");
    dlg->languagePage->List().UserSelect(0);
    EXPECT_EQ(dlg->volumePage->Controls().cmbAudioDevices->EmptyText(), "No Audio Devices");
}

TEST_F(LanguageTest, SetNamesTheLicenceTextAndTheSystemInformationAreNeverTranslated) {
    StartWith(0);
    // Texts that are in the catalogue, in components the translator must leave as they are, and the
    // same text in an ordinary label, which it translates.
    // Set 1 is called "Icons", as a toolbar button is.
    dlg->frmstorSets->SetStoredValue("btnNameSet0", std::string("Icons"));
    ui::TabControl* tabs = dlg->FindAs<ui::TabControl>("tabctrlSets");
    if (!tabs) {
        tabs = &dlg->Make<ui::TabControl>("tabctrlSets", dlg->tsSetsConfig);
        tabs->SetTabs({"Icons", "Set 2", "Set 3", "Set 4", "Set 5"});
    }
    tabs->SetHint("Hide Icons");
    auto& licence = about->Make<LicenceLabel>("LicenceStandIn", nullptr);
    licence.SetCaption("License Agreement");
    auto& sysInfo = main->Make<SystemInformation>("SystemInformationStandIn", nullptr);
    sysInfo.SetCaption("System Info");
    auto& ordinary = about->Make<ui::Label>("OrdinaryLabel", nullptr);
    ordinary.SetCaption("License Agreement");

    Open();
    dlg->languagePage->List().UserSelect(1);
    ASSERT_EQ(Shown(), kGerman);
    EXPECT_EQ(tabs->Tabs()[0], "Icons");
    EXPECT_EQ(main->btnIcons->Caption(), "Symbole");
    if (dlg->setsPage) {
        EXPECT_EQ(main->btnSet[0]->Caption(), "Icons");
    }
    EXPECT_EQ(tabs->Hint(), "Hide Icons");
    EXPECT_EQ(licence.Caption(), "License Agreement");
    EXPECT_EQ(sysInfo.Caption(), "System Info");
    EXPECT_EQ(ordinary.Caption(), "Lizenzvereinbarung");
}

TEST_F(LanguageTest, TextsBeforeTheStoredLanguageComeOutInTheLanguageOfTheUsersEnvironment) {
    struct Case {
        std::optional<std::string> lang;
        std::string user;
        std::string caption;
    };
    const Case cases[] = {
        {std::nullopt, "de_DE", "zephLoom-Fehler"},
        {std::nullopt, "de_AT", "zephLoom-Fehler"},
        {std::nullopt, "en_GB", "zephLoom Error"},
        {"en_US", "de_DE", "zephLoom Error"},
        {"de", "en_US", "zephLoom-Fehler"},
    };
    sim.SetGuest(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang.value_or("(no LANG)") + " / " + c.user);
        sim.SetEnv("LANG", c.lang);
        sim.SetUserLanguage(c.user);
        host.ClearBoxes();
        EXPECT_FALSE(Start(""));
        ASSERT_EQ(host.Boxes().size(), 1u);
        EXPECT_EQ(host.Boxes()[0].caption, c.caption);
        prog.reset();
    }
}

}  // namespace
}  // namespace zl::test
